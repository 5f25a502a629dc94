// The room a decimal display must leave for any number it may be given.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include <string>
#include <vector>

namespace lengthedit {

/// The longest texts DecimalText gives to numbers from 1E-99 to below 1E99 in
/// magnitude, one of each form, sign included: 15 digits after "-0.000", and
/// 15 digits with a point and a two-digit negative exponent. Their digits are
/// all 8, with decimalSeparator for the point; a caller measuring them in a font takes its widest
/// digit instead.
LENGTHEDIT_EXPORT std::vector<std::string> LongestDecimalTexts(char decimalSeparator);

} // namespace lengthedit
