// The bounds an embedder sets on a field or a table cell (Minimum and
// Maximum, in inches), on top of the field's own limits.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "lengthedit/core/field_format.h"
#include "lengthedit/core/field_limits.h"
#include "lengthedit/core/refusal.h"

#include <optional>
#include <string>

namespace lengthedit {

// The messages of a bound that is not a number.
extern const char* const kMinimumNotANumberMessage;
extern const char* const kMaximumNotANumberMessage;

// Both bounds take a length equal to them. The defaults are the field's own
// limits, -1000 and 10000 feet, which it never holds: a length must lie
// strictly between them, so at the defaults the display alone decides. A
// bound beyond the field's limits (an infinity included) bounds nothing.
struct LengthLimits {
    double Minimum = -static_cast<double>(kInchesAtTheBottom);
    double Maximum = static_cast<double>(kInchesAtTheTop);
};

// Limits with Minimum changed; a Maximum below it moves up to it, as a spin
// box moves it. Refused for a Minimum that is not a number.
LENGTHEDIT_EXPORT Result<LengthLimits> WithMinimum(const LengthLimits& Limits, double Minimum);
// Limits with Maximum changed; a Minimum above it moves down to it.
LENGTHEDIT_EXPORT Result<LengthLimits> WithMaximum(const LengthLimits& Limits, double Maximum);

// The writers of a field's or a table's bounds: Limits becomes WithMinimum
// (WithMaximum) of itself, or stays as it is when that is refused, and
// ELorvanError is thrown with the refusal's message.
LENGTHEDIT_EXPORT void SetMinimum(LengthLimits& Limits, double Minimum);
LENGTHEDIT_EXPORT void SetMaximum(LengthLimits& Limits, double Maximum);

// The message of why a field in Format bounded by Limits cannot hold Inches
// (as the field holds it, on its grid or a typed finer fraction): not finite,
// beyond what the display shows, or outside Minimum and Maximum. The bound
// is named as the field writes lengths in its mode (WriteLength, with the
// format's DecimalSeparator): "The length must be at least 1/16".", "The
// length must be at most 8' 0".". A bound off the 1/RoundTo grid is named by
// the grid length just inside it. Nothing when the field can hold Inches.
LENGTHEDIT_EXPORT std::optional<std::string>
LimitsRefusal(double Inches, const LengthLimits& Limits, const FieldFormat& Format);

// The same with the bound written with DecimalSeparator in place of the
// format's, for callers that hold the separator apart from the format.
LENGTHEDIT_EXPORT std::optional<std::string> LimitsRefusal(double Inches,
                                                           const LengthLimits& Limits,
                                                           const FieldFormat& Format,
                                                           char DecimalSeparator);

} // namespace lengthedit
