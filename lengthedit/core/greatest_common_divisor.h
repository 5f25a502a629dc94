// Reducing the fraction of the feet-inch text.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include <cstdint>

namespace lengthedit {

/// The greatest common divisor of a and b, both at least 1. An argument below
/// 1 has no meaningful divisor here; the result is then 1, which is always a
/// safe divisor of both.
LENGTHEDIT_EXPORT std::int32_t GreatestCommonDivisor(std::int32_t a, std::int32_t b);

/// The same for counts of steps that need 64 bits.
LENGTHEDIT_EXPORT std::int64_t GreatestCommonDivisor(std::int64_t a, std::int64_t b);

} // namespace lengthedit
