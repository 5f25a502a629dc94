/*
 * Right-aligns a 64-bit value in width characters, with an optional "-" just before the digits,
 * and never cuts it.
 */
#include "lengthedit/core/padded_number.h"

#include <charconv>

namespace lengthedit {

void AppendPadded(std::string& out, std::int64_t value, std::size_t width, bool minus) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // The width counts the "-", so 5 in width 4 with minus gives "  -5".
    const std::size_t size = static_cast<std::size_t>(end - digits) + (minus ? 1 : 0);
    if (size < width)
        out.append(width - size, ' ');
    if (minus)
        out += '-';
    out.append(digits, end);
}

} // namespace lengthedit
