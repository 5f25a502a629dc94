// The feet-inch text that shows a length exactly, as a user would type it:
// no rounding to RoundTo, the fraction as it is, in lowest terms.
#pragma once

#include <cstdint>
#include <string>

namespace lengthedit {

// The message of a length whose fraction the feet-inch template cannot hold.
extern const char* const kNotWholeThirtySecondsMessage;

// The 15-character feet-inch text of Numerator / Denominator inches
// (Denominator at least 1), laid out as FormatFeetAndInches lays it out
// ("  -5 -  6  1/ 2"), so that a length on the 1/RoundTo grid gets the very
// text the field's refresh shows. Throws ELorvanError when the feet do not
// fit (9999 feet up, 999 down) or the fraction is not a whole number of 32nds.
std::string FeetInchEntryText(std::int64_t Numerator, std::int64_t Denominator);

// The same for a length in inches; also refuses one that is not finite.
std::string FeetInchEntryText(double DecInch);

} // namespace lengthedit
