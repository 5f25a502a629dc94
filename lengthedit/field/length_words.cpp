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

constexpr std::int64_t kFinestSpoken = 1024;
// Beyond this the count of 1/1024 inch is no longer exact in a double.
constexpr double kLargestSpoken = 1e12;

const char* const kInch = "inch";
const char* const kInches = "inches";

// The parts a length is said in, when it lies on a grid the words can name.
std::optional<FeetInchParts> SpokenParts(double DecInch, std::int32_t RoundTo) {
    const double magnitude = std::fabs(DecInch);
    if (!(magnitude < kLargestSpoken))
        return std::nullopt;
    std::int64_t per_inch = kFinestSpoken;
    double steps = magnitude * kFinestSpoken;
    if (steps != std::trunc(steps) && RoundTo >= 1) {
        // A third has no exact double: the field holds the one nearest so
        // many steps of 1/RoundTo, and shows it as that fraction.
        per_inch = RoundTo;
        steps = std::round(magnitude * RoundTo);
        if (steps / RoundTo != magnitude)
            return std::nullopt;
    } else if (steps != std::trunc(steps)) {
        return std::nullopt;
    }
    FeetInchParts parts = FeetInchPartsOfSteps(static_cast<std::int64_t>(steps), per_inch);
    parts.negative = steps != 0 && DecInch < 0.0;
    return parts;
}

// "6 1/2 inches", "1 inch", "1/2 inch", "0 inches".
void AppendInchWords(std::string& words, std::int64_t Inches, const FeetInchParts& Parts) {
    if (Inches != 0 || Parts.numerator == 0)
        AppendPadded(words, Inches, 0);
    if (Parts.numerator != 0) {
        if (Inches != 0)
            words += ' ';
        AppendPadded(words, Parts.numerator, 0);
        words += '/';
        AppendPadded(words, Parts.denominator, 0);
    }
    // One inch and a fraction of one are said in the singular.
    const bool singular = Inches == 1 ? Parts.numerator == 0 : Inches == 0 && Parts.numerator != 0;
    words += ' ';
    words += singular ? kInch : kInches;
}

} // namespace

std::string FeetInchWords(double DecInch, std::int32_t RoundTo, char DecimalSeparator) {
    const std::optional<FeetInchParts> parts = SpokenParts(DecInch, RoundTo);
    if (!parts)
        return DecimalWords(DecInch, kInch, kInches, DecimalSeparator);
    std::string words = parts->negative ? "minus " : "";
    if (parts->feet != 0) {
        AppendPadded(words, parts->feet, 0);
        words += parts->feet == 1 ? " foot" : " feet";
    }
    if (parts->inches != 0 || parts->numerator != 0 || parts->feet == 0) {
        if (parts->feet != 0)
            words += ' ';
        AppendInchWords(words, parts->inches, *parts);
    }
    return words;
}

std::string InchFractionWords(double DecInch, std::int32_t RoundTo, char DecimalSeparator) {
    const std::optional<FeetInchParts> parts = SpokenParts(DecInch, RoundTo);
    if (!parts)
        return DecimalWords(DecInch, kInch, kInches, DecimalSeparator);
    std::string words = parts->negative ? "minus " : "";
    AppendInchWords(words, parts->WholeInches(), *parts);
    return words;
}

std::string DecimalWords(double Value, const char* Singular, const char* Plural,
                         char DecimalSeparator) {
    std::string number = DecimalText(Value, DecimalSeparator);
    std::string words;
    if (!number.empty() && number.front() == '-') {
        words = "minus ";
        number.erase(0, 1);
    }
    words += number;
    words += ' ';
    words += std::fabs(Value) == 1.0 ? Singular : Plural;
    return words;
}

std::string LengthInWords(double DecInch, double DecFt, const FieldFormat& Format) {
    const char separator = Format.DecimalSeparator;
    if (Format.Mode == kFeetInchMode && Format.InpLorvan)
        return Format.ShowFeet ? FeetInchWords(DecInch, Format.RoundTo, separator)
                               : InchFractionWords(DecInch, Format.RoundTo, separator);
    if (Format.Mode == kDecimalFeetMode)
        return DecimalWords(DecFt, "foot", "feet", separator);
    return DecimalWords(DecInch, kInch, kInches, separator);
}

} // namespace lengthedit
