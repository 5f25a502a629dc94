// Where Qt calls into our code no exception may unwind back through Qt's
// frames: it is handed to the application's handler instead.
#pragma once

#include "platform/widgets/application.h"

#include <exception>

namespace platform::widgets {

template <class Action> void GuardedCall(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        TApplication::HandleException(std::current_exception());
    }
}

} // namespace platform::widgets
