#include "lengthedit/core/greatest_common_divisor.h"

#include <algorithm>

namespace lengthedit {

std::int32_t GreatestCommonDivisor(std::int32_t a, std::int32_t b) {
    // The divisor is no larger than either argument, so it fits.
    return static_cast<std::int32_t>(GreatestCommonDivisor(std::int64_t{a}, std::int64_t{b}));
}

std::int64_t GreatestCommonDivisor(std::int64_t a, std::int64_t b) {
    if (a < 1 || b < 1)
        return 1;
    // The fractions of an inch are mostly over a power of two, whose
    // divisors with any number are the powers of two that number has.
    if ((b & (b - 1)) == 0)
        return std::min(a & -a, b);
    // Euclid: a RoundTo of a billion takes a few dozen steps, not a billion.
    while (b != 0) {
        const std::int64_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

} // namespace lengthedit
