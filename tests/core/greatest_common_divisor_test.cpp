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

} // namespace
