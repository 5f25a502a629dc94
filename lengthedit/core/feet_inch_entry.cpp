/*
 * Builds the exact feet-inch entry text of a length. It splits the magnitude into whole feet,
 * remaining inches and a fraction in lowest terms, then right-aligns each piece in a fixed field:
 * four places for the signed feet and two each for inches, numerator and denominator. Feet or
 * fractions the template cannot hold are refused with ELorvanError.
 */
#include "lengthedit/core/feet_inch_entry.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/lorvan_error.h"

#include <charconv>
#include <cmath>
#include <numeric>

namespace lengthedit {

const char* const kNotWholeThirtySecondsMessage =
    "Length must be a whole number of 32nds of an inch";

namespace {

// Feet have four places, so 9999 is the top and 999 the bottom, because the minus sign takes one
// place.
constexpr std::int64_t kLargestFeet = 9999;
constexpr std::int64_t kLargestNegativeFeet = 999;

// Pads with leading spaces up to width; a wider number is appended whole, never cut.
void AppendPadded(std::string& out, std::int64_t value, std::size_t width) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto size = static_cast<std::size_t>(end - digits);
    if (size < width)
        out.append(width - size, ' ');
    out.append(digits, end);
}

} // namespace

std::string FeetInchEntryText(std::int64_t Numerator, std::int64_t Denominator) {
    const bool negative = Numerator < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(Numerator)
                                             : static_cast<std::uint64_t>(Numerator);
    const auto per_inch = static_cast<std::uint64_t>(Denominator);
    const std::uint64_t whole = magnitude / per_inch;
    const std::uint64_t feet = whole / 12;
    if (feet > static_cast<std::uint64_t>(negative ? kLargestNegativeFeet : kLargestFeet))
        throw ELorvanError(std::string(kLengthOutOfRangeMessage));

    std::uint64_t numerator = magnitude % per_inch;
    // A zero remainder leaves the denominator 0 too, so whole inches show " 0/ 0".
    std::uint64_t denominator = 0;
    if (numerator != 0) {
        const std::uint64_t divisor = std::gcd(numerator, per_inch);
        numerator /= divisor;
        // For 12/32, the gcd of 4 gives 3/8, which divides 32 and is accepted; a remainder of 1
        // over a Denominator of 3 gives 1/3 and is refused.
        denominator = per_inch / divisor;
        // The fractions that the feet-inch mode takes in: halves to 32nds.
        if (32 % denominator != 0)
            throw ELorvanError(std::string(kNotWholeThirtySecondsMessage));
    }

    std::string text;
    text.reserve(15);
    // The sign stands right before the feet, as the formatter writes it.
    if (negative) {
        // -5 feet gives "-5", padded to "  -5"; a negative length under one foot gives "  -0".
        std::string feet_piece = "-";
        AppendPadded(feet_piece, static_cast<std::int64_t>(feet), 0);
        text.append(4 - feet_piece.size(), ' ');
        text += feet_piece;
    } else {
        AppendPadded(text, static_cast<std::int64_t>(feet), 4);
    }
    text += " - ";
    AppendPadded(text, static_cast<std::int64_t>(whole % 12), 2);
    text += ' ';
    AppendPadded(text, static_cast<std::int64_t>(numerator), 2);
    text += '/';
    AppendPadded(text, static_cast<std::int64_t>(denominator), 2);
    return text;
}

std::string FeetInchEntryText(double DecInch) {
    if (!std::isfinite(DecInch))
        throw ELorvanError(std::string(kLengthNotFiniteMessage));
    // A bound well past the template, so that the count of 32nds is exact.
    if (std::fabs(DecInch) >= 12.0 * (kLargestFeet + 1))
        throw ELorvanError(std::string(kLengthOutOfRangeMessage));
    // Multiplying by 32 is exact, so a length off the 1/32 grid keeps a fractional part here.
    const double thirty_seconds = DecInch * 32.0;
    if (thirty_seconds != std::trunc(thirty_seconds))
        throw ELorvanError(std::string(kNotWholeThirtySecondsMessage));
    return FeetInchEntryText(static_cast<std::int64_t>(thirty_seconds), 32);
}

} // namespace lengthedit
