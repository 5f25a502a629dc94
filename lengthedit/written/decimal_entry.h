// The text that a user would type into a decimal mode for a value.
#pragma once

#include <string>

namespace lengthedit {

// Value with at most six digits after DecimalSeparator (rounded to nearest),
// trailing zeros and a bare separator dropped, no sign on a zero and never an
// exponent: what fits the decimal masks after their point. Throws
// ELorvanError when Value is not finite or needs more than seven characters
// before the point, sign included.
std::string DecimalEntryText(double Value, char DecimalSeparator);

} // namespace lengthedit
