// Deleting every occurrence of a pattern from a text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lengthedit {

// text with every occurrence of pattern deleted, searching again from the
// start after each deletion (so "FFTT" less "FT" is empty). An empty pattern
// deletes nothing.
std::string RemoveAll(std::string_view text, std::string_view pattern);

// The same on text[0, size) in place; returns the new size.
std::size_t RemoveAllInPlace(char* text, std::size_t size, std::string_view pattern);

} // namespace lengthedit
