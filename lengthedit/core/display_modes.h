// The field's display modes.
#pragma once

#include <cstdint>

namespace lengthedit {

/// The display modes, by the ints the field's Mode takes.
enum DisplayMode : std::int32_t {
    kFeetInchMode = 0,
    kDecimalInchMode = 1,
    kDecimalFeetMode = 2,
};

} // namespace lengthedit
