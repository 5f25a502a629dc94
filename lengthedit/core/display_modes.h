// The field's display modes and their edit masks.
#pragma once

#include <cstdint>
#include <string>

namespace lengthedit {

enum DisplayMode : std::int32_t {
    kFeetInchMode = 0,
    kDecimalInchMode = 1,
    kDecimalFeetMode = 2,
};

// Mask of a new field, before its first refresh: the first place takes a
// digit only.
inline constexpr const char* kInitialMask = "9999 \\- 99 99\\/99;1;_";
// Mask of the feet-inch mode: the first place also takes a sign or a blank.
inline constexpr const char* kFeetInchMask = "#999 \\- 99 99\\/99;1;_";

// Mask of a decimal mode ("IN" or "FT" after the number), with the user's
// decimal separator as the literal point.
std::string DecimalMask(const char* unit, char decimalSeparator);

} // namespace lengthedit
