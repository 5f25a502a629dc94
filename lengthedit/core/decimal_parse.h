// Reading the text of the decimal display modes.
#pragma once

#include <string_view>

namespace lengthedit {

// Reads a decimal number after StripUnits: sign, digits, the user's decimal
// separator and digits, an optional exponent; rounded to the nearest double,
// with "-" giving negative zero for zero. Throws platform::EConvertError for a
// text that is no number or lies beyond the extended range, and
// platform::EOverflow beyond the largest double. Below the smallest double the
// result is the nearest double (a subnormal or zero).
double ParseDecimal(std::string_view Text);

} // namespace lengthedit
