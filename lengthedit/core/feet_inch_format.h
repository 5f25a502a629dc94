// Writing a length as the feet-inch text.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "lengthedit/core/extended_precision.h"

#include <cstdint>
#include <string>

namespace lengthedit {

/// The mode-0 display text of decInch: feet right-aligned in 4 characters
/// ("-" in front when decInch < 0), " - ", inches in 2, " ", then the fraction
/// rounded to 1/roundTo inch in lowest terms as "nn/dd" (" 0/ 0" for none).
/// Pieces are never cut, so the text may be longer than 15 characters.
/// With inpLorvan false, and for a length whose feet would not fit a 32-bit
/// integer (|decInch| >= 12 * 2^31, or not finite), it is
/// DecimalText(decInch, decimalSeparator). A roundTo below 1 rounds to whole
/// inches and shows no fraction.
LENGTHEDIT_EXPORT std::string FormatFeetAndInches(double decInch, std::int32_t roundTo,
                                                  bool inpLorvan, char decimalSeparator);

/// The same length, rounded the same way, without feet: all the whole inches
/// right-aligned in 6 characters ("-" in front when decInch < 0), " ", then
/// the fraction as above: "    66  1/ 2" (InchFractionTemplateText). The
/// same lengths as above are written as DecimalText instead.
LENGTHEDIT_EXPORT std::string FormatInchesAndFraction(double decInch, std::int32_t roundTo,
                                                      char decimalSeparator);

} // namespace lengthedit
