// The field's display modes.
#pragma once

#include <cstdint>

namespace lengthedit {

enum DisplayMode : std::int32_t {
    kFeetInchMode = 0,
    kDecimalInchMode = 1,
    kDecimalFeetMode = 2,
};

} // namespace lengthedit
