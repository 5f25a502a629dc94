#include "lengthedit/core/rounding.h"

#include "platform/float_ops.h"

#include <cmath>

namespace lengthedit {
namespace {

// The threshold 0.49999 is held in extended precision a little above the
// decimal; against a double fraction that is the same as "greater than the
// double nearest to 0.49999".
constexpr double kNearestToRoundingThreshold = 0.49999;

// Counts of steps up to here are whole numbers in a double.
constexpr double kExactSteps = 9007199254740992.0; // 2^53

} // namespace

double RoundToIncrement(double value, double increment) {
    if (!std::isfinite(value) || !std::isfinite(increment) || !(increment > 0.0))
        return value;
    const bool negative = value < 0.0;
    // The quotient and its split stay in extended precision: a quotient
    // rounded to double could look whole when it is not.
    const long double quotient =
        std::fabs(static_cast<long double>(value)) / static_cast<long double>(increment);
    const long double whole = std::trunc(quotient);
    const double fraction = static_cast<double>(quotient - whole);
    if (fraction == 0.0)
        return value;
    double steps = static_cast<double>(whole);
    if (fraction > kNearestToRoundingThreshold)
        steps += 1.0;
    const double rounded = steps * increment;
    return negative ? -rounded : rounded;
}

double RoundToSteps(double inches, std::int32_t roundTo) {
    const double increment = IncrementOf(roundTo);
    // 53 bits of the length times at most 11 of roundTo: exact in the
    // 64-bit significand, so a whole product means a whole number of steps.
    if (std::isfinite(inches) && roundTo >= 1 && roundTo < 2048) {
        const long double steps = static_cast<long double>(inches) * roundTo;
        if (steps == std::trunc(steps))
            return inches;
    }
    const double rounded = RoundToIncrement(inches, increment);
    // The steps times an inexact 1/roundTo can land an ulp beside the double
    // nearest the length (2989 times 1/49 is not -61), and that double, once
    // written and read back, rounds to itself too: a length would have two
    // values. The one nearest steps / roundTo is the only one kept.
    if (std::isfinite(rounded) && roundTo >= 1 && roundTo < 2048 &&
        std::fabs(rounded) < kExactSteps / roundTo) {
        const long double steps = std::roundl(static_cast<long double>(rounded) * roundTo);
        const double nearest = static_cast<double>(steps) / static_cast<double>(roundTo);
        return std::copysign(nearest, rounded);
    }
    return rounded;
}

double IncrementOf(std::int32_t roundTo) {
    return platform::CheckedDivide(1.0, static_cast<double>(roundTo));
}

} // namespace lengthedit
