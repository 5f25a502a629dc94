// A length written out as people write it in tables and lists, and such a
// text read back onto the rounding grid: what a table cell of lengths shows,
// copies and takes from a paste.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lengthedit {

// The message of a mode that writes no length: "Mode must be 0, 1 or 2".
extern const char* const kModeOutOfRangeMessage;

// DecInch rounded to 1/RoundTo inch (RoundTo at least 1) and written in the
// unit of Mode, in a form that ReadLengthNotation reads back:
// - the feet-inch mode: feet, inches and a fraction in lowest terms, the feet
//   left out when there are none: 5' 6 1/2", 5' 0", 1' 1/2", 6 1/2", 0",
//   -1' 2 1/4";
// - decimal inches (mode 1, and any mode without a display of its own): 66.5";
// - decimal feet (mode 2): 5.541667'.
// Decimals have at most six digits after DecimalSeparator. Nothing for a
// length that the field cannot hold: not finite, or not more than -1000 and
// less than 10000 feet once rounded.
std::optional<std::string> WriteLength(double DecInch, std::int32_t Mode, std::int32_t RoundTo,
                                       char DecimalSeparator);

// The length that the whole of Utf8Text writes (ReadLengthNotation), rounded
// to 1/RoundTo inch as the field rounds a decimal entry; nothing when the text
// is no written length or the rounded length is one the field cannot hold.
std::optional<double> ReadWrittenLength(std::string_view Utf8Text, std::int32_t RoundTo,
                                        char DecimalSeparator);

} // namespace lengthedit
