/*
 * Splits lengths into sign, feet, inches and a fraction in lowest terms, and writes those parts
 * into the fixed-width templates. ReducedFeetInchParts does the reduction for both the step-count
 * split and its callers. The template writers right-align each piece through AppendPadded and
 * never cut it.
 */
#include "lengthedit/core/feet_inch_parts.h"

#include "lengthedit/core/field_limits.h"
#include "lengthedit/core/greatest_common_divisor.h"
#include "lengthedit/core/padded_number.h"

namespace lengthedit {

std::int64_t FeetInchParts::WholeInches() const {
    return kInchesPerFoot * feet + inches;
}

FeetInchParts ReducedFeetInchParts(bool negative, std::int64_t feet, std::int64_t inches,
                                   std::int64_t steps, std::int64_t perInch) {
    FeetInchParts parts{negative, feet, inches, 0, 0};
    // No steps leaves 0 over 0, which is written " 0/ 0". With steps 8 and perInch 16 the divisor
    // is 8, which gives 1/2.
    if (steps >= 1) {
        const std::int64_t divisor = GreatestCommonDivisor(steps, perInch);
        parts.numerator = steps / divisor;
        parts.denominator = perInch / divisor;
    }
    return parts;
}

FeetInchParts FeetInchPartsOfSteps(std::int64_t steps, std::int64_t perInch) {
    // Unsigned, so that the lowest count has a magnitude too.
    const bool negative = steps < 0;
    // Negating in unsigned arithmetic gives INT64_MIN its magnitude of 2^63.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(steps) : static_cast<std::uint64_t>(steps);
    const auto per_inch = static_cast<std::uint64_t>(perInch);
    // Steps -1064 at perInch 16 give magnitude 1064, 66 whole inches, 5 feet 6 inches and a
    // remainder of 8, which reduces to "  -5 -  6  1/ 2".
    const std::uint64_t whole_inches = magnitude / per_inch;
    const auto per_foot = static_cast<std::uint64_t>(kInchesPerFoot);
    return ReducedFeetInchParts(negative, static_cast<std::int64_t>(whole_inches / per_foot),
                                static_cast<std::int64_t>(whole_inches % per_foot),
                                static_cast<std::int64_t>(magnitude % per_inch), perInch);
}

namespace {

void AppendFraction(std::string& text, const FeetInchParts& parts) {
    AppendPadded(text, parts.numerator, 2);
    text += '/';
    AppendPadded(text, parts.denominator, 2);
}

} // namespace

std::string FeetInchTemplateText(const FeetInchParts& parts) {
    // Fifteen characters, the usual length, fit in the string itself.
    std::string text;
    // The "-" goes through AppendPadded so that it sits right before the digits, inside the four
    // places.
    AppendPadded(text, parts.feet, 4, parts.negative);
    text += " - ";
    AppendPadded(text, parts.inches, 2);
    text += ' ';
    AppendFraction(text, parts);
    return text;
}

std::string InchFractionTemplateText(const FeetInchParts& parts) {
    std::string text;
    AppendPadded(text, parts.WholeInches(), static_cast<std::size_t>(kWholeInchPlaces),
                 parts.negative);
    text += ' ';
    AppendFraction(text, parts);
    return text;
}

} // namespace lengthedit
