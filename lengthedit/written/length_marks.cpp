/*
 * Turns written numbers into exact 64-bit fractions where they fit, keeping the nearest double
 * beside them, and turns metric lengths into inches. ReadWrittenDecimal and VulgarNumber build
 * WrittenNumbers, WholeAndFraction adds a whole number and a fraction, and MetricInches uses the
 * exact fraction when it can and the double otherwise. An overflow at any step clears Exact
 * instead of failing, so later steps quietly fall back to Value.
 */
#include "lengthedit/written/length_marks.h"

#include <charconv>
#include <limits>
#include <numeric>

namespace lengthedit {
namespace {

// Doubles hold every whole number up to 2^53 exactly.
constexpr std::uint64_t kLargestExactWhole = std::uint64_t{1} << 53;

// Tenths of a millimetre per unit; an inch is 254 of them.
constexpr std::uint64_t kTenthsPerInch = 254;

// Every unit is a whole count of tenths of a millimetre, so each conversion is an exact integer
// ratio; for example, 1 cm is 100 against the 254 of an inch.
std::uint64_t TenthsOfMillimetre(MetricUnit unit) {
    switch (unit) {
    case MetricUnit::Millimetre:
        return 10;
    case MetricUnit::Centimetre:
        return 100;
    case MetricUnit::Metre:
        return 10000;
    }
    return 10;
}

// Returns false on a 64-bit overflow, so callers can chain it with && and the first overflow ends
// the chain; product may be the same variable as a, because a is taken by value.
bool MultipliesWithin(std::uint64_t a, std::uint64_t b, std::uint64_t& product) {
    return !__builtin_mul_overflow(a, b, &product);
}

} // namespace

std::optional<MetricUnit> MetricUnitOf(std::string_view word) {
    if (word == "mm" || word == "MM")
        return MetricUnit::Millimetre;
    if (word == "cm" || word == "CM")
        return MetricUnit::Centimetre;
    if (word == "m" || word == "M")
        return MetricUnit::Metre;
    return std::nullopt;
}

WrittenNumber ReadWrittenDecimal(std::string_view wholeDigits, std::string_view fractionDigits) {
    // The digits with a point between them, for the nearest double.
    // Not a number when there are too many digits for the buffer or for a
    // double, so that whatever is worked out from it is refused.
    char text[512];
    // Starts as not a number, so a text too long for the buffer, or one that from_chars cannot
    // read, leaves Value that way.
    WrittenNumber number{std::numeric_limits<double>::quiet_NaN()};
    const std::size_t length = wholeDigits.size() + 1 + fractionDigits.size();
    if (length <= sizeof text) {
        wholeDigits.copy(text, wholeDigits.size());
        text[wholeDigits.size()] = '.';
        fractionDigits.copy(text + wholeDigits.size() + 1, fractionDigits.size());
        double value = 0.0;
        // When the decimal is beyond the doubles, from_chars reports result_out_of_range and
        // leaves value untouched, so Value stays not a number.
        if (std::from_chars(text, text + length, value).ec == std::errc())
            number.Value = value;
    }
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;
    bool exact = true;
    // The whole digits and then the fraction digits make one integer, so "6" and "25" give 625.
    for (const std::string_view digits : {wholeDigits, fractionDigits}) {
        for (const char digit : digits) {
            exact = exact && MultipliesWithin(numerator, 10, numerator) &&
                    !__builtin_add_overflow(numerator, std::uint64_t(digit - '0'), &numerator);
        }
    }
    // The denominator is 10 to the number of fraction digits, so "6.25" is 625/100, not reduced;
    // about nineteen or more digits overflow and leave Exact false.
    for (std::size_t i = 0; exact && i < fractionDigits.size(); ++i)
        exact = MultipliesWithin(denominator, 10, denominator);
    if (exact) {
        number.Numerator = numerator;
        number.Denominator = denominator;
        number.Exact = true;
    }
    return number;
}

WrittenNumber VulgarNumber(std::size_t index) {
    constexpr std::uint64_t kEighths = 8;
    const double value = kVulgarFractions[index].Value;
    // Each table value is a whole number of eighths, so the product is exact; for example, 0.375 *
    // 8 is 3, giving 3/8. index is not checked against the table.
    return {value, static_cast<std::uint64_t>(value * kEighths), kEighths, true};
}

WrittenNumber WholeAndFraction(const WrittenNumber& whole, const WrittenNumber& fraction) {
    WrittenNumber sum{whole.Value + fraction.Value};
    std::uint64_t scaled = 0;
    std::uint64_t part = 0;
    // a/b + c/d is worked out as (a*d + c*b) / (b*d); for example, 6/1 + 1/2 gives (12 + 1) / 2 =
    // 13/2.
    sum.Exact = whole.Exact && fraction.Exact &&
                MultipliesWithin(whole.Numerator, fraction.Denominator, scaled) &&
                MultipliesWithin(fraction.Numerator, whole.Denominator, part) &&
                MultipliesWithin(whole.Denominator, fraction.Denominator, sum.Denominator) &&
                !__builtin_add_overflow(scaled, part, &sum.Numerator);
    // Puts back 0/1 so that no half-computed product is left in a number marked not exact.
    if (!sum.Exact) {
        sum.Numerator = 0;
        sum.Denominator = 1;
    }
    return sum;
}

double MetricInches(const WrittenNumber& number, MetricUnit unit) {
    const std::uint64_t tenths = TenthsOfMillimetre(unit);
    if (number.Exact) {
        // Numerator * tenths / (Denominator * 254), reduced before and after.
        std::uint64_t top = number.Numerator;
        std::uint64_t bottom = number.Denominator;
        // Reducing first keeps the products below small; for example, 1676.4 mm is 16764/10, which
        // reduces to 8382/5.
        const std::uint64_t common = std::gcd(top, bottom);
        if (common > 1) {
            top /= common;
            bottom /= common;
        }
        if (MultipliesWithin(top, tenths, top) &&
            MultipliesWithin(bottom, kTenthsPerInch, bottom)) {
            // Continuing the example, 8382*10 over 5*254 is 83820/1270, which reduces to 66/1, an
            // exact 66 inches.
            const std::uint64_t reduced = std::gcd(top, bottom);
            if (reduced > 1) {
                top /= reduced;
                bottom /= reduced;
            }
            // Both fit a double's mantissa, so both conversions are exact and the division rounds
            // only once.
            if (top <= kLargestExactWhole && bottom <= kLargestExactWhole)
                return static_cast<double>(top) / static_cast<double>(bottom);
        }
    }
    // Reached when the number is not exact or a product overflows; the double is scaled and may
    // differ from the exact quotient in its last bit.
    return number.Value * static_cast<double>(tenths) / static_cast<double>(kTenthsPerInch);
}

} // namespace lengthedit
