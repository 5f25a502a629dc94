/*
 * Checks the reading of feet-inch and inch-fraction text back into a Length that carries both
 * DecInch and DecFt. ParseFeetAndInches throws ELorvanError on a refusal. ReadFeetInchLength,
 * ReadFeetAndInches, ReadInchFractionLength and ReadInchesAndFraction instead return a Result that
 * holds either a length or a refusal message. The tables drive both kinds of reader and require
 * the same length or the same message from each. Accepted lengths are compared bit for bit through
 * SameBits, so a -0.0 where 0.0 is expected fails, and a closing sweep writes grid steps with the
 * formatters and requires the reader to give back the very double.
 */
#include "lengthedit/core/feet_inch_parse.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/regional_decimal.h"

#include "same_bits.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using coretest::SameBits;
using lengthedit::ParseFeetAndInches;

// One accepted row: the text as typed into the fixed places, the RoundTo of the field, and the
// exact double expected in inches.
struct AcceptedCase {
    const char* text;
    std::int32_t round_to;
    double dec_inch;
};

void PrintTo(const AcceptedCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

class FeetInchAcceptedTest : public testing::TestWithParam<AcceptedCase> {};

// The text is read by place, not by token: "   5 -  3  1/ 2" gives 5 feet, 3 inches and 1/2, so 5
// * 12 + 3 + 0.5 = 63.5. As the rows show, a piece that is not a plain whole number reads as 0,
// and signs inside the inches and fraction are dropped. Characters outside the number places are
// never read. Only a minus in the feet places ahead of a number the feet read makes the whole
// length negative, even when that number is 0.
TEST_P(FeetInchAcceptedTest, ReadsTheExactLength) {
    const AcceptedCase& c = GetParam();
    const lengthedit::Length length = ParseFeetAndInches(c.text, c.round_to);
    EXPECT_TRUE(SameBits(c.dec_inch, length.DecInch)) << "'" << c.text << "'";
    // The feet must also be exactly the expected inches divided by 12.0, bit for bit.
    EXPECT_TRUE(SameBits(c.dec_inch / 12.0, length.DecFt)) << "'" << c.text << "'";
}

TEST_P(FeetInchAcceptedTest, TheValueFormReadsTheSameLength) {
    const AcceptedCase& c = GetParam();
    const lengthedit::Result<lengthedit::Length> length =
        lengthedit::ReadFeetInchLength(c.text, c.round_to);
    // ASSERT rather than EXPECT, so a refused Result is never dereferenced through ->; the refusal
    // message is printed to show why the row was refused.
    ASSERT_TRUE(length) << "'" << c.text << "': " << length.RefusalMessage();
    EXPECT_TRUE(SameBits(c.dec_inch, length->DecInch)) << "'" << c.text << "'";
    // An accepted Result carries an empty refusal message.
    EXPECT_EQ(length.RefusalMessage(), "");
}

//                                  "123456789012345"
INSTANTIATE_TEST_SUITE_P(
    Table, FeetInchAcceptedTest,
    testing::Values(
        AcceptedCase{"   5 -  3  1/ 2", 16, 63.5}, AcceptedCase{"   5 -         ", 16, 60.0},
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
        AcceptedCase{"  12 FT 0 IN   ", 16, 144.0},
        // Fractions on the field's own grid, under a RoundTo other
        // than a power of two: the double the field holds for that
        // many steps of 1/RoundTo (the nearest to steps / RoundTo).
        AcceptedCase{"   0 -  0  1/ 3", 3, 1.0 / 3}, AcceptedCase{"   0 -  0  2/ 3", 3, 2.0 / 3},
        AcceptedCase{"   1 -  0  1/ 3", 3, 37.0 / 3},
        AcceptedCase{"-  1 -  4  1/ 3", 3, -(49.0 / 3)},
        AcceptedCase{"   0 -  0  1/ 3", 12, 4.0 / 12},
        AcceptedCase{"   0 -  0  5/12", 12, 5.0 / 12},
        AcceptedCase{"   0 -  0  1/64", 64, 0.015625},
        AcceptedCase{"   0 -  0 63/64", 64, 63.0 / 64},
        AcceptedCase{"   0 -  0  3/10", 10, 3.0 / 10},
        AcceptedCase{"-  5 -  1  1/49", 49, -(2990.0 / 49)},
        AcceptedCase{"   0 -  0 98/99", 99, 98.0 / 99},
        // Halves to 32nds stay exact and unrounded under any RoundTo.
        AcceptedCase{"   0 -  0  1/ 2", 3, 0.5}, AcceptedCase{"   0 -  0  1/32", 3, 0.03125},
        AcceptedCase{"   0 -  0  5/32", 12, 0.15625}));

// One refused row: the text, the RoundTo, and the full message expected, compared character for
// character.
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
    // Only ELorvanError is caught. An accepted row is recorded by ADD_FAILURE, and any other
    // exception escapes to gtest and fails the test.
    try {
        ParseFeetAndInches(c.text, c.round_to);
        ADD_FAILURE() << "'" << c.text << "' was accepted";
    } catch (const lengthedit::ELorvanError& error) {
        EXPECT_EQ(error.Message(), c.message) << "'" << c.text << "'";
    }
}

