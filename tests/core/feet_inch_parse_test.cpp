#include "lengthedit/core/feet_inch_parse.h"

#include "same_bits.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using coretest::SameBits;
using lengthedit::ParseFeetAndInches;

struct AcceptedCase {
    const char* text;
    std::int32_t round_to;
    double dec_inch;
};

void PrintTo(const AcceptedCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

class FeetInchAcceptedTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(FeetInchAcceptedTest, ReadsTheExactLength) {
    const AcceptedCase& c = GetParam();
    const lengthedit::Length length = ParseFeetAndInches(c.text, c.round_to);
    EXPECT_TRUE(SameBits(c.dec_inch, length.DecInch)) << "'" << c.text << "'";
    EXPECT_TRUE(SameBits(c.dec_inch / 12.0, length.DecFt)) << "'" << c.text << "'";
}

//                                  "123456789012345"
INSTANTIATE_TEST_SUITE_P(
    Table, FeetInchAcceptedTest,
    testing::Values(AcceptedCase{"   5 -  3  1/ 2", 16, 63.5},
                    AcceptedCase{"   5 -         ", 16, 60.0},
                    AcceptedCase{"               ", 16, 0.0}, AcceptedCase{"", 16, 0.0},
                    AcceptedCase{"   2 -  4", 16, 28.0},       // ends after position 9
                    AcceptedCase{"   2 -  4  1/ 2", 16, 28.5}, //
                    AcceptedCase{"   0 -  7  0/ 0", 16, 7.0},
                    AcceptedCase{"   0 -  3  3/32", 16, 3.09375}, // 32nds kept unrounded
                    AcceptedCase{"   0 -  0 17/32", 32, 17.0 / 32.0},
                    AcceptedCase{"-  5 -  3  1/ 2", 16, -63.5}, // sign and digit apart
                    AcceptedCase{"  -0 -  6  1/ 2", 16, -6.5},
                    AcceptedCase{"  -0 -  0  0/ 0", 16, -0.0}, // negated zero
                    AcceptedCase{"   - -  6  1/ 2", 16, 6.5},  // a lone sign is no number
                    AcceptedCase{"  5a -  6  0/ 0", 16, 6.0},  // feet read as 0
                    AcceptedCase{" 1.5 -  6  0/ 0", 16, 6.0},  //
                    AcceptedCase{" -5a -  6  0/ 0", 16, 6.0},  // not a number with a "-"
                    AcceptedCase{"1 2  -  0  0/ 0", 16, 144.0},
                    AcceptedCase{"   1 - -6 -1/-2", 16, 18.5}, // magnitudes only
                    AcceptedCase{"   1 -  6  1/ 2 and more", 16, 18.5},
                    AcceptedCase{"   1### 6# 1# 2", 16, 18.5}, // 5-7, 10 and 13 unread
                    AcceptedCase{"$10  -  0  0/ 0", 16, 192.0},
                    AcceptedCase{"   1 -  2 1F/ 0", 16, 14.0}, // the numerator reads 0
                    AcceptedCase{"9999 - 11 31/32", 32, 9999 * 12 + 11 + 31.0 / 32.0},
                    AcceptedCase{"-999 - 11 15/16", 16, -(999 * 12 + 11 + 15.0 / 16.0)},
                    AcceptedCase{"  12 FT 0 IN   ", 16, 144.0}));

struct RefusedCase {
    const char* text;
    std::int32_t round_to;
    const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

class FeetInchRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(FeetInchRefusedTest, RaisesTheFirstBrokenRule) {
    const RefusedCase& c = GetParam();
    try {
        ParseFeetAndInches(c.text, c.round_to);
        ADD_FAILURE() << "'" << c.text << "' was accepted";
    } catch (const lengthedit::ELorvanError& error) {
        EXPECT_EQ(error.Message(), c.message) << "'" << c.text << "'";
    }
}

constexpr const char* kOdd16 = "Numerator must be 1, 3, 5, 7, 9, 11, 13 or 15";
constexpr const char* kOdd32 =
    "Numerator must be 1, 3, 5, 7, 9, 11, 13,  15, 17, 19, 21, 23, 25, 27, 29 or 31";
constexpr const char* kDenominators = "Denomenator must be 0, 2, 4, 8, 16 or 32";

INSTANTIATE_TEST_SUITE_P(
    Table, FeetInchRefusedTest,
    testing::Values(RefusedCase{"   0 - 12  0/ 0", 16, "Inch cannot be greater than 11"},
                    RefusedCase{"   0 - 12 17/ 3", 16, "Inch cannot be greater than 11"},
                    RefusedCase{"   0 -  0 17/32", 16, "Numerator cannot be greater than 15"},
                    // The numerator limit comes before the table of fractions.
                    RefusedCase{"   0 -  0 18/32", 16, "Numerator cannot be greater than 15"},
                    RefusedCase{"   0 -  0 17/16", 32, kOdd16},
                    RefusedCase{"   0 -  0  1/ 0", 16, "Denomenator must be Greater than 0"},
                    RefusedCase{"   2 -  4  1", 16, "Denomenator must be Greater than 0"},
                    RefusedCase{"   0 -  0  2/ 2", 16, "Numerator must be 1"},
                    RefusedCase{"   0 -  0  2/ 4", 16, "Numerator must be 1 or 3"},
                    RefusedCase{"   0 -  0  5/ 4", 16, "Numerator must be 1 or 3"},
                    RefusedCase{"   0 -  0  6/ 8", 16, "Numerator must be 1, 3, 5 or 7"},
                    RefusedCase{"   0 -  0  0/16", 16, kOdd16},
                    RefusedCase{"   0 -  0  2/32", 32, kOdd32},
                    RefusedCase{"   0 -  0 33/32", 64, kOdd32},
                    RefusedCase{"   0 -  0  1/ 1", 16, kDenominators},
                    RefusedCase{"   0 -  0  1/ 3", 16, kDenominators},
                    RefusedCase{"   0 -  0  1/64", 16, kDenominators},
                    RefusedCase{"   0 -  0  0/ 0", 0, "Numerator cannot be greater than -1"},
                    RefusedCase{"   0 -  0  0/ 0", -5, "Numerator cannot be greater than -6"},
                    RefusedCase{"   0 -  0  0/ 0", INT_MIN,
                                "Numerator cannot be greater than -2147483649"}));

} // namespace
