// The refusal that needs no words: a paste or a step that would change
// nothing the user meant is refused with the desktop's bell.
#pragma once

#include "platform/platform_export.h"

namespace platform::widgets {

/// Rings the bell (QApplication::beep) or, while a test listens, tells it.
LENGTHEDIT_PLATFORM_EXPORT void Beep();

/// A test's ear for the bell: `listener` is called instead of the bell until
/// the object goes. Listeners nest.
class LENGTHEDIT_PLATFORM_EXPORT BeepListener {
public:
    /// Called with the context given with it.
    using Listener = void (*)(void* context);
    /// Listens until the object goes.
    BeepListener(Listener listener, void* context);
    ~BeepListener();
    BeepListener(const BeepListener&) = delete;
    BeepListener& operator=(const BeepListener&) = delete;

private:
    Listener FPrevious;
    void* FPreviousContext;
};

} // namespace platform::widgets
