// What the field's display can hold.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "lengthedit/core/field_limits.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lengthedit {

/// The message of a length refused because the display cannot show it.
extern const char* const kLengthOutOfRangeMessage;
/// The message of a length that is not a finite number.
extern const char* const kLengthNotFiniteMessage;
/// The message of a rounding denominator below 1.
extern const char* const kRoundToBelowOneMessage;
/// The message of a rounding denominator above kLargestRoundTo.
extern const char* const kRoundToAboveLargestMessage;

/// True when the feet-inch template shows the length (in inches, as rounded
/// for roundTo) with its feet in four characters, sign included: more than
/// -1000 and less than 10000 feet after rounding.
LENGTHEDIT_EXPORT bool FitsFeetInchTemplate(double decInch, std::int32_t roundTo);

/// Throws ELorvanError unless roundTo is 1 to kLargestRoundTo, the
/// denominators a field and a table cell show.
LENGTHEDIT_EXPORT void CheckRoundToLimits(std::int32_t roundTo);

/// The message of why the display cannot show the length (not finite, or
/// beyond the template), or nothing when it can.
LENGTHEDIT_EXPORT std::optional<std::string> DisplayRefusal(double decInch, std::int32_t roundTo);

/// DisplayRefusal that throws its message as ELorvanError.
LENGTHEDIT_EXPORT void CheckDisplayable(double decInch, std::int32_t roundTo);

} // namespace lengthedit