TEST_P(FeetInchRefusedTest, TheValueFormRefusesWithTheSameMessage) {
    const RefusedCase& c = GetParam();
    const lengthedit::Result<lengthedit::Length> length =
        lengthedit::ReadFeetInchLength(c.text, c.round_to);
    EXPECT_FALSE(length) << "'" << c.text << "' was accepted";
    EXPECT_EQ(length.RefusalMessage(), c.message) << "'" << c.text << "'";
    // ReadFeetAndInches must refuse with the same message too, so every entry point words a
    // refusal alike.
    EXPECT_EQ(lengthedit::ReadFeetAndInches(c.text, c.round_to).RefusalMessage(), c.message);
}

// The numerators allowed over a power-of-two denominator are the odd ones below it. These strings
// are kept exactly as the reader words them, because the comparison is exact.
constexpr const char* kOdd16 = "Numerator must be 1, 3, 5, 7, 9, 11, 13 or 15";
constexpr const char* kOdd32 =
    "Numerator must be 1, 3, 5, 7, 9, 11, 13,  15, 17, 19, 21, 23, 25, 27, 29 or 31";
constexpr const char* kDenominators = "Denomenator must be 0, 2, 4, 8, 16 or 32";
constexpr const char* kOdd64 =
    "Numerator must be 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, "
    "41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61 or 63";

// The first rule broken names the message. Inches above 11 come before anything in the fraction,
// and a numerator above RoundTo - 1 comes before the denominator list and the lowest-terms rule;
// that bound is figured wide enough that INT_MIN gives -2147483649. The list is 0, 2, 4, 8, 16 and
// 32, with each divisor of RoundTo above 1 joined in, so RoundTo 12 adds 3, 6 and 12. For a
// denominator d, the numerators allowed run from 1 to d - 1 and share no factor with d, so 6 takes
// 1 or 5.
INSTANTIATE_TEST_SUITE_P(
    Table, FeetInchRefusedTest,
    testing::Values(
        RefusedCase{"   0 - 12  0/ 0", 16, "Inch cannot be greater than 11"},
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
        RefusedCase{"   0 -  0  0/16", 16, kOdd16}, RefusedCase{"   0 -  0  2/32", 32, kOdd32},
        RefusedCase{"   0 -  0 33/32", 64, kOdd32},
        RefusedCase{"   0 -  0  1/ 1", 16, kDenominators},
        RefusedCase{"   0 -  0  1/ 3", 16, kDenominators},
        RefusedCase{"   0 -  0  1/64", 16, kDenominators},
        RefusedCase{"   0 -  0  1/ 3", 32, kDenominators},
        RefusedCase{"   0 -  0  0/ 3", 1, kDenominators},
        // Under another RoundTo its own denominators join the list,
        // and their numerators are those in lowest terms.
        RefusedCase{"   0 -  0  1/ 6", 3, "Denomenator must be 0, 2, 3, 4, 8, 16 or 32"},
        RefusedCase{"   0 -  0  1/ 5", 12, "Denomenator must be 0, 2, 3, 4, 6, 8, 12, 16 or 32"},
        RefusedCase{"   0 -  0  1/ 5", 99,
                    "Denomenator must be 0, 2, 3, 4, 8, 9, 11, 16, 32, 33 or 99"},
        RefusedCase{"   0 -  0  1/48", 64, "Denomenator must be 0, 2, 4, 8, 16, 32 or 64"},
        RefusedCase{"   0 -  0  0/ 3", 3, "Numerator must be 1 or 2"},
        RefusedCase{"   0 -  0  2/ 6", 12, "Numerator must be 1 or 5"},
        RefusedCase{"   0 -  0  2/12", 12, "Numerator must be 1, 5, 7 or 11"},
        RefusedCase{"   0 -  0 12/12", 24, "Numerator must be 1, 5, 7 or 11"},
        RefusedCase{"   0 -  0  2/64", 64, kOdd64},
        RefusedCase{"   0 -  0  4/ 8", 12, "Numerator must be 1, 3, 5 or 7"},
        RefusedCase{"   0 -  0  2/32", 96, kOdd32},
        // The limit of the numerator still comes first.
        RefusedCase{"   0 -  0  3/ 4", 3, "Numerator cannot be greater than 2"},
        RefusedCase{"   0 -  0 12/13", 12, "Numerator cannot be greater than 11"},
        RefusedCase{"   0 -  0  0/ 0", 0, "Numerator cannot be greater than -1"},
        RefusedCase{"   0 -  0  0/ 0", -5, "Numerator cannot be greater than -6"},
        RefusedCase{"   0 -  0  0/ 0", INT_MIN, "Numerator cannot be greater than -2147483649"}));

