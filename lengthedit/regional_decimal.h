// The core's decimal writers and reader with the user's decimal separator,
// for programs that show or read a decimal as the user writes it (the demo,
// the cut list) without a field's format at hand. The layers under the
// control never read the user's separator: a field's format carries it.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "lengthedit/core/decimal_parse.h"
#include "lengthedit/core/decimal_text.h"
#include "lengthedit/core/feet_inch_format.h"
#include "lengthedit/core/longest_decimal_text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lengthedit {

/// DecimalText with platform::DecimalSeparator().
LENGTHEDIT_EXPORT std::string DecimalText(long double value);

/// ParseDecimal with platform::DecimalSeparator(): throws platform::EConvertError
/// for a text that is no number, platform::EOverflow beyond the largest double.
LENGTHEDIT_EXPORT double ParseDecimal(std::string_view text);

/// FormatFeetAndInches with platform::DecimalSeparator().
LENGTHEDIT_EXPORT std::string FormatFeetAndInches(double decInch, std::int32_t roundTo,
                                                  bool inpLorvan);

/// LongestDecimalTexts with platform::DecimalSeparator().
LENGTHEDIT_EXPORT std::vector<std::string> LongestDecimalTexts();

} // namespace lengthedit
