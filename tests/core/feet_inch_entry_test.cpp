/*
 * Checks the fixed fifteen-character feet-inch entry text laid out by the ruler comment above the
 * table: signed feet right-aligned in four places, then whole inches and a fraction in lowest
 * terms. FeetInchEntryText takes an exact numerator over a denominator, or a double in inches.
 * FeetInchEntryTextOf takes a double and a RoundTo and finds a fraction on that grid even when the
 * double is inexact. Failures are read through MessageOf and must give the out-of-range,
 * not-finite or off-grid message.
 */
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/field/feet_inch_entry.h"
#include "message_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using lengthedit::FeetInchEntryText;
using lengthedit::FeetInchEntryTextOf;

const std::string kOutOfRange = "Length must be more than -1000 feet and less than 10000 feet";
const std::string kNotThirtySeconds = "Length must be a whole number of 32nds of an inch";
const std::string kNotFinite = "Length must be a finite number";

struct FractionCase {
    std::int64_t numerator;
    std::int64_t denominator;
    const char* text;
    // The grid the fraction may fall on besides 32nds; it is 32 unless a case says otherwise.
    std::int32_t round_to = 32;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FractionCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class FeetInchEntryOfAFraction : public testing::TestWithParam<FractionCase> {};

// A length under a foot keeps its sign in the feet column ("-0" for -13/2), and a zero fraction
// shows as "0/ 0". 1600/160 reduces to ten whole inches, and 3/32 is accepted even under RoundTo
// 3.
TEST_P(FeetInchEntryOfAFraction, ShowsItExactlyInLowestTerms) {
    const FractionCase& c = GetParam();
    EXPECT_EQ(FeetInchEntryText(c.numerator, c.denominator, c.round_to), c.text)
        << c.numerator << "/" << c.denominator << " under " << c.round_to;
}

//                                        "123456789012345"
INSTANTIATE_TEST_SUITE_P(
    Table, FeetInchEntryOfAFraction,
    testing::Values(
        FractionCase{133, 2, "   5 -  6  1/ 2"}, FractionCase{-133, 2, "  -5 -  6  1/ 2"},
        FractionCase{-13, 2, "  -0 -  6  1/ 2"}, FractionCase{0, 1, "   0 -  0  0/ 0"},
        FractionCase{4, 8, "   0 -  0  1/ 2"}, FractionCase{3, 32, "   0 -  0  3/32"},
        FractionCase{99, 32, "   0 -  3  3/32"}, FractionCase{144, 1, "  12 -  0  0/ 0"},
        FractionCase{288, 2, "  12 -  0  0/ 0"},
        FractionCase{(9999 * 12 + 11) * 32 + 31, 32, "9999 - 11 31/32"},
        FractionCase{-((999 * 12 + 11) * 16 + 15), 16, "-999 - 11 15/16"},
        FractionCase{1600, 160, "   0 - 10  0/ 0"},
        // The denominators of RoundTo's own grid.
        FractionCase{1, 3, "   0 -  0  1/ 3", 3}, FractionCase{-37, 3, "  -1 -  0  1/ 3", 3},
        FractionCase{32, 96, "   0 -  0  1/ 3", 12}, FractionCase{10, 24, "   0 -  0  5/12", 12},
        FractionCase{1, 64, "   0 -  0  1/64", 64},
        FractionCase{(9999 * 12 + 11) * 99 + 98, 99, "9999 - 11 98/99", 99},
        FractionCase{3, 32, "   0 -  0  3/32", 3}));

// The feet column holds -999 to 9999, so 10000 and -1000 feet are refused. A fraction off the
// 32nds grid is refused too; 96/160 reduces to 3/5, which is off it.
TEST(FeetInchEntryText, RefusesWhatTheTemplateCannotHold) {
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(10000 * 12, 1); }), kOutOfRange);
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(-1000 * 12, 1); }), kOutOfRange);
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(1, 64); }), kNotThirtySeconds);
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(1, 3); }), kNotThirtySeconds);
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(96, 160); }), kNotThirtySeconds); // 3/5
    // Under RoundTo 16 the message names only 32nds; under 12 or 64 it also names the RoundTo
    // grid.
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(1, 64, 16); }), kNotThirtySeconds);
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(1, 5, 12); }),
              "Length must be a whole number of 32nds of an inch or of 1/12 inch");
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(1, 128, 64); }),
              "Length must be a whole number of 32nds of an inch or of 1/64 inch");
}