// The same kind of accepted rows, for inch-fraction text: all the inches in six places, then the
// fraction. "    99  1/16" reads 99 + 1/16 = 99.0625, and a minus ahead of the inches, even one
// standing apart from them, makes the length negative.
class InchFractionAcceptedTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(InchFractionAcceptedTest, ReadsTheExactLength) {
    const AcceptedCase& c = GetParam();
    const lengthedit::Result<lengthedit::Length> length =
        lengthedit::ReadInchFractionLength(c.text, c.round_to);
    // ASSERT stops the row before its Length is dereferenced.
    ASSERT_TRUE(length) << "'" << c.text << "': " << length.RefusalMessage();
    EXPECT_TRUE(SameBits(c.dec_inch, length->DecInch)) << "'" << c.text << "'";
    EXPECT_TRUE(SameBits(c.dec_inch / 12.0, length->DecFt)) << "'" << c.text << "'";
}

//                                  "123456789012"
INSTANTIATE_TEST_SUITE_P(
    Table, InchFractionAcceptedTest,
    testing::Values(
        AcceptedCase{"    66  1/ 2", 16, 66.5}, AcceptedCase{"    99  1/16", 16, 99.0625},
        AcceptedCase{"    60      ", 16, 60.0}, AcceptedCase{"            ", 16, 0.0},
        AcceptedCase{"", 16, 0.0}, AcceptedCase{"    28", 16, 28.0}, // ends after the inches
        AcceptedCase{"   -66  1/ 2", 16, -66.5}, AcceptedCase{"-   66  1/ 2", 16, -66.5},
        AcceptedCase{"    -0  0/ 0", 16, -0.0}, AcceptedCase{"    -6  1/ 2", 16, -6.5},
        AcceptedCase{"     3  3/32", 16, 3.09375}, // 32nds kept unrounded
        AcceptedCase{"119999 31/32", 32, 119999 + 31.0 / 32.0},
        AcceptedCase{"-11999 15/16", 16, -(11999 + 15.0 / 16.0)},
        AcceptedCase{"    12 -1/-2", 16, 12.5}, // magnitudes only
        AcceptedCase{"     0  1/ 3", 3, 1.0 / 3}, AcceptedCase{"   -16  1/ 3", 3, -(49.0 / 3)},
        AcceptedCase{"    61  1/49", 49, 2990.0 / 49}, AcceptedCase{"     0 98/99", 99, 98.0 / 99},
        AcceptedCase{"     0  1/32", 3, 0.03125}));

class InchFractionRefusedTest : public testing::TestWithParam<RefusedCase> {};

// Refused inch-fraction text must carry the messages of the feet-inch reader, through both value
// forms.
TEST_P(InchFractionRefusedTest, RefusesWithTheMessagesOfTheFeetInchText) {
    const RefusedCase& c = GetParam();
    const lengthedit::Result<lengthedit::Length> length =
        lengthedit::ReadInchFractionLength(c.text, c.round_to);
    EXPECT_FALSE(length) << "'" << c.text << "' was accepted";
    EXPECT_EQ(length.RefusalMessage(), c.message) << "'" << c.text << "'";
    EXPECT_EQ(lengthedit::ReadInchesAndFraction(c.text, c.round_to).RefusalMessage(), c.message);
}

// 10000 feet is 120000 inches and -1000 feet is -12000 inches, yet six places can hold 999999 or
// -99999. The inch-fraction reader therefore checks this range, and the rows show the check coming
// before any rule of the fraction.
constexpr const char* kOutOfRange = "Length must be more than -1000 feet and less than 10000 feet";

