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

double RoundToIncrement(double Value, double Increment) {
    if (!std::isfinite(Value) || !std::isfinite(Increment) || !(Increment > 0.0))
        return Value;
    const bool negative = Value < 0.0;
    // The quotient and its split stay in extended precision: a quotient
    // rounded to double could look whole when it is not.
    const long double quotient =
        std::fabs(static_cast<long double>(Value)) / static_cast<long double>(Increment);
    const long double whole = std::trunc(quotient);
    const double fraction = static_cast<double>(quotient - whole);
    if (fraction == 0.0)
        return Value;
    double steps = static_cast<double>(whole);
    if (fraction > kNearestToRoundingThreshold)
        steps += 1.0;
    const double rounded = steps * Increment;
    return negative ? -rounded : rounded;
}

double RoundToSteps(double Inches, std::int32_t RoundTo) {
    const double increment = IncrementOf(RoundTo);
    // 53 bits of the length times at most 11 of RoundTo: exact in the
    // 64-bit significand, so a whole product means a whole number of steps.
    if (std::isfinite(Inches) && RoundTo >= 1 && RoundTo < 2048) {
        const long double steps = static_cast<long double>(Inches) * RoundTo;
        if (steps == std::trunc(steps))
            return Inches;
    }
    const double rounded = RoundToIncrement(Inches, increment);
    // The steps times an inexact 1/RoundTo can land an ulp beside the double
    // nearest the length (2989 times 1/49 is not -61), and that double, once
    // written and read back, rounds to itself too: a length would have two
    // values. The one nearest steps / RoundTo is the only one kept.
    if (std::isfinite(rounded) && RoundTo >= 1 && RoundTo < 2048 &&
        std::fabs(rounded) < kExactSteps / RoundTo) {
        const long double steps = std::roundl(static_cast<long double>(rounded) * RoundTo);
        const double nearest = static_cast<double>(steps) / static_cast<double>(RoundTo);
        return std::copysign(nearest, rounded);
    }
    return rounded;
}

double IncrementOf(std::int32_t RoundTo) {
    return platform::CheckedDivide(1.0, static_cast<double>(RoundTo));
}

} // namespace lengthedit
