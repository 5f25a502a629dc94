// Reading the text of the decimal display modes.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include <optional>
#include <string>
#include <string_view>

namespace lengthedit {

/// What ReadDecimal made of a text: the value, or the message of its refusal.
struct DecimalReading {
    std::optional<double> Value; ///< none when refused
    std::string Refusal;         ///< empty when there is a Value
    bool Overflow = false;       ///< refused as beyond the largest double
};

/// Reads a decimal number after StripUnits: sign, digits, decimalSeparator and
/// digits, an optional exponent; rounded to the nearest double, with "-" giving
/// negative zero for zero. Refuses a text that is no number or lies beyond the
/// extended range ("'...' is not a valid floating point value"), and one beyond
/// the largest double with Overflow set ("Floating point overflow"). Below the
/// smallest double the result is the nearest double (a subnormal or zero).
LENGTHEDIT_EXPORT DecimalReading ReadDecimal(std::string_view original, char decimalSeparator);

/// ReadDecimal that throws its refusal: platform::EOverflow for an Overflow,
/// platform::EConvertError for any other.
LENGTHEDIT_EXPORT double ParseDecimal(std::string_view text, char decimalSeparator);

} // namespace lengthedit