TEST(FeetInchEntryTextOf, FindsAFractionWithoutAnExactDoubleUnderItsRoundTo) {
    EXPECT_EQ(FeetInchEntryTextOf(1.0 / 3, 3), "   0 -  0  1/ 3");
    EXPECT_EQ(FeetInchEntryTextOf(-2.0 / 3, 3), "  -0 -  0  2/ 3");
    // A sum as a pasted "12 1/3"" makes it, and the steps the field holds:
    // the two lie an ulp apart.
    EXPECT_EQ(FeetInchEntryTextOf(12 + 1.0 / 3, 3), "   1 -  0  1/ 3");
    EXPECT_EQ(FeetInchEntryTextOf(37 * (1.0 / 3), 3), "   1 -  0  1/ 3");
    // (5 + 1/3) * 12 lands near 64 inches and reads as whole inches with no fraction.
    EXPECT_EQ(FeetInchEntryTextOf((5 + 1.0 / 3) * 12, 3), "   5 -  4  0/ 0");
    EXPECT_EQ(FeetInchEntryTextOf(0.1, 10), "   0 -  0  1/10");
    // 66.6 inches is 5 feet 6.6 inches, and the 0.6 reduces to 3/5 on the tenths grid.
    EXPECT_EQ(FeetInchEntryTextOf(66.6, 10), "   5 -  6  3/ 5");
    EXPECT_EQ(FeetInchEntryTextOf(1.0 / 64, 64), "   0 -  0  1/64");
    // Not a third, and not a third under RoundTo 16.
    EXPECT_EQ(MessageOf([] { FeetInchEntryTextOf(0.333333, 3); }),
              "Length must be a whole number of 32nds of an inch or of 1/3 inch");
    // An error of 1e-12 is far more than an ulp, so this value is not taken for a third.
    EXPECT_EQ(MessageOf([] { FeetInchEntryTextOf(1.0 / 3 + 1e-12, 3); }),
              "Length must be a whole number of 32nds of an inch or of 1/3 inch");
    EXPECT_EQ(MessageOf([] { FeetInchEntryTextOf(1.0 / 3, 16); }), kNotThirtySeconds);
    // A binary fraction has an exact double: an ulp off is another length.
    EXPECT_EQ(MessageOf([] { FeetInchEntryTextOf(std::nextafter(0.5, 1.0), 3); }),
              "Length must be a whole number of 32nds of an inch or of 1/3 inch");
    EXPECT_EQ(MessageOf([] { FeetInchEntryTextOf(std::nextafter(0.5, 1.0), 16); }),
              kNotThirtySeconds);
}

// The double form is held to 32nds, and 0.1 and 1/64 are refused. Negative zero writes "0" with no
// sign, whereas -13/2 above kept "-0".
TEST(FeetInchEntryText, TakesALengthInInches) {
    EXPECT_EQ(FeetInchEntryText(66.5), "   5 -  6  1/ 2");
    EXPECT_EQ(FeetInchEntryText(-14.25), "  -1 -  2  1/ 4");
    EXPECT_EQ(FeetInchEntryText(-1200.0), "-100 -  0  0/ 0");
    EXPECT_EQ(FeetInchEntryText(-0.0), "   0 -  0  0/ 0");
    EXPECT_EQ(FeetInchEntryText(3.09375), "   0 -  3  3/32");
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(0.1); }), kNotThirtySeconds);
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(1.0 / 64.0); }), kNotThirtySeconds);
    // 120000 inches is exactly 10000 feet, the lower edge of the refused range.
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(120000.0); }), kOutOfRange);
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(1e300); }), kOutOfRange);
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(std::numeric_limits<double>::infinity()); }),
              kNotFinite);
    // NaN and infinity give the not-finite message rather than the out-of-range one.
    EXPECT_EQ(MessageOf([] { FeetInchEntryText(std::nan("")); }), kNotFinite);
}

} // namespace
