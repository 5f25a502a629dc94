// The edit masks of the field's display modes.
#pragma once

#include <string>

namespace lengthedit {

// Mask of a new field, before its first refresh: the first place takes a
// digit only.
inline constexpr const char* kInitialMask = "9999 \\- 99 99\\/99;1;_";
// Mask of the feet-inch mode: the first place also takes a sign or a blank.
inline constexpr const char* kFeetInchMask = "#999 \\- 99 99\\/99;1;_";
// Mask of the feet-inch mode without feet: six places of inches, the first
// also for a sign or a blank, then the fraction as above.
inline constexpr const char* kInchFractionMask = "#99999 99\\/99;1;_";

// Mask of a decimal mode ("IN" or "FT" after the number), with
// decimalSeparator (the field's, from its format) as the literal point.
std::string DecimalMask(const char* unit, char decimalSeparator);

} // namespace lengthedit
