#include "lengthedit/core/longest_decimal_text.h"

#include "lengthedit/core/decimal_text.h"

namespace lengthedit {

std::vector<std::string> LongestDecimalTexts() {
    return {DecimalText(-0.000888888888888888L), DecimalText(-8.88888888888888E-88L)};
}

} // namespace lengthedit
