// Writing a whole number right-aligned in a width of characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lengthedit {

// Appends Value to Out, with a "-" right before the digits when Minus is set,
// and spaces in front up to Width characters; a wider number is written
// whole. A Width of 0 writes just the number.
void AppendPadded(std::string& Out, std::int64_t Value, std::size_t Width, bool Minus = false);

} // namespace lengthedit
