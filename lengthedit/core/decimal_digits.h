// The significant digits that the plain decimal text shows.
#pragma once

#include "lengthedit/core/extended_precision.h"

#include <cstdint>

namespace lengthedit {

// A positive finite number as 0.d1...dk * 10^exponent, with 1 <= k <= 15 and
// neither the first nor the last digit zero.
struct DecimalDigits {
    std::uint64_t digits = 0; // d1...dk as an integer
    int count = 0;            // k
    int exponent = 0;
};

// The magnitude rounded to 18 significant digits (exactly, to nearest, ties to
// even), then to 15 with a sixteenth digit of 5 or more rounding up, trailing
// zeros dropped. magnitude must be positive and finite.
DecimalDigits FifteenDigitsOf(long double magnitude);

} // namespace lengthedit
