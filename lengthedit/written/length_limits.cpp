#include "lengthedit/written/length_limits.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/written/written_length.h"

#include <algorithm>
#include <cmath>

namespace lengthedit {

const char* const kMinimumNotANumberMessage = "Minimum must be a number";
const char* const kMaximumNotANumberMessage = "Maximum must be a number";

namespace {

// Two lengths closer than this are one: a third of an inch has no exact
// double, and the bound and the held length may have reached it by different
// arithmetic. Lengths the field tells apart lie at least 1/9801 inch apart.
constexpr double kSameLength = 1e-6;

// Feet and inches wherever the field shows a fraction.
std::int32_t WrittenMode(const FieldFormat& format) {
    if (format.Mode == kFeetInchMode && format.InpLorvan)
        return kFeetInchMode;
    if (ShowsDecimalFeet(format))
        return kDecimalFeetMode;
    return kDecimalInchMode;
}

// The bound as the field writes it: on the grid when it lies on it, else the
// grid length just inside it; in full where the field writes no such length.
std::string WrittenBound(double bound, bool lower, const FieldFormat& format) {
    const std::int32_t roundTo = std::max<std::int32_t>(format.RoundTo, 1);
    const double steps = bound * roundTo;
    const double nearest = std::round(steps);
    const double onGrid = std::fabs(steps - nearest) <= kSameLength * roundTo ? nearest
                          : lower                                             ? std::ceil(steps)
                                                                              : std::floor(steps);
    const std::optional<std::string> text = WriteLength(
        onGrid / roundTo, WrittenMode(format), roundTo, format.DecimalSeparator, format.ShowFeet);
    return text ? *text : FullLengthText(bound, format.DecimalSeparator);
}

} // namespace

Result<LengthLimits> WithMinimum(const LengthLimits& limits, double minimum) {
    if (std::isnan(minimum))
        return Refusal{kMinimumNotANumberMessage};
    return LengthLimits{minimum, std::max(limits.Maximum, minimum)};
}

Result<LengthLimits> WithMaximum(const LengthLimits& limits, double maximum) {
    if (std::isnan(maximum))
        return Refusal{kMaximumNotANumberMessage};
    return LengthLimits{std::min(limits.Minimum, maximum), maximum};
}

void SetMinimum(LengthLimits& bounds, double minimum) {
    const Result<LengthLimits> limits = WithMinimum(bounds, minimum);
    if (!limits)
        throw ELorvanError(limits.RefusalMessage());
    bounds = *limits;
}

void SetMaximum(LengthLimits& bounds, double maximum) {
    const Result<LengthLimits> limits = WithMaximum(bounds, maximum);
    if (!limits)
        throw ELorvanError(limits.RefusalMessage());
    bounds = *limits;
}

std::optional<std::string> LimitsRefusal(double inches, const LengthLimits& limits,
                                         const FieldFormat& format) {
    if (std::optional<std::string> refusal = DisplayRefusal(inches, format.RoundTo))
        return refusal;
    if (inches < limits.Minimum - kSameLength)
        return "The length must be at least " + WrittenBound(limits.Minimum, true, format) + ".";
    if (inches > limits.Maximum + kSameLength)
        return "The length must be at most " + WrittenBound(limits.Maximum, false, format) + ".";
    return std::nullopt;
}

std::optional<std::string> LimitsRefusal(double inches, const LengthLimits& limits,
                                         const FieldFormat& format, char decimalSeparator) {
    FieldFormat written = format;
    written.DecimalSeparator = decimalSeparator;
    return LimitsRefusal(inches, limits, written);
}

} // namespace lengthedit
