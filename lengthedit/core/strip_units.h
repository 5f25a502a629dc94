// The cleaner that both length readers apply first.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lengthedit {

/// text without its leading and trailing characters <= ' ' (blanks and
/// control characters); bytes above 127 stay.
LENGTHEDIT_EXPORT std::string_view TrimOuterSpace(std::string_view text);

/// text without outer characters <= ' ', without inner blanks and without the
/// unit words "FT" and "IN" (removed in that order).
LENGTHEDIT_EXPORT std::string StripUnits(std::string_view text);

/// The same, written to out (room for text.size() characters); returns the
/// cleaned size. For readers that must not allocate.
LENGTHEDIT_EXPORT std::size_t StripUnitsInto(std::string_view text, char* out);

} // namespace lengthedit
