#include "lengthedit/core/padded_number.h"

#include <charconv>

namespace lengthedit {

void AppendPadded(std::string& Out, std::int64_t Value, std::size_t Width, bool Minus) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, Value).ptr;
    const std::size_t size = static_cast<std::size_t>(end - digits) + (Minus ? 1 : 0);
    if (size < Width)
        Out.append(Width - size, ' ');
    if (Minus)
        Out += '-';
    Out.append(digits, end);
}

} // namespace lengthedit
