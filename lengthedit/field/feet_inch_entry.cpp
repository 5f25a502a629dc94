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

bool IsExactDouble(std::int64_t denominator) {
    return denominator == 0 || kFinestBinaryTyped % denominator == 0;
}

std::string TextOrThrow(const Result<std::string>& text) {
    if (!text)
        throw ELorvanError(text.RefusalMessage());
    return *text;
}

} // namespace

std::string NotATypedFractionMessage(std::int32_t RoundTo) {
    if (RoundTo < 1 || kFinestBinaryTyped % RoundTo == 0)
        return kNotWholeThirtySecondsMessage;
    return "Length must be a whole number of 32nds of an inch or of 1/" + std::to_string(RoundTo) +
           " inch";
}

Result<std::string> WriteFeetInchEntry(std::int64_t Numerator, std::int64_t Denominator,
                                       std::int32_t RoundTo, bool ShowFeet) {
    const FeetInchParts parts = FeetInchPartsOfSteps(Numerator, Denominator);
    // Without feet the six places of inches reach just as far.
    if (parts.feet > (parts.negative ? kLargestNegativeFeet : kLargestFeet))
        return Refusal{kLengthOutOfRangeMessage};
    if (parts.denominator != 0 && !IsTypedDenominator(parts.denominator, RoundTo))
        return Refusal{NotATypedFractionMessage(RoundTo)};
    return ShowFeet ? FeetInchTemplateText(parts) : InchFractionTemplateText(parts);
}

Result<std::string> WriteFeetInchEntryOf(double DecInch, std::int32_t RoundTo, bool ShowFeet) {
    if (!std::isfinite(DecInch))
        return Refusal{kLengthNotFiniteMessage};
    // A bound well past the template, so that the count of steps is exact.
    if (std::fabs(DecInch) >= static_cast<double>(kInchesAtTheTop))
        return Refusal{kLengthOutOfRangeMessage};
    // Every denominator the reader takes divides this one.
    const std::int64_t denominator =
        RoundTo >= 1 ? std::lcm(kFinestBinaryTyped, std::int64_t{RoundTo}) : kFinestBinaryTyped;
    const auto numerator = static_cast<std::int64_t>(
        std::llround(static_cast<long double>(DecInch) * static_cast<long double>(denominator)));
    const FeetInchParts parts = FeetInchPartsOfSteps(numerator, denominator);
    if (!IsExactDouble(parts.denominator) && !IsTypedDenominator(parts.denominator, RoundTo))
        return Refusal{NotATypedFractionMessage(RoundTo)};
    const double read = FeetInchLength(ReadingOf(parts), RoundTo);
    const bool same =
        IsExactDouble(parts.denominator)
            ? read == DecInch
            : std::fabs(read - DecInch) <=
                  kUlpsOfArithmetic * (std::nextafter(std::fabs(read), INFINITY) - std::fabs(read));
    if (!same)
        return Refusal{NotATypedFractionMessage(RoundTo)};
    return WriteFeetInchEntry(numerator, denominator, RoundTo, ShowFeet);
}

std::string FeetInchEntryText(std::int64_t Numerator, std::int64_t Denominator,
                              std::int32_t RoundTo) {
    return TextOrThrow(WriteFeetInchEntry(Numerator, Denominator, RoundTo));
}

std::string FeetInchEntryTextOf(double DecInch, std::int32_t RoundTo) {
    return TextOrThrow(WriteFeetInchEntryOf(DecInch, RoundTo));
}

std::string FeetInchEntryText(double DecInch) {
    return FeetInchEntryTextOf(DecInch, kFinestBinaryTyped);
}

} // namespace lengthedit
