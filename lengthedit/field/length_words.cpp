#include "lengthedit/field/length_words.h"

#include "lengthedit/core/decimal_text.h"
#include "lengthedit/core/display_modes.h"

#include <cmath>
#include <cstdint>
#include <numeric>

namespace lengthedit {
namespace {

constexpr std::int64_t kFinestSpoken = 1024;
// Beyond this the count of 1/1024 inch is no longer exact in a double.
constexpr double kLargestSpoken = 1e12;

const char* const kInch = "inch";
const char* const kInches = "inches";

} // namespace

std::string FeetInchWords(double DecInch, std::int32_t RoundTo) {
    const double magnitude = std::fabs(DecInch);
    if (!(magnitude < kLargestSpoken))
        return DecimalWords(DecInch, kInch, kInches);
    std::int64_t per_inch = kFinestSpoken;
    double steps = magnitude * kFinestSpoken;
    if (steps != std::trunc(steps) && RoundTo >= 1) {
        // A third has no exact double: the field holds the one nearest so
        // many steps of 1/RoundTo, and shows it as that fraction.
        per_inch = RoundTo;
        steps = std::round(magnitude * RoundTo);
        if (steps / RoundTo != magnitude)
            return DecimalWords(DecInch, kInch, kInches);
    } else if (steps != std::trunc(steps)) {
        return DecimalWords(DecInch, kInch, kInches);
    }

    const auto count = static_cast<std::int64_t>(steps);
    const std::int64_t whole = count / per_inch;
    const std::int64_t feet = whole / 12;
    const std::int64_t inches = whole % 12;
    std::int64_t numerator = count % per_inch;
    std::int64_t denominator = per_inch;
    if (numerator != 0) {
        const std::int64_t divisor = std::gcd(numerator, denominator);
        numerator /= divisor;
        denominator /= divisor;
    }

    std::string words = count != 0 && DecInch < 0.0 ? "minus " : "";
    if (feet != 0) {
        words += std::to_string(feet);
        words += feet == 1 ? " foot" : " feet";
    }
    if (inches != 0 || numerator != 0 || feet == 0) {
        if (feet != 0)
            words += ' ';
        if (inches != 0 || numerator == 0)
            words += std::to_string(inches);
        if (numerator != 0) {
            if (inches != 0)
                words += ' ';
            words += std::to_string(numerator) + "/" + std::to_string(denominator);
        }
        // One inch and a fraction of one are said in the singular.
        const bool singular = inches == 1 ? numerator == 0 : inches == 0 && numerator != 0;
        words += ' ';
        words += singular ? kInch : kInches;
    }
    return words;
}

std::string DecimalWords(double Value, const char* Singular, const char* Plural) {
    std::string number = DecimalText(Value);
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

std::string LengthInWords(double DecInch, double DecFt, std::int32_t Mode, bool InpLorvan,
                          std::int32_t RoundTo) {
    if (Mode == kFeetInchMode && InpLorvan)
        return FeetInchWords(DecInch, RoundTo);
    if (Mode == kDecimalFeetMode)
        return DecimalWords(DecFt, "foot", "feet");
    return DecimalWords(DecInch, kInch, kInches);
}

} // namespace lengthedit
