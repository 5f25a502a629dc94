#include "lengthedit/core/feet_inch_format.h"

#include "lengthedit/core/decimal_text.h"
#include "lengthedit/core/feet_inch_parts.h"
#include "lengthedit/core/field_limits.h"

#include <cmath>

namespace lengthedit {
namespace {

// The threshold 0.499999 is held in extended precision a little below the
// nearest double; against a double fraction that is the same as "at least the
// double nearest to 0.499999".
constexpr double kNearestToFractionThreshold = 0.499999;

// 12 * 2^31 inches: from here on the whole feet leave the 32-bit range.
constexpr double kFeetLimitInches = 12.0 * 2147483648.0;

// The parts FormatFeetAndInches shows for decInch, |decInch| below
// kFeetLimitInches.
FeetInchParts RoundedFeetInchParts(double decInch, std::int32_t roundTo) {
    // Below 1 there is no fraction to show; whole inches are the safe choice.
    const std::int32_t round_to = roundTo < 1 ? 1 : roundTo;

    const bool negative = decInch < 0.0;
    const double feet_quotient = std::fabs(decInch) / 12.0;
    const double feet_whole = std::trunc(feet_quotient);
    const double feet_fraction = feet_quotient - feet_whole;
    // Exact in extended precision; split before anything is rounded.
    const long double inch_product = static_cast<long double>(feet_fraction) * 12.0L;
    const long double inch_whole = std::trunc(inch_product);
    const double inch_fraction = static_cast<double>(inch_product - inch_whole);
    const double steps = static_cast<double>(round_to) * inch_fraction;
    const double steps_whole = std::trunc(steps);
    const double step_fraction = steps - steps_whole;

    // 64-bit: a carry can take the feet just past the 32-bit range.
    std::int64_t feet = static_cast<std::int64_t>(feet_whole);
    std::int64_t inches = static_cast<std::int64_t>(inch_whole);
    std::int64_t numerator = static_cast<std::int64_t>(steps_whole);
    if (step_fraction >= kNearestToFractionThreshold)
        ++numerator;
    if (numerator == round_to) {
        numerator = 0;
        ++inches;
    }
    if (inches == kInchesPerFoot) {
        inches = 0;
        ++feet;
    }
    return ReducedFeetInchParts(negative, feet, inches, numerator, round_to);
}

} // namespace

std::string FormatFeetAndInches(double decInch, std::int32_t roundTo, bool inpLorvan,
                                char decimalSeparator) {
    if (!inpLorvan || !(std::fabs(decInch) < kFeetLimitInches))
        return DecimalText(decInch, decimalSeparator);
    return FeetInchTemplateText(RoundedFeetInchParts(decInch, roundTo));
}

std::string FormatInchesAndFraction(double decInch, std::int32_t roundTo, char decimalSeparator) {
    if (!(std::fabs(decInch) < kFeetLimitInches))
        return DecimalText(decInch, decimalSeparator);
    return InchFractionTemplateText(RoundedFeetInchParts(decInch, roundTo));
}

} // namespace lengthedit
