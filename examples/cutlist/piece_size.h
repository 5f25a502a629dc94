// Which widths and lengths a piece may have. No GUI.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cutlist {

// Nothing when inches is a size a piece can have: more than 0" once rounded
// to 1/roundTo inch (a piece of 0" shows as 0" and cuts nothing), and short
// enough for a cell to write. Else why not, naming the size as what:
// "Width must be more than 0\"", "Length must be less than 10000'".
std::optional<std::string> SizeRefusal(std::string_view what, double inches, std::int32_t roundTo);

} // namespace cutlist
