#include "lengthedit/core/rounding.h"

#include "platform/exceptions.h"
#include "same_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using coretest::SameBits;
using lengthedit::RoundToIncrement;

struct RoundCase {
    double value;
    double increment;
    double expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << coretest::Hex(c.value) << " by " << coretest::Hex(c.increment);
}

class RoundToIncrementTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToIncrementTest, RoundsTheMagnitudeAndRestoresTheSign) {
    const RoundCase& c = GetParam();
    EXPECT_TRUE(SameBits(c.expected, RoundToIncrement(c.value, c.increment)))
        << c.value << " by " << c.increment;
}

constexpr double kSixteenth = 0.0625;
constexpr double kTenth = 0.1;
const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, RoundToIncrementTest,
    testing::Values(RoundCase{66.5, kSixteenth, 66.5}, RoundCase{0.0, kSixteenth, 0.0},
                    RoundCase{-0.0, kSixteenth, -0.0}, RoundCase{66.53, kSixteenth, 66.5},
                    RoundCase{66.55, kSixteenth, 66.5625}, RoundCase{-66.55, kSixteenth, -66.5625},
                    RoundCase{1.03125, kSixteenth, 1.0625},
                    RoundCase{-1.03125, kSixteenth, -1.0625}, RoundCase{1.03124, kSixteenth, 1.0},
                    RoundCase{1.0312494, kSixteenth, 1.0625}, RoundCase{-0.01, kSixteenth, -0.0},
                    RoundCase{66.499992, kSixteenth, 66.5},
                    // The threshold against a double fraction: the double nearest to
                    // 0.49999 stays down, the next one up goes up.
                    RoundCase{0.49999, 1.0, 0.0}, RoundCase{std::nextafter(0.49999, 1.0), 1.0, 1.0},
                    RoundCase{-0.49999, 1.0, -0.0}, RoundCase{7.5, 1.0, 8.0},
                    // Increment 1/10: the extended quotient decides.
                    RoundCase{0.3, kTenth, 0.30000000000000004},
                    RoundCase{126.8, kTenth,
                              std::nextafter(126.8, kInf)}, // 1267.99999... is not whole
                    RoundCase{0x1p60, kSixteenth, 0x1p60}, RoundCase{-0x1p60, kTenth, -0x1p60},
                    RoundCase{1e300, kSixteenth, 1e300}, // the quotient stays finite in extended
                    // Outside the domain nothing is rounded.
                    RoundCase{kInf, kSixteenth, kInf}, RoundCase{-kInf, kSixteenth, -kInf},
                    RoundCase{66.55, 0.0, 66.55}, RoundCase{66.55, -kSixteenth, 66.55},
                    RoundCase{66.55, kInf, 66.55}));

TEST(RoundToIncrementDomain, NotANumberPassesThrough) {
    EXPECT_TRUE(std::isnan(RoundToIncrement(std::nan(""), kSixteenth)));
    EXPECT_TRUE(SameBits(66.55, RoundToIncrement(66.55, std::nan(""))));
}

// Whole numbers of steps stay; everything else rounds as RoundToIncrement.
TEST(RoundToSteps, KeepsExactMultiplesWhereTheIncrementIsInexact) {
    EXPECT_FALSE(SameBits(14400.0, RoundToIncrement(14400.0, lengthedit::IncrementOf(49))));
    EXPECT_TRUE(SameBits(14400.0, lengthedit::RoundToSteps(14400.0, 49)));
    EXPECT_TRUE(SameBits(-14400.0, lengthedit::RoundToSteps(-14400.0, 75)));
    EXPECT_TRUE(SameBits(0.5, lengthedit::RoundToSteps(0.5, 6)));
    EXPECT_TRUE(SameBits(-0.0, lengthedit::RoundToSteps(-0.0, 99)));
    // Any other length: as many steps as RoundToIncrement rounds it to, as the
    // double nearest that many steps (an ulp from steps times 1/RoundTo).
    for (const double value : {0.3, 126.8, 66.55, -66.55, 1.0 / 3, -61.01}) {
        for (const std::int32_t round_to : {3, 10, 16, 49, 99}) {
            const double stepped = RoundToIncrement(value, lengthedit::IncrementOf(round_to));
            const double nearest = std::round(stepped * round_to) / round_to;
            EXPECT_TRUE(SameBits(nearest, lengthedit::RoundToSteps(value, round_to)))
                << value << " at 1/" << round_to;
        }
    }
    EXPECT_TRUE(SameBits(-61.0, lengthedit::RoundToSteps(-61.01, 49)));
    EXPECT_FALSE(SameBits(-61.0, RoundToIncrement(-61.01, lengthedit::IncrementOf(49))));
    // Far beyond any count of steps a double holds, RoundToIncrement's value.
    EXPECT_TRUE(SameBits(RoundToIncrement(1e300, lengthedit::IncrementOf(3)),
                         lengthedit::RoundToSteps(1e300, 3)));
}

// One length, one double: every value RoundToSteps gives is one it keeps, and
// the same number of steps reached from either side gives the same double.
TEST(RoundToSteps, GivesOneDoubleForEachNumberOfSteps) {
    for (std::int32_t round_to = 1; round_to <= 99; ++round_to) {
        const double increment = lengthedit::IncrementOf(round_to);
        for (long long steps = -3000; steps <= 3000; steps += 7) {
            const double nearest = static_cast<double>(steps) / round_to;
            const double rounded = lengthedit::RoundToSteps(steps * increment, round_to);
            ASSERT_TRUE(SameBits(nearest, rounded)) << steps << " steps of 1/" << round_to;
            ASSERT_TRUE(SameBits(rounded, lengthedit::RoundToSteps(rounded, round_to)))
                << steps << " steps of 1/" << round_to;
            ASSERT_TRUE(
                SameBits(rounded, lengthedit::RoundToSteps(nearest + increment / 4, round_to)))
                << steps << " steps of 1/" << round_to;
        }
    }
}

TEST(IncrementOf, IsTheReciprocalAsADouble) {
    EXPECT_TRUE(SameBits(0.0625, lengthedit::IncrementOf(16)));
    EXPECT_TRUE(SameBits(0.03125, lengthedit::IncrementOf(32)));
    EXPECT_TRUE(SameBits(0.1, lengthedit::IncrementOf(10)));
    EXPECT_TRUE(SameBits(-0.25, lengthedit::IncrementOf(-4)));
}

TEST(IncrementOf, ZeroIsADivisionByZero) {
    try {
        lengthedit::IncrementOf(0);
        ADD_FAILURE() << "no exception";
    } catch (const platform::EZeroDivide& error) {
        EXPECT_EQ(error.Message(), "Floating point division by zero");
    }
}

} // namespace
