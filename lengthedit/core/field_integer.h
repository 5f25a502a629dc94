// Reading one field of the feet-inch text as an integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lengthedit {

// The value of field when the whole of it is a number: an optional sign and
// decimal digits, or "$", "x", "X", "0x", "0X" and hex digits (no sign before
// a hex prefix). Anything else, and a value outside the signed 32-bit range,
// is no number.
std::optional<std::int32_t> ParseFieldInteger(std::string_view field);

// ParseFieldInteger, with 0 for a field that is no number. Never fails.
std::int32_t ReadFieldInteger(std::string_view field);

} // namespace lengthedit