INSTANTIATE_TEST_SUITE_P(
    Table, InchFractionRefusedTest,
    testing::Values(
        // Six places hold more than the field does, on either side.
        RefusedCase{"120000  0/ 0", 16, kOutOfRange}, RefusedCase{"999999 15/16", 16, kOutOfRange},
        RefusedCase{"-12000  0/ 0", 16, kOutOfRange}, RefusedCase{"-99999  1/ 2", 16, kOutOfRange},
        // Then the rules of the fraction, as in the feet-inch text.
        RefusedCase{"     0 17/32", 16, "Numerator cannot be greater than 15"},
        RefusedCase{"    12  1/ 0", 16, "Denomenator must be Greater than 0"},
        RefusedCase{"     2  1", 16, "Denomenator must be Greater than 0"},
        RefusedCase{"     0  2/ 4", 16, "Numerator must be 1 or 3"},
        RefusedCase{"     0  0/16", 16, kOdd16}, RefusedCase{"     0  1/ 3", 16, kDenominators},
        RefusedCase{"     0  1/ 5", 12, "Denomenator must be 0, 2, 3, 4, 6, 8, 12, 16 or 32"},
        RefusedCase{"     0  2/ 6", 12, "Numerator must be 1 or 5"},
        RefusedCase{"     0  3/ 4", 3, "Numerator cannot be greater than 2"}));

// Under every RoundTo the field takes, the display of a length on its grid
// (as the field holds it, RoundToSteps of the quotient) reads back as that
// very double: next to zero, a foot either way, and at the template's limits.
void ExpectTheDisplayOfEveryStepReadsBack(bool showFeet) {
    // Each RoundTo from 1 to 99 is swept.
    for (std::int32_t round_to = 1; round_to <= 99; ++round_to) {
        // The top of the template is 9999 feet 11 inches plus RoundTo - 1 steps; at RoundTo 16
        // that is 119999 * 16 + 15 = 1919999 steps. The 64-bit product keeps this exact.
        const std::int64_t largest = (9999 * 12 + 11) * std::int64_t{round_to} + round_to - 1;
        // The bottom mirrors the top at -999 feet 11 inches and RoundTo - 1 steps, which is
        // -(11999 * 16 + 15) = -191999 at RoundTo 16.
        const std::int64_t smallest = -((999 * 12 + 11) * std::int64_t{round_to} + round_to - 1);
        std::vector<std::int64_t> steps;
        // Every step within 13 inches of zero, so the feet turn over in both directions: -208 to
        // 208 at RoundTo 16.
        for (std::int64_t k = -13 * round_to; k <= 13 * round_to; ++k)
            steps.push_back(k);
        // Two inches' worth of steps, taken inward from each end of the range.
        for (std::int64_t k = 0; k < 2 * round_to; ++k) {
            steps.push_back(largest - k);
            steps.push_back(smallest + k);
        }
        for (const std::int64_t k : steps) {
            // The expected double is what the field holds, RoundToSteps of steps / RoundTo, not
            // the plain quotient.
            const double held = lengthedit::RoundToSteps(
                static_cast<double>(k) / static_cast<double>(round_to), round_to);
            // showFeet picks the feet-inch writer and reader together, or else the inch-fraction
            // pair.
            const std::string text = showFeet
                                         ? lengthedit::FormatFeetAndInches(held, round_to, true)
                                         : lengthedit::FormatInchesAndFraction(held, round_to, '.');
            const lengthedit::Result<lengthedit::Length> length =
                showFeet ? lengthedit::ReadFeetInchLength(text, round_to)
                         : lengthedit::ReadInchFractionLength(text, round_to);
            // If the reader refuses the formatter's own text, the sweep stops and shows the
            // message.
            ASSERT_TRUE(length) << "'" << text << "': " << length.RefusalMessage();
            const double read = length->DecInch;
            // A zero passes with either sign; any other value must come back equal and with the
            // same bits.
            ASSERT_TRUE(read == held && (held == 0 || SameBits(read, held)))
                << k << "/" << round_to << " '" << text << "' read " << read;
        }
    }
}

TEST(ParseFeetAndInches, ReadsTheDisplayOfEveryStepAsTheLengthHeld) {
    ExpectTheDisplayOfEveryStepReadsBack(true);
}

TEST(ReadInchFractionLength, ReadsTheDisplayOfEveryStepAsTheLengthHeld) {
    ExpectTheDisplayOfEveryStepReadsBack(false);
}

} // namespace
