/*
 * Writes a length as the feet-inch text of the field's entry, either from an exact count of steps
 * (numerator over denominator inches) or from a double. For a double, the length is counted in
 * steps of a denominator that every typed denominator divides. The count is split into feet,
 * inches and a fraction, and the text is written only when reading those parts back gives the same
 * double: exactly for fractions with an exact double, within a few ulps otherwise. The Result
 * writers return refusals, and the Text variants throw ELorvanError carrying the refusal message.
 */
#include "lengthedit/field/feet_inch_entry.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/feet_inch_parse.h"
#include "lengthedit/core/feet_inch_parts.h"
#include "lengthedit/core/field_limits.h"
#include "lengthedit/core/lorvan_error.h"

#include <cmath>
#include <numeric>

namespace lengthedit {

const char* const kNotWholeThirtySecondsMessage =
    "Length must be a whole number of 32nds of an inch";

namespace {

// How far a double of a third (or any fraction with no exact double) may
// stray from the one the reader gives, after a sum or a product or two.
constexpr double kUlpsOfArithmetic = 4.0;

// A denominator of 0 means no fraction, so it is exact; any other counts as exact only when it
// divides kFinestBinaryTyped.
bool IsExactDouble(std::int64_t denominator) {
    return denominator == 0 || kFinestBinaryTyped % denominator == 0;
}

std::string TextOrThrow(const Result<std::string>& text) {
    if (!text)
        throw ELorvanError(text.RefusalMessage());
    return *text;
}

} // namespace

// When steps of 1/roundTo are already whole multiples of the finest typed step, or roundTo is
// below 1, the message names only 32nds.
std::string NotATypedFractionMessage(std::int32_t roundTo) {
    if (roundTo < 1 || kFinestBinaryTyped % roundTo == 0)
        return kNotWholeThirtySecondsMessage;
    return "Length must be a whole number of 32nds of an inch or of 1/" + std::to_string(roundTo) +
           " inch";
}

Result<std::string> WriteFeetInchEntry(std::int64_t numerator, std::int64_t denominator,
                                       std::int32_t roundTo, bool showFeet) {
    // The largest feet differ by sign, because a minus takes one of the places.
    const FeetInchParts parts = FeetInchPartsOfSteps(numerator, denominator);
    // Without feet the six places of inches reach just as far.
    if (parts.feet > (parts.negative ? kLargestNegativeFeet : kLargestFeet))
        return Refusal{kLengthOutOfRangeMessage};
    // A denominator of 0 is whole inches and needs no check.
    if (parts.denominator != 0 && !IsTypedDenominator(parts.denominator, roundTo))
        return Refusal{NotATypedFractionMessage(roundTo)};
    return showFeet ? FeetInchTemplateText(parts) : InchFractionTemplateText(parts);
}

Result<std::string> WriteFeetInchEntryOf(double decInch, std::int32_t roundTo, bool showFeet) {
    // Refused before llround, which has no count to give for such a value.
    if (!std::isfinite(decInch))
        return Refusal{kLengthNotFiniteMessage};
    // A bound well past the template, so that the count of steps is exact.
    if (std::fabs(decInch) >= static_cast<double>(kInchesAtTheTop))
        return Refusal{kLengthOutOfRangeMessage};
    // Every denominator the reader takes divides this one.
    const std::int64_t denominator =
        roundTo >= 1 ? std::lcm(kFinestBinaryTyped, std::int64_t{roundTo}) : kFinestBinaryTyped;
    // The product is formed in long double, and llround then takes the nearest whole step.
    const auto numerator = static_cast<std::int64_t>(
        std::llround(static_cast<long double>(decInch) * static_cast<long double>(denominator)));
    const FeetInchParts parts = FeetInchPartsOfSteps(numerator, denominator);
    if (!IsExactDouble(parts.denominator) && !IsTypedDenominator(parts.denominator, roundTo))
        return Refusal{NotATypedFractionMessage(roundTo)};
    const double read = FeetInchLength(ReadingOf(parts), roundTo);
    // For an inexact fraction, the read-back may differ by up to kUlpsOfArithmetic ulps of read
    // and still count as the same length.
    const bool same =
        IsExactDouble(parts.denominator)
            ? read == decInch
            : std::fabs(read - decInch) <=
                  kUlpsOfArithmetic * (std::nextafter(std::fabs(read), INFINITY) - std::fabs(read));
    if (!same)
        return Refusal{NotATypedFractionMessage(roundTo)};
    // Written from the same numerator and denominator whose parts were checked above.
    return WriteFeetInchEntry(numerator, denominator, roundTo, showFeet);
}

std::string FeetInchEntryText(std::int64_t numerator, std::int64_t denominator,
                              std::int32_t roundTo) {
    // Throws ELorvanError with the refusal message in place of returning it.
    return TextOrThrow(WriteFeetInchEntry(numerator, denominator, roundTo));
}

std::string FeetInchEntryTextOf(double decInch, std::int32_t roundTo) {
    return TextOrThrow(WriteFeetInchEntryOf(decInch, roundTo));
}

std::string FeetInchEntryText(double decInch) {
    // With kFinestBinaryTyped as roundTo, only the finest typed fractions and their divisors are
    // taken.
    return FeetInchEntryTextOf(decInch, kFinestBinaryTyped);
}

} // namespace lengthedit
