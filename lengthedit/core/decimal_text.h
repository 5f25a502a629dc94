// The plain decimal text of a number, used by every decimal display.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "lengthedit/core/extended_precision.h"

#include <string>

namespace lengthedit {

/// 15 significant digits (from 18 rounded to nearest, then half up), trailing
/// zeros dropped; positional from 0.0001 to below 1E15, otherwise exponent form
/// such as "1.5E20" or "1E-5"; "NAN", "INF", "-INF"; "0" for either zero.
/// decimalSeparator in place of the point; no thousands separators.
LENGTHEDIT_EXPORT std::string DecimalText(long double value, char decimalSeparator);

} // namespace lengthedit
