// Writing a length as the feet-inch text.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "lengthedit/core/extended_precision.h"

#include <cstdint>
#include <string>

namespace lengthedit {

// The mode-0 display text of DecInch: feet right-aligned in 4 characters
// ("-" in front when DecInch < 0), " - ", inches in 2, " ", then the fraction
// rounded to 1/RoundTo inch in lowest terms as "nn/dd" (" 0/ 0" for none).
// Pieces are never cut, so the text may be longer than 15 characters.
// With InpLorvan false, and for a length whose feet would not fit a 32-bit
// integer (|DecInch| >= 12 * 2^31, or not finite), it is
// DecimalText(DecInch, DecimalSeparator). A RoundTo below 1 rounds to whole
// inches and shows no fraction.
LENGTHEDIT_EXPORT std::string FormatFeetAndInches(double DecInch, std::int32_t RoundTo,
                                                  bool InpLorvan, char DecimalSeparator);

// The same length, rounded the same way, without feet: all the whole inches
// right-aligned in 6 characters ("-" in front when DecInch < 0), " ", then
// the fraction as above: "    66  1/ 2" (InchFractionTemplateText). The
// same lengths as above are written as DecimalText instead.
LENGTHEDIT_EXPORT std::string FormatInchesAndFraction(double DecInch, std::int32_t RoundTo,
                                                      char DecimalSeparator);

} // namespace lengthedit
