/*
 * Checks the two ways a length held in decimal inches is written out: the 15-place feet-inch
 * layout of FormatFeetAndInches and the 12-place inches-and-fraction layout of
 * FormatInchesAndFraction. Each parameterised table pairs an input and a RoundTo with the exact
 * string expected, and the digit rulers above the tables mark the fixed places. Further tests pin
 * where the layout gives way to plain decimal text. That decimal text follows the regional
 * separator set through platform::ScopedDecimalSeparator, while the layout never does.
 */
#include "lengthedit/core/feet_inch_format.h"
#include "lengthedit/regional_decimal.h"

#include "platform/regional_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

using lengthedit::FormatFeetAndInches;

// One table row: the length in decimal inches, the RoundTo whose 1/RoundTo steps the length is
// rounded to, and the whole text expected.
struct FormatCase {
    double dec_inch;
    std::int32_t round_to;
    const char* text;
};

// gtest finds this overload by argument-dependent lookup, so a failing row is named by its
// expected text rather than by its raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

class FeetInchFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FeetInchFormatTest, WritesTheFeetInchLayout) {
    const FormatCase& c = GetParam();
    // Worked example: 66.5 at 1/16 splits 66 inches into 5 feet 6 and reduces the remaining 8/16
    // to 1/2. The feet are right-aligned in four places, then come " - ", two places of inches, a
    // space, and a fraction of two places, a slash and two places: "   5 -  6  1/ 2".
    EXPECT_EQ(FormatFeetAndInches(c.dec_inch, c.round_to, true), c.text)
        << c.dec_inch << " at 1/" << c.round_to;
}

//                                                    "123456789012345"
INSTANTIATE_TEST_SUITE_P(
    Table, FeetInchFormatTest,
    testing::Values(
        FormatCase{66.5, 16, "   5 -  6  1/ 2"}, FormatCase{-66.5, 16, "  -5 -  6  1/ 2"},
        FormatCase{-6.5, 16, "  -0 -  6  1/ 2"}, FormatCase{100.375, 16, "   8 -  4  3/ 8"},
        FormatCase{5.25, 32, "   0 -  5  1/ 4"},
        FormatCase{0.03125, 16, "   0 -  0  1/16"}, // half a step goes up
        FormatCase{-0.03125, 16, "  -0 -  0  1/16"},
        FormatCase{143.97, 16, "  12 -  0  0/ 0"}, // carries twice
        FormatCase{0.0, 16, "   0 -  0  0/ 0"},
        FormatCase{-0.0, 16, "   0 -  0  0/ 0"}, // negative zero is not negative
        FormatCase{11999.9375, 16, " 999 - 11 15/16"}, FormatCase{12000.0, 16, "1000 -  0  0/ 0"},
        FormatCase{-12000.0, 16, "-1000 -  0  0/ 0"}, FormatCase{66.55, 10, "   5 -  6  3/ 5"},
        FormatCase{0.01, 100, "   0 -  0  1/100"}, FormatCase{66.5, 1, "   5 -  7  0/ 0"},
        // The fraction threshold against a double: a step fraction
        // of exactly the double nearest to 0.499999 goes up, the
        // double below it does not (inputs found with exact
        // rational arithmetic).
        FormatCase{0x1.745ce6775e2c8p-5, 11, "   0 -  0  1/11"},
        FormatCase{0x1.745ce6775e2c7p-5, 11, "   0 -  0  0/ 0"},
        // A RoundTo below 1 shows whole inches, rounded.
        FormatCase{66.5, 0, "   5 -  7  0/ 0"}, FormatCase{66.25, 0, "   5 -  6  0/ 0"},
        FormatCase{-66.5, INT_MIN, "  -5 -  7  0/ 0"},
        // A huge RoundTo: the fraction still reduces quickly.
        FormatCase{0.5, 1000000000, "   0 -  0  1/ 2"},
        FormatCase{0.25, INT_MAX, "   0 -  0 536870912/2147483647"}));

class InchFractionFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(InchFractionFormatTest, WritesAllTheInchesWithoutFeet) {
    const FormatCase& c = GetParam();
    // These are the same kind of rows laid out without feet: all the whole inches fill six places,
    // then a space and the two-place fraction, so 66.5 at 1/16 is "    66  1/ 2". The separator is
    // passed in here instead of being read from the regional setting.
    EXPECT_EQ(lengthedit::FormatInchesAndFraction(c.dec_inch, c.round_to, '.'), c.text)
        << c.dec_inch << " at 1/" << c.round_to;
}

//                                                    "123456789012"
INSTANTIATE_TEST_SUITE_P(
    Table, InchFractionFormatTest,
    testing::Values(
        FormatCase{66.5, 16, "    66  1/ 2"}, FormatCase{-66.5, 16, "   -66  1/ 2"},
        FormatCase{99.0625, 16, "    99  1/16"}, FormatCase{-6.5, 16, "    -6  1/ 2"},
        FormatCase{0.03125, 16, "     0  1/16"}, FormatCase{-0.03125, 16, "    -0  1/16"},
        FormatCase{143.97, 16, "   144  0/ 0"}, // carries into the inches
        FormatCase{0.0, 16, "     0  0/ 0"}, FormatCase{-0.0, 16, "     0  0/ 0"},
        FormatCase{66.55, 10, "    66  3/ 5"}, FormatCase{66.5, 1, "    67  0/ 0"},
        FormatCase{1.0 / 3, 3, "     0  1/ 3"},
        // The ends of the field fill the six places.
        FormatCase{119999.9375, 16, "119999 15/16"}, FormatCase{-11999.9375, 16, "-11999 15/16"},
        // Beyond them a piece is written whole.
        FormatCase{119999.99, 16, "120000  0/ 0"}, FormatCase{-120000.0, 16, "-120000  0/ 0"},
        FormatCase{0.01, 100, "     0  1/100"}));

