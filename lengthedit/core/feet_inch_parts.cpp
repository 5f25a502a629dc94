#include "lengthedit/core/feet_inch_parts.h"

#include "lengthedit/core/field_limits.h"
#include "lengthedit/core/greatest_common_divisor.h"
#include "lengthedit/core/padded_number.h"

namespace lengthedit {

std::int64_t FeetInchParts::WholeInches() const {
    return kInchesPerFoot * feet + inches;
}

FeetInchParts ReducedFeetInchParts(bool Negative, std::int64_t Feet, std::int64_t Inches,
                                   std::int64_t Steps, std::int64_t PerInch) {
    FeetInchParts parts{Negative, Feet, Inches, 0, 0};
    if (Steps >= 1) {
        const std::int64_t divisor = GreatestCommonDivisor(Steps, PerInch);
        parts.numerator = Steps / divisor;
        parts.denominator = PerInch / divisor;
    }
    return parts;
}

FeetInchParts FeetInchPartsOfSteps(std::int64_t Steps, std::int64_t PerInch) {
    // Unsigned, so that the lowest count has a magnitude too.
    const bool negative = Steps < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(Steps) : static_cast<std::uint64_t>(Steps);
    const auto per_inch = static_cast<std::uint64_t>(PerInch);
    const std::uint64_t whole_inches = magnitude / per_inch;
    const auto per_foot = static_cast<std::uint64_t>(kInchesPerFoot);
    return ReducedFeetInchParts(negative, static_cast<std::int64_t>(whole_inches / per_foot),
                                static_cast<std::int64_t>(whole_inches % per_foot),
                                static_cast<std::int64_t>(magnitude % per_inch), PerInch);
}

namespace {

void AppendFraction(std::string& text, const FeetInchParts& Parts) {
    AppendPadded(text, Parts.numerator, 2);
    text += '/';
    AppendPadded(text, Parts.denominator, 2);
}

} // namespace

std::string FeetInchTemplateText(const FeetInchParts& Parts) {
    // Fifteen characters, the usual length, fit in the string itself.
    std::string text;
    AppendPadded(text, Parts.feet, 4, Parts.negative);
    text += " - ";
    AppendPadded(text, Parts.inches, 2);
    text += ' ';
    AppendFraction(text, Parts);
    return text;
}

std::string InchFractionTemplateText(const FeetInchParts& Parts) {
    std::string text;
    AppendPadded(text, Parts.WholeInches(), static_cast<std::size_t>(kWholeInchPlaces),
                 Parts.negative);
    text += ' ';
    AppendFraction(text, Parts);
    return text;
}

} // namespace lengthedit
