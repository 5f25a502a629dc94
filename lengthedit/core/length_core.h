// The numeric core of the length field: reading, validating, rounding and
// formatting lengths. Plain C++, no GUI; the control's operations of the same
// names are one-line wrappers over these functions.
#pragma once

#include "lengthedit/core/lorvan_error.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace lengthedit {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the length core needs the 80-bit extended format (64-bit significand)");

// A length in decimal inches and decimal feet; DecFt == DecInch / 12.
struct Length {
    double DecInch = 0.0;
    double DecFt = 0.0;
};

// Text with every occurrence of Pattern deleted, searching again from the
// start after each deletion (so "FFTT" less "FT" is empty).
std::string RemoveAll(std::string_view Text, std::string_view Pattern);

// Text without outer characters <= ' ', without inner blanks and without the
// unit words "FT" and "IN" (in that order).
std::string StripUnits(std::string_view Text);

// Reads a whole field as a signed integer: optional sign and decimal digits,
// or "$", "x", "X", "0x", "0X" and hex digits. Never fails: anything else is 0.
std::int32_t ReadFieldInteger(std::string_view Field);

// Reads the 15-character feet-inch text. Throws ELorvanError with the message
// of the first rule broken; never returns a partial result.
Length ParseFeetAndInches(std::string_view Text, std::int32_t RoundTo);

// Reads a decimal text (after StripUnits) with the user's decimal separator.
// Throws platform::EConvertError or platform::EOverflow.
double ParseDecimal(std::string_view Text);

// Rounds a length in inches to the nearest multiple of Increment (halves and
// a little less go away from zero).
double RoundToIncrement(double Value, double Increment);

// 1 / RoundTo as a double; throws platform::EZeroDivide for 0.
double IncrementOf(std::int32_t RoundTo);

std::int32_t GreatestCommonDivisor(std::int32_t a, std::int32_t b);

// The mode-0 display text of DecInch (or its DecimalText when InpLorvan is
// false).
std::string FormatFeetAndInches(double DecInch, std::int32_t RoundTo, bool InpLorvan);

// The plain decimal text of a number: 15 significant digits, positional from
// 0.0001 to below 1E15, exponent form otherwise; the user's separator.
std::string DecimalText(long double Value);

} // namespace lengthedit
