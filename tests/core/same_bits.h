// Bit-for-bit comparison of doubles, signs of zero included.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>

namespace coretest {

// %a writes the exact binary value, so a failure shows two neighbouring doubles apart where
// decimal output could round them alike.
inline std::string Hex(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// Compares bit patterns, so 0.0 and -0.0 differ, unlike ==.
inline testing::AssertionResult SameBits(double expected, double actual) {
    if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected " << Hex(expected) << ", got " << Hex(actual);
}

} // namespace coretest
