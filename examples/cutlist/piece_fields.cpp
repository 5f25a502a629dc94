/*
 * Reads one text field of a piece, a size or a quantity, into an optional and returns why it is
 * refused; an empty field refuses nothing and leaves the optional untouched.
 */
#include "piece_fields.h"

#include "cut_list_file.h"
#include "piece_size.h"

#include "lengthedit/written/written_length.h"

#include <algorithm>
#include <charconv>

namespace cutlist {

std::optional<std::string> ReadSizeField(const std::string& field, std::string_view what,
                                         std::string_view unreadPrefix, std::int32_t roundTo,
                                         char decimalSeparator, std::optional<double>& size) {
    if (field.empty())
        return std::nullopt;
    // size is written before the size check: empty when the text does not read, the rounded value
    // when SizeRefusal turns it down.
    size = lengthedit::ReadWrittenLength(field, roundTo, decimalSeparator);
    if (!size)
        return std::string(unreadPrefix) + "\"" + field + "\" does not read as a length";
    return SizeRefusal(what, *size, roundTo);
}

std::optional<std::string> ReadQuantityField(const std::string& field, std::string_view prefix,
                                             std::optional<int>& quantity) {
    if (field.empty())
        return std::nullopt;
    int value = 0;
    const char* end = field.data() + field.size();
    // from_chars alone would take a leading minus, so the digits test keeps out "-3"; ec catches
    // digits too many for an int, and "2.5" fails the digits test.
    const bool digits =
        std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto read = std::from_chars(field.data(), end, value);
    if (!digits || read.ec != std::errc() || read.ptr != end || value > kMostPieces)
        return std::string(prefix) + "\"" + field + "\" is not a whole number from 0 to " +
               std::to_string(kMostPieces);
    // quantity is set only once the field has read.
    quantity = value;
    return std::nullopt;
}

} // namespace cutlist
