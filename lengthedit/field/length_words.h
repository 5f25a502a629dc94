// The length as a screen reader says it.
#pragma once

#include "lengthedit/core/field_format.h"

#include <cstdint>
#include <string>

namespace lengthedit {

// Feet, inches and a fraction in lowest terms: "5 feet 6 1/2 inches",
// "1 foot", "minus 6 1/2 inches", "1/2 inch", "0 inches". A length that is
// neither a whole number of 1/1024 inch nor the double nearest a whole number
// of 1/RoundTo inch (as a field holds 1/3 under RoundTo 3; 0: no such grid)
// is said in decimal inches instead, with DecimalSeparator for the point.
std::string FeetInchWords(double DecInch, std::int32_t RoundTo, char DecimalSeparator);

// The same without feet: all the whole inches and the fraction, "66 1/2
// inches", "minus 1 inch", "1/2 inch", "0 inches"; in decimal inches where
// FeetInchWords says them so.
std::string InchFractionWords(double DecInch, std::int32_t RoundTo, char DecimalSeparator);

// The DecimalText of Value and the unit: "66.5 inches", "minus 1 foot".
std::string DecimalWords(double Value, const char* Singular, const char* Plural,
                         char DecimalSeparator);

// The length in the unit that the display of the format's Mode shows: feet
// and inches in the feet-inch mode (inches only with ShowFeet off, decimal
// inches when InpLorvan is off), decimal inches in mode 1 and any mode
// without a display of its own, decimal feet in mode 2. Fractions are said
// on the format's RoundTo grid (0: none but 1/1024), decimals with its
// separator.
std::string LengthInWords(double DecInch, double DecFt, const FieldFormat& Format);

} // namespace lengthedit
