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

/// The messages of a bound that is not a number.
///@{
extern const char* const kMinimumNotANumberMessage;
extern const char* const kMaximumNotANumberMessage;
///@}

/// Both bounds take a length equal to them. The defaults are the field's own
/// limits, -1000 and 10000 feet, which it never holds: a length must lie
/// strictly between them, so at the defaults the display alone decides. A
/// bound beyond the field's limits (an infinity included) bounds nothing.
struct LengthLimits {
    double Minimum = -static_cast<double>(kInchesAtTheBottom); ///< in inches
    double Maximum = static_cast<double>(kInchesAtTheTop);     ///< in inches
};

/// A copy of limits with minimum changed; a Maximum below it moves up to it, as a
/// spin box moves it. Refused for a minimum that is not a number.
LENGTHEDIT_EXPORT Result<LengthLimits> WithMinimum(const LengthLimits& limits, double minimum);
/// A copy of limits with maximum changed; a Minimum above it moves down to it.
LENGTHEDIT_EXPORT Result<LengthLimits> WithMaximum(const LengthLimits& limits, double maximum);

/// The writers of a field's or a table's bounds: bounds becomes WithMinimum
/// (WithMaximum) of itself, or stays as it is when that is refused, and
/// ELorvanError is thrown with the refusal's message.
///@{
LENGTHEDIT_EXPORT void SetMinimum(LengthLimits& bounds, double minimum);
LENGTHEDIT_EXPORT void SetMaximum(LengthLimits& bounds, double maximum);
///@}

/// The message of why a field in format bounded by limits cannot hold inches
/// (as the field holds it, on its grid or a typed finer fraction): not finite,
/// beyond what the display shows, or outside Minimum and Maximum. The bound
/// is named as the field writes lengths in its mode (WriteLength, with the
/// format's DecimalSeparator): "The length must be at least 1/16".", "The
/// length must be at most 8' 0".". A bound off the 1/RoundTo grid is named by
/// the grid length just inside it. Nothing when the field can hold inches.
LENGTHEDIT_EXPORT std::optional<std::string>
LimitsRefusal(double inches, const LengthLimits& limits, const FieldFormat& format);

/// The same with the bound written with decimalSeparator in place of the
/// format's, for callers that hold the separator apart from the format.
LENGTHEDIT_EXPORT std::optional<std::string> LimitsRefusal(double inches,
                                                           const LengthLimits& limits,
                                                           const FieldFormat& format,
                                                           char decimalSeparator);

} // namespace lengthedit
