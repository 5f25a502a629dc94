// The length as a screen reader says it.
#pragma once

#include "lengthedit/core/field_format.h"

#include <cstdint>
#include <string>

namespace lengthedit {

// Feet, inches and a fraction in lowest terms: "5 feet 6 1/2 inches",
// "1 foot", "minus 6 1/2 inches", "1/2 inch", "0 inches". A length that is
// neither a whole number of 1/1024 inch nor the double nearest a whole number
// of 1/roundTo inch (as a field holds 1/3 under roundTo 3; 0: no such grid)
// is said in decimal inches instead, with decimalSeparator for the point.
std::string FeetInchWords(double decInch, std::int32_t roundTo, char decimalSeparator);

// The same without feet: all the whole inches and the fraction, "66 1/2
// inches", "minus 1 inch", "1/2 inch", "0 inches"; in decimal inches where
// FeetInchWords says them so.
std::string InchFractionWords(double decInch, std::int32_t roundTo, char decimalSeparator);

// The DecimalText of value and the unit: "66.5 inches", "minus 1 foot".
std::string DecimalWords(double value, const char* singular, const char* plural,
                         char decimalSeparator);

// The length in the unit that the display of the format's Mode shows: feet
// and inches in the feet-inch mode (inches only with ShowFeet off, decimal
// inches when InpLorvan is off), decimal inches in mode 1 and any mode
// without a display of its own, decimal feet in mode 2. Fractions are said
// on the format's RoundTo grid (0: none but 1/1024), decimals with its
// separator.
std::string LengthInWords(double decInch, double decFt, const FieldFormat& format);

} // namespace lengthedit
