// Reading a length written in one of the common notations, as pasted from
// another program: 5' 6-1/2", 5 ft 6 1/2 in, 66.5", 5.5', -1' 2 1/4".
#pragma once

#include <optional>
#include <string_view>

namespace lengthedit {

// The length that the whole of Utf8Text writes, in inches; nothing when the
// text is not such a length. The text is UTF-8, as the clipboard gives it,
// so that typographic marks count as well as the typewriter ones: the
// primes and closing quotes for feet and inches, the minus sign, the en
// dash, the fraction slash, non-breaking spaces and the vulgar fractions
// from 1/8 to 7/8. Decimals take "." or DecimalSeparator.
//
// A length is an optional sign, then feet, then inches, or just one of the
// two. Each is a whole or decimal number, a fraction, or a whole number and
// a fraction ("6 1/2", "6-1/2"). Feet are marked "'", "ft", "foot" or
// "feet"; inches '"', "''", "in", "inch" or "inches" (letters in any case,
// "ft." and "in." too). The mark of inches that follow feet may be left out,
// and a "-" may stand between feet and inches. A number without any mark is
// not a length: it could be feet as well as inches.
//
// The result is exact for whole numbers and for fractions whose denominator
// is a power of two.
std::optional<double> ReadLengthNotation(std::string_view Utf8Text, char DecimalSeparator = '.');

} // namespace lengthedit
