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
    : previous_(gListener), previousContext_(gContext) {
    gListener = listener;
    gContext = context;
}

BeepListener::~BeepListener() {
    gListener = previous_;
    gContext = previousContext_;
}

} // namespace platform::widgets
