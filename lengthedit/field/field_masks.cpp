#include "lengthedit/field/field_masks.h"

#include "platform/mask/mask_language.h"

namespace lengthedit {

std::string DecimalMask(const char* unit, char decimalSeparator) {
    std::string mask = "#999999";
    // Whatever the separator, it stays a literal of the mask.
    mask += platform::mask::LiteralMaskText(decimalSeparator);
    mask += "999999 ";
    mask += unit;
    mask += ";1; ";
    return mask;
}

} // namespace lengthedit
