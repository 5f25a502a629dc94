// The length as a screen reader says it.
#pragma once

#include <cstdint>
#include <string>

namespace lengthedit {

// Feet, inches and a fraction in lowest terms: "5 feet 6 1/2 inches",
// "1 foot", "minus 6 1/2 inches", "1/2 inch", "0 inches". A length that is
// not a whole number of 1/1024 inch is said in decimal inches instead.
std::string FeetInchWords(double DecInch);

// The DecimalText of Value and the unit: "66.5 inches", "minus 1 foot".
std::string DecimalWords(double Value, const char* Singular, const char* Plural);

// The length in the unit that the display of Mode shows: feet and inches in
// the feet-inch mode (decimal inches there when InpLorvan is off), decimal
// inches in mode 1 and any mode without a display of its own, decimal feet
// in mode 2.
std::string LengthInWords(double DecInch, double DecFt, std::int32_t Mode, bool InpLorvan);

} // namespace lengthedit
