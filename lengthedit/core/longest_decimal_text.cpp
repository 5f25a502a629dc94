/*
 * Builds the two negative sample numbers whose DecimalText forms are the widest, each written with
 * the separator given.
 */
#include "lengthedit/core/longest_decimal_text.h"

#include "lengthedit/core/decimal_text.h"

namespace lengthedit {

std::vector<std::string> LongestDecimalTexts(char decimalSeparator) {
    return {DecimalText(-0.000888888888888888L, decimalSeparator),
            DecimalText(-8.88888888888888E-88L, decimalSeparator)};
}

} // namespace lengthedit
