// Reading a length written in one of the common notations, as pasted from
// another program: 5' 6-1/2", 5 ft 6 1/2 in, 66.5", 5.5', -1' 2 1/4", 1676.4 mm.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include <optional>
#include <string_view>

namespace lengthedit {

/// The length that the whole of utf8Text writes, in inches; nothing when the
/// text is not such a length. The text is UTF-8, as the clipboard gives it,
/// so that typographic marks count as well as the typewriter ones: the
/// primes and closing quotes for feet and inches, the minus sign, the en
/// dash, the fraction slash, non-breaking spaces and the vulgar fractions
/// from 1/8 to 7/8. Decimals take "." or decimalSeparator, a Latin-1 byte whose UTF-8 form
/// counts too ("66\u00B75" when it is 0xB7).
///
/// A length is an optional sign, then feet, then inches, or just one of the
/// two, and at most one full stop at the end ("5'6".", "66.5 inches."). Each
/// is a whole or decimal number, a fraction, or a whole number and a fraction
/// ("6 1/2", "6-1/2"). A vulgar fraction stands alone or right after a whole
/// number ("\u00BD"", "5\u00BD"", "5 \u00BD""), and a unit or the end follows it.
/// Feet are marked "'", "ft", "foot" or "feet"; inches '"', two apostrophes
/// (straight or typographic), "in", "inch" or "inches" (letters in any case; a
/// full stop right after "ft" or "in" belongs to the abbreviation, so
/// "5ft.6in." is 5 ft 6 in). Blanks are spaces, no-break and thin spaces; a
/// tab or a line break refuses the text (two cells, two lines), save one line
/// break at its very end, as a single copied cell carries it.
/// The mark of inches that follow feet may be left out, and a "-" or a ","
/// may stand between feet and inches ("5 feet, 6 inches").
///
/// A metric length is one number (whole, decimal or fraction) and "mm", "cm"
/// or "m", in lower case or in capitals, a blank between them or not:
/// "1676.4 mm", "167.64cm", "1.6764 M"; it mixes with no other unit
/// ("1 m 20 cm" is refused). It counts 25.4 mm to the inch, worked out from
/// the digits as written, so that each of those three is 66 inches exactly.
///
/// A number without any mark is a length only when bare names its unit (a
/// decimal mode of the field); otherwise it could be feet as well as inches.
///
/// Texts that could mean two lengths are refused rather than guessed: a ","
/// between digits when "," is not decimalSeparator ("1,000'", "66,5""), and,
/// when decimalSeparator is not ".", a "." followed by exactly three digits
/// ("1.000'" may group thousands).
///
/// The result is exact for whole numbers and for fractions whose denominator
/// is a power of two.
///@{
enum class BareNumbers { Refused, Inches, Feet };
LENGTHEDIT_EXPORT std::optional<double> ReadLengthNotation(std::string_view utf8Text,
                                                           char decimalSeparator = '.',
                                                           BareNumbers bare = BareNumbers::Refused);
///@}

/// Whether a text that ReadLengthNotation reads as a length writes it in mm,
/// cm or m: its unit, the last thing in it, ends in "m".
LENGTHEDIT_EXPORT bool WritesAMetricLength(std::string_view utf8Text);

} // namespace lengthedit
