// Deleting every occurrence of a pattern from a text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lengthedit {

// Text with every occurrence of Pattern deleted, searching again from the
// start after each deletion (so "FFTT" less "FT" is empty). An empty Pattern
// deletes nothing.
std::string RemoveAll(std::string_view Text, std::string_view Pattern);

// The same on text[0, size) in place; returns the new size.
std::size_t RemoveAllInPlace(char* text, std::size_t size, std::string_view Pattern);

} // namespace lengthedit
