#include "lengthedit/field/feet_inch_entry.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/feet_inch_parse.h"
#include "lengthedit/core/lorvan_error.h"

#include <charconv>
#include <cmath>
#include <numeric>

namespace lengthedit {

const char* const kNotWholeThirtySecondsMessage =
    "Length must be a whole number of 32nds of an inch";

namespace {

constexpr std::int64_t kLargestFeet = 9999;
constexpr std::int64_t kLargestNegativeFeet = 999;
constexpr std::int64_t kThirtySeconds = 32;
// How far a double of a third (or any fraction with no exact double) may
// stray from the one the reader gives, after a sum or a product or two.
constexpr double kUlpsOfArithmetic = 4.0;

void AppendPadded(std::string& out, std::int64_t value, std::size_t width) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto size = static_cast<std::size_t>(end - digits);
    if (size < width)
        out.append(width - size, ' ');
    out.append(digits, end);
}

// Numerator / Denominator inches in the reader's parts, the fraction in
// lowest terms.
FeetInchReading PartsOf(std::int64_t Numerator, std::int64_t Denominator) {
    const bool negative = Numerator < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(Numerator)
                                             : static_cast<std::uint64_t>(Numerator);
    const auto per_inch = static_cast<std::uint64_t>(Denominator);
    FeetInchReading parts;
    parts.negative = negative;
    parts.wholeInches = static_cast<std::int64_t>(magnitude / per_inch);
    const std::uint64_t numerator = magnitude % per_inch;
    if (numerator != 0) {
        const std::uint64_t divisor = std::gcd(numerator, per_inch);
        parts.numerator = static_cast<std::int64_t>(numerator / divisor);
        parts.denominator = static_cast<std::int64_t>(per_inch / divisor);
    }
    return parts;
}

bool IsExactDouble(std::int64_t denominator) {
    return denominator == 0 || kThirtySeconds % denominator == 0;
}

} // namespace

std::string NotATypedFractionMessage(std::int32_t RoundTo) {
    if (RoundTo < 1 || kThirtySeconds % RoundTo == 0)
        return kNotWholeThirtySecondsMessage;
    return "Length must be a whole number of 32nds of an inch or of 1/" + std::to_string(RoundTo) +
           " inch";
}

std::string FeetInchEntryText(std::int64_t Numerator, std::int64_t Denominator,
                              std::int32_t RoundTo) {
    const FeetInchReading parts = PartsOf(Numerator, Denominator);
    const std::int64_t feet = parts.wholeInches / 12;
    if (feet > (parts.negative ? kLargestNegativeFeet : kLargestFeet))
        throw ELorvanError(std::string(kLengthOutOfRangeMessage));
    if (parts.denominator != 0 && !IsTypedDenominator(parts.denominator, RoundTo))
        throw ELorvanError(NotATypedFractionMessage(RoundTo));

    std::string text;
    text.reserve(15);
    // The sign stands right before the feet, as the formatter writes it.
    if (parts.negative) {
        std::string feet_piece = "-";
        AppendPadded(feet_piece, feet, 0);
        text.append(4 - feet_piece.size(), ' ');
        text += feet_piece;
    } else {
        AppendPadded(text, feet, 4);
    }
    text += " - ";
    AppendPadded(text, parts.wholeInches % 12, 2);
    text += ' ';
    AppendPadded(text, parts.numerator, 2);
    text += '/';
    AppendPadded(text, parts.denominator, 2);
    return text;
}

std::string FeetInchEntryTextOf(double DecInch, std::int32_t RoundTo) {
    if (!std::isfinite(DecInch))
        throw ELorvanError(std::string(kLengthNotFiniteMessage));
    // A bound well past the template, so that the count of steps is exact.
    if (std::fabs(DecInch) >= 12.0 * (kLargestFeet + 1))
        throw ELorvanError(std::string(kLengthOutOfRangeMessage));
    // Every denominator the reader takes divides this one.
    const std::int64_t denominator =
        RoundTo >= 1 ? std::lcm(kThirtySeconds, std::int64_t{RoundTo}) : kThirtySeconds;
    const auto numerator = static_cast<std::int64_t>(
        std::llround(static_cast<long double>(DecInch) * static_cast<long double>(denominator)));
    const FeetInchReading parts = PartsOf(numerator, denominator);
    if (!IsExactDouble(parts.denominator) && !IsTypedDenominator(parts.denominator, RoundTo))
        throw ELorvanError(NotATypedFractionMessage(RoundTo));
    const double read = FeetInchLength(parts, RoundTo);
    const bool same =
        IsExactDouble(parts.denominator)
            ? read == DecInch
            : std::fabs(read - DecInch) <=
                  kUlpsOfArithmetic * (std::nextafter(std::fabs(read), INFINITY) - std::fabs(read));
    if (!same)
        throw ELorvanError(NotATypedFractionMessage(RoundTo));
    return FeetInchEntryText(numerator, denominator, RoundTo);
}

std::string FeetInchEntryText(double DecInch) {
    return FeetInchEntryTextOf(DecInch, kThirtySeconds);
}

} // namespace lengthedit
