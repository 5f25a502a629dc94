/*
 * Builds the fixed inputs the core benchmarks share and the feet-inch workload they time.
 * SweepLengths draws 1024 lengths from a walk seeded with 1, so every call returns the same values
 * in the same order. DisplayValues turns each length into four values, and CleanedTexts turns
 * those into display text. FeetInchSweep formats each length as feet-inch text and parses it back.
 */
#include "bench_values.h"

#include "lengthedit/core/length_core.h"
#include "platform/regional_settings.h"

#include <cstdint>

namespace lengthedit::bench {
namespace {

constexpr std::size_t kCount = 1024;
// Multiples of 1/32 inch below 10000 feet, and below 1000 feet for negative
// lengths, whose sign takes one of the four places of the feet.
constexpr std::uint64_t kSteps = 10000ULL * 12 * kSweepRoundTo;
constexpr std::uint64_t kNegativeSteps = 1000ULL * 12 * kSweepRoundTo;

// A fixed pseudo-random walk, so every run sees the same values.
std::uint64_t Next(std::uint64_t& state) {
    // Multiply-and-add with unsigned wrap-around modulo 2^64; the shift keeps the top 31 bits, so
    // results stay far above both step counts used as moduli.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state >> 33;
}

} // namespace

std::vector<double> SweepLengths() {
    std::vector<double> lengths;
    lengths.reserve(kCount);
    std::uint64_t state = 1;
    for (std::size_t i = 0; i < kCount; ++i) {
        // i = 3, 7, 11, ... gives 256 negative lengths out of 1024, drawn from the smaller range.
        const bool negative = i % 4 == 3;
        const std::uint64_t steps = Next(state) % (negative ? kNegativeSteps : kSteps);
        // Exact in a double, for example 1777 steps / 32 = 55.53125 in.
        const double inches = static_cast<double>(steps) / kSweepRoundTo;
        lengths.push_back(negative ? -inches : inches);
    }
    return lengths;
}

std::vector<long double> DisplayValues() {
    const std::vector<double> lengths = SweepLengths();
    std::vector<long double> values;
    values.reserve(4 * lengths.size());
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const double width = lengths[i];
        // 7 is odd and the count is a power of two, so every index serves once as a length: i = 0
        // takes 3, i = 200 takes 1403 mod 1024 = 379.
        const double length = lengths[(i * 7 + 3) % lengths.size()];
        const double widthFt = width / 12.0;
        const double lengthFt = length / 12.0;
        values.push_back(width);
        values.push_back(widthFt);
        values.push_back(static_cast<long double>(width) * length);
        values.push_back(static_cast<long double>(widthFt) * lengthFt);
    }
    return values;
}

std::vector<std::string> CleanedTexts() {
    std::vector<std::string> texts;
    for (const long double value : DisplayValues())
        texts.push_back(StripUnits(DecimalText(value, platform::DecimalSeparator())));
    return texts;
}

double FeetInchSweep(const std::vector<double>& lengths) {
    double sum = 0.0;
    for (const double inches : lengths) {
        const std::string text =
            FormatFeetAndInches(inches, kSweepRoundTo, true, platform::DecimalSeparator());
        // Summing DecInch makes the result depend on every parse.
        sum += ParseFeetAndInches(text, kSweepRoundTo).DecInch;
    }
    return sum;
}

} // namespace lengthedit::bench
