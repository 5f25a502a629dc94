// Reading the 15-character feet-inch text.
#pragma once

#include "lengthedit/core/length.h"
#include "lengthedit/core/lorvan_error.h"

#include <cstdint>
#include <string_view>

namespace lengthedit {

// Reads the feet-inch text: feet in positions 1-4, inches in 8-9, the
// numerator in 11-12 and the denominator in 14-15. Throws ELorvanError with
// the message of the first rule broken; never returns a partial result.
Length ParseFeetAndInches(std::string_view Text, std::int32_t RoundTo);

} // namespace lengthedit
