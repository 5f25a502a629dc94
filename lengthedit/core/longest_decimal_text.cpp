#include "lengthedit/core/longest_decimal_text.h"

#include "lengthedit/core/decimal_text.h"

namespace lengthedit {

std::vector<std::string> LongestDecimalTexts(char DecimalSeparator) {
    return {DecimalText(-0.000888888888888888L, DecimalSeparator),
            DecimalText(-8.88888888888888E-88L, DecimalSeparator)};
}

} // namespace lengthedit
