// Reading the 15-character feet-inch text.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "lengthedit/core/feet_inch_parts.h"
#include "lengthedit/core/length.h"
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/core/refusal.h"

#include <cstdint>
#include <string_view>

namespace lengthedit {

/// The parts of a feet-inch text the reader takes in, as exact integers.
struct FeetInchReading {
    bool negative = false;        ///< a "-" written before the feet, "-0" included
    std::int64_t wholeInches = 0; ///< 12 * feet + inches
    std::int64_t numerator = 0;   ///< 0 over 0 when there is no fraction
    std::int64_t denominator = 0; ///< 0 when there is no fraction
};

/// The denominators a typed fraction may have under roundTo: halves to 32nds
/// under any roundTo, and every other one above 1 that divides roundTo (the
/// field's own grid), up to the two places of the template.
LENGTHEDIT_EXPORT bool IsTypedDenominator(std::int64_t denominator, std::int32_t roundTo);

/// Reads the feet-inch text: feet in positions 1-4, inches in 8-9, the
/// numerator in 11-12 and the denominator in 14-15. Refused with the message
/// of the first rule broken; never a partial result.
LENGTHEDIT_EXPORT Result<FeetInchReading> ReadFeetAndInches(std::string_view text,
                                                            std::int32_t roundTo);

/// Reads the text without feet: all the whole inches in positions 1-6, the
/// numerator in 8-9 and the denominator in 11-12. The fraction is refused as
/// ReadFeetAndInches refuses it; inches of 10000 feet and more, or of 1000
/// feet and more below zero, with kLengthOutOfRangeMessage.
LENGTHEDIT_EXPORT Result<FeetInchReading> ReadInchesAndFraction(std::string_view text,
                                                                std::int32_t roundTo);

/// The parts of a length as the reader would take them in from its text.
LENGTHEDIT_EXPORT FeetInchReading ReadingOf(const FeetInchParts& parts);

/// The length in inches of what the reader took in. Halves to 32nds are exact;
/// a fraction of another denominator (a third) has no exact double, so it is
/// the double the field holds for that many steps of 1/roundTo (RoundToSteps),
/// the same whichever way the length came in.
LENGTHEDIT_EXPORT double FeetInchLength(const FeetInchReading& reading, std::int32_t roundTo);

/// ReadFeetAndInches and FeetInchLength, in inches and in feet.
LENGTHEDIT_EXPORT Result<Length> ReadFeetInchLength(std::string_view text, std::int32_t roundTo);

/// ReadInchesAndFraction and FeetInchLength.
LENGTHEDIT_EXPORT Result<Length> ReadInchFractionLength(std::string_view text,
                                                        std::int32_t roundTo);

/// ReadFeetInchLength that throws its refusal as ELorvanError.
LENGTHEDIT_EXPORT Length ParseFeetAndInches(std::string_view text, std::int32_t roundTo);

} // namespace lengthedit
