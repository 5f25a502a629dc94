#include "lengthedit/core/display_modes.h"

namespace lengthedit {

std::string DecimalMask(const char* unit, char decimalSeparator) {
    std::string mask = "#999999";
    // A separator that means something to the mask language is escaped.
    if (decimalSeparator == '\\' || decimalSeparator == ';')
        mask += '\\';
    mask += decimalSeparator;
    mask += "999999 ";
    mask += unit;
    mask += ";1; ";
    return mask;
}

} // namespace lengthedit
