/*
 * Sends the bell to the innermost listener, or to QApplication::beep when none is set. Each
 * BeepListener saves the previous listener and context and puts them back when it goes, so
 * listeners must end in reverse order of their creation.
 */
#include "platform/widgets/beep.h"

#include <QApplication>

namespace platform::widgets {
namespace {

BeepListener::Listener gListener = nullptr;
void* gContext = nullptr;

} // namespace

void Beep() {
    if (gListener != nullptr)
        gListener(gContext);
    else
        QApplication::beep();
}

BeepListener::BeepListener(Listener listener, void* context)
    : FPrevious(gListener), FPreviousContext(gContext) {
    gListener = listener;
    gContext = context;
}

BeepListener::~BeepListener() {
    gListener = FPrevious;
    gContext = FPreviousContext;
}

} // namespace platform::widgets
