// The text that a user would type into a decimal mode for a value.
#pragma once

#include <string>

namespace lengthedit {

// value with at most six digits after decimalSeparator (rounded to nearest),
// trailing zeros and a bare separator dropped, no sign on a zero and never an
// exponent: what fits the decimal masks after their point. Throws
// ELorvanError when value is not finite or needs more than seven characters
// before the point, sign included.
std::string DecimalEntryText(double value, char decimalSeparator);

} // namespace lengthedit
