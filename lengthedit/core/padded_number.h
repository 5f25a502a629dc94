// Writing a whole number right-aligned in a width of characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lengthedit {

// Appends value to out, with a "-" right before the digits when minus is set,
// and spaces in front up to width characters; a wider number is written
// whole. A width of 0 writes just the number.
void AppendPadded(std::string& out, std::int64_t value, std::size_t width, bool minus = false);

} // namespace lengthedit