TEST(InchFractionFormat, FallsBackToTheDecimalTextWhereTheFeetInchTextDoes) {
    // 12 * 2^31 inches is 2^31 feet, one more than a 32-bit int holds. From that length on the
    // text falls back to the decimal form, and an infinite length falls back too.
    const double limit = 12.0 * 2147483648.0;
    EXPECT_EQ(lengthedit::FormatInchesAndFraction(limit, 16, ','), "25769803776");
    EXPECT_EQ(
        lengthedit::FormatInchesAndFraction(-std::numeric_limits<double>::infinity(), 16, ','),
        "-INF");
    // With the same ',' separator, a length in range still gets the layout.
    EXPECT_EQ(lengthedit::FormatInchesAndFraction(0.5, 16, ','), "     0  1/ 2");
}

TEST(FeetInchFormatLimits, TheLargestWholeFeetStillUseTheLayout) {
    // 12 * 2147483647 inches is exactly the largest 32-bit count of feet. The feet are written
    // whole past their four places, and the rest of the layout keeps its spacing.
    const double most_feet = 12.0 * 2147483647.0;
    EXPECT_EQ(FormatFeetAndInches(most_feet + 6.5, 16, true), "2147483647 -  6  1/ 2");
    EXPECT_EQ(FormatFeetAndInches(-most_feet, 16, true), "-2147483647 -  0  0/ 0");
}

TEST(FeetInchFormatLimits, ACarryPastTheIntegerRangeIsWrittenOut) {
    // 2^31 - 1 feet and nearly 12 inches: the carries take the feet one past
    // the 32-bit range, which must neither wrap nor fall back to decimals.
    const double limit = 12.0 * 2147483648.0;
    // The double just below 2^31 feet is below the fallback point. At 1/16 its distance from 2^31
    // feet is far less than half a step, so it rounds to exactly 2^31 feet, and the carry lands in
    // the feet.
    EXPECT_EQ(FormatFeetAndInches(std::nextafter(limit, 0.0), 16, true), "2147483648 -  0  0/ 0");
    // 11.9999 inches is 191.9984 sixteenths, which rounds to 192, a full foot.
    EXPECT_EQ(FormatFeetAndInches(12.0 * 2147483647.0 + 11.9999, 16, true),
              "2147483648 -  0  0/ 0");
}

// This row also sets the third argument of FormatFeetAndInches. The rows show that false gives the
// decimal text even for a length the layout holds, while true gives it only for feet beyond the
// 32-bit range, infinities and NaN.
struct PlainCase {
    double dec_inch;
    std::int32_t round_to;
    bool inp_lorvan;
    const char* text;
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

class FeetInchPlainTest : public testing::TestWithParam<PlainCase> {
protected:
    // Pins the decimal separator to '.' for the lifetime of each test's fixture, so the expected
    // decimal strings do not depend on the machine's regional settings.
    platform::ScopedDecimalSeparator FPoint{'.'};
};

TEST_P(FeetInchPlainTest, FallsBackToTheDecimalText) {
    const PlainCase& c = GetParam();
    // As the rows show, the decimal text has no trailing zeros, drops the sign of -0.0, and keeps
    // 15 significant digits for 1/3. Very large and non-finite values come out in upper case, as
    // "1E300", "INF" and "NAN".
    EXPECT_EQ(FormatFeetAndInches(c.dec_inch, c.round_to, c.inp_lorvan), c.text);
}

const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, FeetInchPlainTest,
    testing::Values(PlainCase{66.5, 16, false, "66.5"}, PlainCase{66.5, 0, false, "66.5"},
                    PlainCase{-0.0, 16, false, "0"},
                    PlainCase{1.0 / 3.0, 32, false, "0.333333333333333"},
                    // Feet beyond the 32-bit range, and values that are no length.
                    PlainCase{12.0 * 2147483648.0, 16, true, "25769803776"},
                    PlainCase{-12.0 * 2147483648.0, 16, true, "-25769803776"},
                    PlainCase{1e300, 16, true, "1E300"}, PlainCase{kInf, 16, true, "INF"},
                    PlainCase{-kInf, 16, true, "-INF"},
                    PlainCase{std::numeric_limits<double>::quiet_NaN(), 16, true, "NAN"}));

TEST(FeetInchFormat, TheFeetInchTextNeverUsesTheDecimalSeparator) {
    platform::ScopedDecimalSeparator comma(',');
    // The layout comes out the same under ',' while the decimal text takes the comma, as "66,5".
    EXPECT_EQ(FormatFeetAndInches(66.5, 16, true), "   5 -  6  1/ 2");
    EXPECT_EQ(FormatFeetAndInches(66.5, 16, false), "66,5");
}

} // namespace
