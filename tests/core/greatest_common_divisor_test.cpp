/*
 * Tests both widths of GreatestCommonDivisor: a table of chosen pairs for each, the 32-bit one
 * against a count-down search over every pair from 1 to 260, and the 64-bit one against the 32-bit
 * one from -3 to 200. The tables fix that an argument below 1 gives 1, and that INT_MAX and
 * INT64_MAX paired with themselves come back whole.
 */
#include "lengthedit/core/greatest_common_divisor.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

using lengthedit::GreatestCommonDivisor;

struct GcdCase {
    std::int32_t a;
    std::int32_t b;
    std::int32_t expected;
};

void PrintTo(const GcdCase& c, std::ostream* os) {
    *os << c.a << ", " << c.b;
}

class GreatestCommonDivisorTest : public testing::TestWithParam<GcdCase> {};

TEST_P(GreatestCommonDivisorTest, Table) {
    const GcdCase& c = GetParam();
    EXPECT_EQ(GreatestCommonDivisor(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

// 1 << 30 and 3 << 28 are 4·2^28 and 3·2^28; 4 and 3 share no factor, so the divisor is 2^28.
INSTANTIATE_TEST_SUITE_P(Table, GreatestCommonDivisorTest,
                         testing::Values(GcdCase{8, 16, 8}, GcdCase{6, 10, 2}, GcdCase{15, 16, 1},
                                         GcdCase{16, 16, 16}, GcdCase{1, 32, 1}, GcdCase{32, 1, 1},
                                         GcdCase{1000000000, 999999999, 1},
                                         GcdCase{1 << 30, 3 << 28, 1 << 28},
                                         GcdCase{INT_MAX, INT_MAX, INT_MAX}, GcdCase{INT_MAX, 1, 1},
                                         // Below 1 there is no divisor to count down to; 1 is safe.
                                         GcdCase{0, 16, 1}, GcdCase{16, 0, 1}, GcdCase{0, 0, 1},
                                         GcdCase{-4, 8, 1}, GcdCase{INT_MIN, 2, 1},
                                         GcdCase{INT_MIN, INT_MIN, 1}));

// The divisor found by counting down from the smaller argument, as the
// fraction reduction was first described.
std::int32_t GcdByCountingDown(std::int32_t a, std::int32_t b) {
    // Needs both arguments to be at least 1: c starts at the smaller one and stops at the first
    // value that divides both, at worst 1, which divides everything; with a 0 it would take a
    // remainder by zero. For 6 and 10, c tries 6, 5, 4 and 3, then stops at 2.
    std::int32_t c = b <= a ? b : a;
    while (a % c != 0 || b % c != 0)
        --c;
    return c;
}

TEST(GreatestCommonDivisorReference, AgreesWithCountingDown) {
    for (std::int32_t a = 1; a <= 260; ++a)
        for (std::int32_t b = 1; b <= 260; ++b)
            ASSERT_EQ(GreatestCommonDivisor(a, b), GcdByCountingDown(a, b)) << a << ", " << b;
}

// The 64-bit counterpart of GcdCase, for values past the 32-bit range.
struct WideGcdCase {
    std::int64_t a;
    std::int64_t b;
    std::int64_t expected;
};

void PrintTo(const WideGcdCase& c, std::ostream* os) {
    *os << c.a << ", " << c.b;
}

class WideGreatestCommonDivisorTest : public testing::TestWithParam<WideGcdCase> {};

TEST_P(WideGreatestCommonDivisorTest, Table) {
    const WideGcdCase& c = GetParam();
    EXPECT_EQ(GreatestCommonDivisor(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

// Counts of steps past the 32-bit range reduce as the small ones do.
INSTANTIATE_TEST_SUITE_P(Table, WideGreatestCommonDivisorTest,
                         testing::Values(WideGcdCase{std::int64_t{3} << 40, std::int64_t{1} << 41,
                                                     std::int64_t{1} << 40},
                                         WideGcdCase{6000000000, 4000000000, 2000000000},
                                         WideGcdCase{INT64_MAX, INT64_MAX, INT64_MAX},
                                         WideGcdCase{INT64_MAX, 7, 7}, WideGcdCase{INT64_MAX, 2, 1},
                                         WideGcdCase{0, 16, 1}, WideGcdCase{16, 0, 1},
                                         WideGcdCase{-4, 8, 1}, WideGcdCase{INT64_MIN, 2, 1}));

// Starting at -3 takes in zero and the negatives, where both widths must agree on 1, as well as
// every positive pair up to 200.
TEST(GreatestCommonDivisorReference, WideAgreesWithNarrow) {
    for (std::int32_t a = -3; a <= 200; ++a)
        for (std::int32_t b = -3; b <= 200; ++b)
            ASSERT_EQ(GreatestCommonDivisor(std::int64_t{a}, std::int64_t{b}),
                      std::int64_t{GreatestCommonDivisor(a, b)})
                << a << ", " << b;
}

} // namespace
