#include "lengthedit/regional_decimal.h"

#include "platform/regional_settings.h"

namespace lengthedit {

std::string DecimalText(long double Value) {
    return DecimalText(Value, platform::DecimalSeparator());
}

double ParseDecimal(std::string_view Text) {
    return ParseDecimal(Text, platform::DecimalSeparator());
}

std::string FormatFeetAndInches(double DecInch, std::int32_t RoundTo, bool InpLorvan) {
    return FormatFeetAndInches(DecInch, RoundTo, InpLorvan, platform::DecimalSeparator());
}

std::vector<std::string> LongestDecimalTexts() {
    return LongestDecimalTexts(platform::DecimalSeparator());
}

} // namespace lengthedit
