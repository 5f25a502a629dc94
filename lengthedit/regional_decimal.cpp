/*
 * Each function forwards its arguments to the core overload of the same name, adding the separator
 * that platform::DecimalSeparator() returns at the moment of the call, so a change of the user's
 * regional settings shows in the next call.
 */
#include "lengthedit/regional_decimal.h"

#include "platform/regional_settings.h"

namespace lengthedit {

std::string DecimalText(long double value) {
    return DecimalText(value, platform::DecimalSeparator());
}

double ParseDecimal(std::string_view text) {
    return ParseDecimal(text, platform::DecimalSeparator());
}

std::string FormatFeetAndInches(double decInch, std::int32_t roundTo, bool inpLorvan) {
    return FormatFeetAndInches(decInch, roundTo, inpLorvan, platform::DecimalSeparator());
}

std::vector<std::string> LongestDecimalTexts() {
    return LongestDecimalTexts(platform::DecimalSeparator());
}

} // namespace lengthedit
