// The extended format that the length arithmetic relies on.
#pragma once

#include <limits>

namespace lengthedit {

/// Quotients and products that must be split before rounding to double are
/// formed in the 80-bit extended format.
///@{
static_assert(std::numeric_limits<long double>::digits == 64,
              "the length core needs the 80-bit extended format (64-bit significand)");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "the length core needs the 80-bit extended format (15-bit exponent)");
///@}

} // namespace lengthedit
