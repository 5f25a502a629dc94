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

std::uint64_t TenthsOfMillimetre(MetricUnit Unit) {
    switch (Unit) {
    case MetricUnit::Millimetre:
        return 10;
    case MetricUnit::Centimetre:
        return 100;
    case MetricUnit::Metre:
        return 10000;
    }
    return 10;
}

bool MultipliesWithin(std::uint64_t a, std::uint64_t b, std::uint64_t& product) {
    return !__builtin_mul_overflow(a, b, &product);
}

} // namespace

std::optional<MetricUnit> MetricUnitOf(std::string_view Word) {
    if (Word == "mm" || Word == "MM")
        return MetricUnit::Millimetre;
    if (Word == "cm" || Word == "CM")
        return MetricUnit::Centimetre;
    if (Word == "m" || Word == "M")
        return MetricUnit::Metre;
    return std::nullopt;
}

WrittenNumber ReadWrittenDecimal(std::string_view WholeDigits, std::string_view FractionDigits) {
    // The digits with a point between them, for the nearest double.
    // Not a number when there are too many digits for the buffer or for a
    // double, so that whatever is worked out from it is refused.
    char text[512];
    WrittenNumber number{std::numeric_limits<double>::quiet_NaN()};
    const std::size_t length = WholeDigits.size() + 1 + FractionDigits.size();
    if (length <= sizeof text) {
        WholeDigits.copy(text, WholeDigits.size());
        text[WholeDigits.size()] = '.';
        FractionDigits.copy(text + WholeDigits.size() + 1, FractionDigits.size());
        double value = 0.0;
        if (std::from_chars(text, text + length, value).ec == std::errc())
            number.Value = value;
    }
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;
    bool exact = true;
    for (const std::string_view digits : {WholeDigits, FractionDigits}) {
        for (const char digit : digits) {
            exact = exact && MultipliesWithin(numerator, 10, numerator) &&
                    !__builtin_add_overflow(numerator, std::uint64_t(digit - '0'), &numerator);
        }
    }
    for (std::size_t i = 0; exact && i < FractionDigits.size(); ++i)
        exact = MultipliesWithin(denominator, 10, denominator);
    if (exact) {
        number.Numerator = numerator;
        number.Denominator = denominator;
        number.Exact = true;
    }
    return number;
}

WrittenNumber VulgarNumber(std::size_t Index) {
    constexpr std::uint64_t kEighths = 8;
    const double value = kVulgarFractions[Index].Value;
    return {value, static_cast<std::uint64_t>(value * kEighths), kEighths, true};
}

WrittenNumber WholeAndFraction(const WrittenNumber& Whole, const WrittenNumber& Fraction) {
    WrittenNumber sum{Whole.Value + Fraction.Value};
    std::uint64_t scaled = 0;
    std::uint64_t part = 0;
    sum.Exact = Whole.Exact && Fraction.Exact &&
                MultipliesWithin(Whole.Numerator, Fraction.Denominator, scaled) &&
                MultipliesWithin(Fraction.Numerator, Whole.Denominator, part) &&
                MultipliesWithin(Whole.Denominator, Fraction.Denominator, sum.Denominator) &&
                !__builtin_add_overflow(scaled, part, &sum.Numerator);
    if (!sum.Exact) {
        sum.Numerator = 0;
        sum.Denominator = 1;
    }
    return sum;
}

double MetricInches(const WrittenNumber& Number, MetricUnit Unit) {
    const std::uint64_t tenths = TenthsOfMillimetre(Unit);
    if (Number.Exact) {
        // Numerator * tenths / (Denominator * 254), reduced before and after.
        std::uint64_t top = Number.Numerator;
        std::uint64_t bottom = Number.Denominator;
        const std::uint64_t common = std::gcd(top, bottom);
        if (common > 1) {
            top /= common;
            bottom /= common;
        }
        if (MultipliesWithin(top, tenths, top) &&
            MultipliesWithin(bottom, kTenthsPerInch, bottom)) {
            const std::uint64_t reduced = std::gcd(top, bottom);
            if (reduced > 1) {
                top /= reduced;
                bottom /= reduced;
            }
            if (top <= kLargestExactWhole && bottom <= kLargestExactWhole)
                return static_cast<double>(top) / static_cast<double>(bottom);
        }
    }
    return Number.Value * static_cast<double>(tenths) / static_cast<double>(kTenthsPerInch);
}

} // namespace lengthedit
