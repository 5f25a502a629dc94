/*
 * Turns a length into the words a screen reader says. SpokenParts decides whether the length lies
 * on a nameable grid: either whole 1/1024ths, or the double nearest a whole count of 1/roundTo. It
 * then splits the length into feet, inches and a fraction. When there is no such grid, the
 * feet-inch and inch-fraction writers fall back to DecimalWords. LengthInWords chooses among the
 * writers by the format's mode.
 */
#include "lengthedit/field/length_words.h"

#include "lengthedit/core/decimal_text.h"
#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/feet_inch_parts.h"
#include "lengthedit/core/padded_number.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace lengthedit {
namespace {

// The finest grid that is spoken: for example, 6.5 inches is 6656 steps, a whole number, so it is
// said as a fraction.
constexpr std::int64_t kFinestSpoken = 1024;
// Beyond this the count of 1/1024 inch is no longer exact in a double.
constexpr double kLargestSpoken = 1e12;

const char* const kInch = "inch";
const char* const kInches = "inches";

// The parts a length is said in, when it lies on a grid the words can name.
std::optional<FeetInchParts> SpokenParts(double decInch, std::int32_t roundTo) {
    const double magnitude = std::fabs(decInch);
    // The negated test also turns away NaN, which fails every comparison, and infinity.
    if (!(magnitude < kLargestSpoken))
        return std::nullopt;
    std::int64_t per_inch = kFinestSpoken;
    double steps = magnitude * kFinestSpoken;
    // For example, the double nearest 1/3 under roundTo 3 gives 341.33 steps of 1/1024, which is
    // not whole. Rounding it to steps of 1/3 gives 1, and 1/3 divided back equals the double, so
    // it is said as one third.
    if (steps != std::trunc(steps) && roundTo >= 1) {
        // A third has no exact double: the field holds the one nearest so
        // many steps of 1/roundTo, and shows it as that fraction.
        per_inch = roundTo;
        steps = std::round(magnitude * roundTo);
        if (steps / roundTo != magnitude)
            return std::nullopt;
    } else if (steps != std::trunc(steps)) {
        return std::nullopt;
    }
    FeetInchParts parts = FeetInchPartsOfSteps(static_cast<std::int64_t>(steps), per_inch);
    // A zero length, including -0.0, is never said with "minus".
    parts.negative = steps != 0 && decInch < 0.0;
    return parts;
}

// "6 1/2 inches", "1 inch", "1/2 inch", "0 inches".
void AppendInchWords(std::string& words, std::int64_t inches, const FeetInchParts& parts) {
    // Zero whole inches are written only when there is no fraction, giving "1/2 inch" rather than
    // "0 1/2 inch".
    if (inches != 0 || parts.numerator == 0)
        AppendPadded(words, inches, 0);
    if (parts.numerator != 0) {
        if (inches != 0)
            words += ' ';
        AppendPadded(words, parts.numerator, 0);
        words += '/';
        AppendPadded(words, parts.denominator, 0);
    }
    // One inch and a fraction of one are said in the singular.
    const bool singular = inches == 1 ? parts.numerator == 0 : inches == 0 && parts.numerator != 0;
    words += ' ';
    words += singular ? kInch : kInches;
}

} // namespace

std::string FeetInchWords(double decInch, std::int32_t roundTo, char decimalSeparator) {
    const std::optional<FeetInchParts> parts = SpokenParts(decInch, roundTo);
    if (!parts)
        return DecimalWords(decInch, kInch, kInches, decimalSeparator);
    std::string words = parts->negative ? "minus " : "";
    if (parts->feet != 0) {
        AppendPadded(words, parts->feet, 0);
        words += parts->feet == 1 ? " foot" : " feet";
    }
    // The inches are left out after a whole number of feet ("5 feet"), but without feet they are
    // always said, so zero becomes "0 inches".
    if (parts->inches != 0 || parts->numerator != 0 || parts->feet == 0) {
        if (parts->feet != 0)
            words += ' ';
        AppendInchWords(words, parts->inches, *parts);
    }
    return words;
}

std::string InchFractionWords(double decInch, std::int32_t roundTo, char decimalSeparator) {
    const std::optional<FeetInchParts> parts = SpokenParts(decInch, roundTo);
    if (!parts)
        return DecimalWords(decInch, kInch, kInches, decimalSeparator);
    std::string words = parts->negative ? "minus " : "";
    AppendInchWords(words, parts->WholeInches(), *parts);
    return words;
}

std::string DecimalWords(double value, const char* singular, const char* plural,
                         char decimalSeparator) {
    std::string number = DecimalText(value, decimalSeparator);
    std::string words;
    // The sign of DecimalText is taken off and said as a word.
    if (!number.empty() && number.front() == '-') {
        words = "minus ";
        number.erase(0, 1);
    }
    words += number;
    words += ' ';
    // The magnitude decides the number, so -1 says "minus 1 foot".
    words += std::fabs(value) == 1.0 ? singular : plural;
    return words;
}

std::string LengthInWords(double decInch, double decFt, const FieldFormat& format) {
    const char separator = format.DecimalSeparator;
    // In the feet-inch mode with InpLorvan off, this test fails and the length falls through to
    // decimal inches.
    if (format.Mode == kFeetInchMode && format.InpLorvan)
        return format.ShowFeet ? FeetInchWords(decInch, format.RoundTo, separator)
                               : InchFractionWords(decInch, format.RoundTo, separator);
    if (format.Mode == kDecimalFeetMode)
        return DecimalWords(decFt, "foot", "feet", separator);
    return DecimalWords(decInch, kInch, kInches, separator);
}

} // namespace lengthedit
