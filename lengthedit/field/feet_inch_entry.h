// The feet-inch text that shows a length exactly, as a user would type it:
// no rounding to RoundTo, the fraction as it is, in lowest terms.
#pragma once

#include "lengthedit/core/refusal.h"

#include <cstdint>
#include <string>

namespace lengthedit {

// The message of a length whose fraction the feet-inch mode takes in under
// any RoundTo (halves to 32nds) cannot write.
extern const char* const kNotWholeThirtySecondsMessage;

// The message of a length whose fraction the feet-inch mode cannot take in
// under roundTo: kNotWholeThirtySecondsMessage where roundTo adds no
// denominator of its own (1, 2, 4, 8, 16, 32), else it names 1/roundTo too.
std::string NotATypedFractionMessage(std::int32_t roundTo);

// The 15-character feet-inch text of numerator / denominator inches
// (denominator at least 1), laid out as FormatFeetAndInches lays it out
// ("  -5 -  6  1/ 2"), so that a length on the 1/roundTo grid gets the very
// text the field's refresh shows. Throws ELorvanError when the feet do not
// fit (9999 feet up, 999 down) or the fraction in lowest terms has a
// denominator the reader does not take under roundTo (IsTypedDenominator).
// The default roundTo, 32, allows just the halves to 32nds.
std::string FeetInchEntryText(std::int64_t numerator, std::int64_t denominator,
                              std::int32_t roundTo = 32);

// The same for a length in inches under roundTo; also refuses one that is
// not finite. A fraction of halves to 32nds must be exact; one with a
// denominator that has no exact double (a third) is found from the double
// the reader gives for it, give or take the few ulps that arithmetic on such
// a double may add. (A name of its own: FeetInchEntryText(1, 64) must never
// mean one inch under roundTo 64.)
std::string FeetInchEntryTextOf(double decInch, std::int32_t roundTo);

// The same two, with the refusal as a value rather than an ELorvanError.
// With showFeet false the text is the one without feet, laid out as
// FormatInchesAndFraction lays it out ("   -66  1/ 2"), over the same range.
Result<std::string> WriteFeetInchEntry(std::int64_t numerator, std::int64_t denominator,
                                       std::int32_t roundTo, bool showFeet = true);
Result<std::string> WriteFeetInchEntryOf(double decInch, std::int32_t roundTo,
                                         bool showFeet = true);

// FeetInchEntryTextOf with just the halves to 32nds.
std::string FeetInchEntryText(double decInch);

} // namespace lengthedit
