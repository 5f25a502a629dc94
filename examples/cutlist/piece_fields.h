// The fields of a piece as text holds them, in a file or in pasted rows:
// a width or length written as a cell writes it, a quantity in digits. An
// empty field holds nothing. No GUI.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cutlist {

// Reads a width or length (`what` is "Width" or "Length") into size, rounded
// to 1/roundTo inch. Why it is refused, as a sentence without its full stop:
// `unreadPrefix` then "\"5 x\" does not read as a length", or the reason a
// piece cannot have that size. Nothing when it reads, or the field is empty.
std::optional<std::string> ReadSizeField(const std::string& field, std::string_view what,
                                         std::string_view unreadPrefix, std::int32_t roundTo,
                                         char decimalSeparator, std::optional<double>& size);

// Reads a quantity, a whole number from 0 to kMostPieces in plain digits.
// Why it is refused: `prefix` then "\"2.5\" is not a whole number from 0 to
// 9999"; nothing when it reads, or the field is empty.
std::optional<std::string> ReadQuantityField(const std::string& field, std::string_view prefix,
                                             std::optional<int>& quantity);

} // namespace cutlist
