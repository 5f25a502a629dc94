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
std::int32_t WrittenMode(const FieldFormat& Format) {
    if (Format.Mode == kFeetInchMode && Format.InpLorvan)
        return kFeetInchMode;
    if (ShowsDecimalFeet(Format))
        return kDecimalFeetMode;
    return kDecimalInchMode;
}

// The bound as the field writes it: on the grid when it lies on it, else the
// grid length just inside it; in full where the field writes no such length.
std::string WrittenBound(double Bound, bool Lower, const FieldFormat& Format) {
    const std::int32_t roundTo = std::max<std::int32_t>(Format.RoundTo, 1);
    const double steps = Bound * roundTo;
    const double nearest = std::round(steps);
    const double onGrid = std::fabs(steps - nearest) <= kSameLength * roundTo ? nearest
                          : Lower                                             ? std::ceil(steps)
                                                                              : std::floor(steps);
    const std::optional<std::string> text = WriteLength(
        onGrid / roundTo, WrittenMode(Format), roundTo, Format.DecimalSeparator, Format.ShowFeet);
    return text ? *text : FullLengthText(Bound, Format.DecimalSeparator);
}

} // namespace

Result<LengthLimits> WithMinimum(const LengthLimits& Limits, double Minimum) {
    if (std::isnan(Minimum))
        return Refusal{kMinimumNotANumberMessage};
    return LengthLimits{Minimum, std::max(Limits.Maximum, Minimum)};
}

Result<LengthLimits> WithMaximum(const LengthLimits& Limits, double Maximum) {
    if (std::isnan(Maximum))
        return Refusal{kMaximumNotANumberMessage};
    return LengthLimits{std::min(Limits.Minimum, Maximum), Maximum};
}

void SetMinimum(LengthLimits& Limits, double Minimum) {
    const Result<LengthLimits> limits = WithMinimum(Limits, Minimum);
    if (!limits)
        throw ELorvanError(limits.RefusalMessage());
    Limits = *limits;
}

void SetMaximum(LengthLimits& Limits, double Maximum) {
    const Result<LengthLimits> limits = WithMaximum(Limits, Maximum);
    if (!limits)
        throw ELorvanError(limits.RefusalMessage());
    Limits = *limits;
}

std::optional<std::string> LimitsRefusal(double Inches, const LengthLimits& Limits,
                                         const FieldFormat& Format) {
    if (std::optional<std::string> refusal = DisplayRefusal(Inches, Format.RoundTo))
        return refusal;
    if (Inches < Limits.Minimum - kSameLength)
        return "The length must be at least " + WrittenBound(Limits.Minimum, true, Format) + ".";
    if (Inches > Limits.Maximum + kSameLength)
        return "The length must be at most " + WrittenBound(Limits.Maximum, false, Format) + ".";
    return std::nullopt;
}

std::optional<std::string> LimitsRefusal(double Inches, const LengthLimits& Limits,
                                         const FieldFormat& Format, char DecimalSeparator) {
    FieldFormat written = Format;
    written.DecimalSeparator = DecimalSeparator;
    return LimitsRefusal(Inches, Limits, written);
}

} // namespace lengthedit
