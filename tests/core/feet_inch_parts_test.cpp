/*
 * Checks the pieces that sit between a length and its text. FeetInchPartsOfSteps splits a signed
 * count of 1/perInch steps into a sign, feet, inches and a fraction in lowest terms, and
 * ReducedFeetInchParts reduces pieces given directly. ReadingOf and FeetInchLength turn parts back
 * into a length. FeetInchTemplateText, InchFractionTemplateText and AppendPadded place the pieces
 * in fixed-width text. The last test ties the named limits to the range checks, the entry text and
 * the range message, so a changed limit that disagrees with any of them fails here.
 */
#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/feet_inch_parse.h"
#include "lengthedit/core/feet_inch_parts.h"
#include "lengthedit/core/field_limits.h"
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/core/padded_number.h"
#include "lengthedit/field/feet_inch_entry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using lengthedit::FeetInchParts;

// Compares piece by piece, so a failure names the piece that differs; the pieces run negative,
// feet, inches, numerator, denominator, the order the tables use.
void ExpectParts(const FeetInchParts& parts, const FeetInchParts& expected) {
    EXPECT_EQ(parts.negative, expected.negative);
    EXPECT_EQ(parts.feet, expected.feet);
    EXPECT_EQ(parts.inches, expected.inches);
    EXPECT_EQ(parts.numerator, expected.numerator);
    EXPECT_EQ(parts.denominator, expected.denominator);
}

// A count of steps of 1/perInch inch, sign included, and the parts expected from it.
struct StepsCase {
    std::int64_t steps;
    std::int64_t perInch;
    FeetInchParts expected;
};

void PrintTo(const StepsCase& c, std::ostream* os) {
    *os << c.steps << " / " << c.perInch;
}

class FeetInchPartsOfStepsTest : public testing::TestWithParam<StepsCase> {};

TEST_P(FeetInchPartsOfStepsTest, SplitsAndReduces) {
    const StepsCase& c = GetParam();
    // Worked example: 1064 sixteenths is 66 * 16 + 8, so 66 inches, which is 5 feet 6, and 8/16
    // reduces to 1/2. A negative count sets the flag and splits its size the same way, and no
    // fraction comes out as 0/0. The INT64_MIN row shows the size is taken without overflow.
    ExpectParts(lengthedit::FeetInchPartsOfSteps(c.steps, c.perInch), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FeetInchPartsOfStepsTest,
    testing::Values(StepsCase{0, 16, {false, 0, 0, 0, 0}},
                    // 66 inches and 66 1/2 inches.
                    StepsCase{1056, 16, {false, 5, 6, 0, 0}},
                    StepsCase{1064, 16, {false, 5, 6, 1, 2}},
                    StepsCase{-1064, 16, {true, 5, 6, 1, 2}}, StepsCase{-8, 16, {true, 0, 0, 1, 2}},
                    StepsCase{24, 64, {false, 0, 0, 3, 8}},
                    // 12 1/3 inches in thirds.
                    StepsCase{37, 3, {false, 1, 0, 1, 3}}, StepsCase{1, 1, {false, 0, 1, 0, 0}},
                    StepsCase{11, 1, {false, 0, 11, 0, 0}}, StepsCase{12, 1, {false, 1, 0, 0, 0}},
                    // 9999 ft 11 31/32 in, the largest the template shows at 1/32.
                    StepsCase{(9999 * 12 + 11) * 32 + 31, 32, {false, 9999, 11, 31, 32}},
                    // The ends of the 64-bit range: 2^63 inches is 768614336404564650
                    // feet 8 inches; 2^63 - 1 32nds is 24019198012642645 feet 3 31/32.
                    StepsCase{INT64_MIN, 1, {true, 768614336404564650, 8, 0, 0}},
                    StepsCase{INT64_MAX, 32, {false, 24019198012642645, 3, 31, 32}}));

TEST(ReducedFeetInchParts, BringsTheFractionToLowestTerms) {
    // 6/8 reduces to 3/4, and 10/1000000000 reduces by the common factor 10. A zero numerator
    // gives 0/0 whatever the denominator, and feet past the 32-bit range pass through untouched.
    ExpectParts(lengthedit::ReducedFeetInchParts(true, 3, 11, 6, 8), {true, 3, 11, 3, 4});
    ExpectParts(lengthedit::ReducedFeetInchParts(false, 0, 0, 10, 1000000000),
                {false, 0, 0, 1, 100000000});
    ExpectParts(lengthedit::ReducedFeetInchParts(false, 2147483648, 0, 0, 7),
                {false, 2147483648, 0, 0, 0});
    // The sign stands even for a length that comes to nothing, as "-0".
    ExpectParts(lengthedit::ReducedFeetInchParts(true, 0, 0, 0, 16), {true, 0, 0, 0, 0});
}

TEST(FeetInchParts, WholeInchesCountsTheFeet) {
    // WholeInches is feet * 12 + inches, leaving out both the sign and the fraction: 9999 * 12 +
    // 11 = 119999, even with the negative flag set.
    EXPECT_EQ((FeetInchParts{false, 5, 6, 1, 2}.WholeInches()), 66);
    EXPECT_EQ((FeetInchParts{true, 9999, 11, 0, 0}.WholeInches()), 119999);
}

TEST(FeetInchParts, ReadingOfKeepsEveryPart) {
    const lengthedit::FeetInchReading reading =
        lengthedit::ReadingOf(FeetInchParts{true, 5, 6, 1, 2});
    EXPECT_TRUE(reading.negative);
    EXPECT_EQ(reading.wholeInches, 66);
    EXPECT_EQ(reading.numerator, 1);
    EXPECT_EQ(reading.denominator, 2);
    EXPECT_EQ(lengthedit::FeetInchLength(reading, 16), -66.5);
}

// A set of parts and the exact text it lays out as.
struct TemplateCase {
    FeetInchParts parts;
    const char* expected;
};

void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << c.expected;
}

class FeetInchTemplateTextTest : public testing::TestWithParam<TemplateCase> {};

TEST_P(FeetInchTemplateTextTest, LaysOutThePieces) {
    const TemplateCase& c = GetParam();
    // The feet take four right-aligned places with the minus counted among them, so "-999" fills
    // them. A longer piece is written whole and pushes the rest to the right rather than being
    // cut.
    EXPECT_EQ(lengthedit::FeetInchTemplateText(c.parts), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FeetInchTemplateTextTest,
                         testing::Values(TemplateCase{{false, 5, 6, 1, 2}, "   5 -  6  1/ 2"},
                                         TemplateCase{{true, 5, 6, 1, 2}, "  -5 -  6  1/ 2"},
                                         TemplateCase{{false, 0, 0, 0, 0}, "   0 -  0  0/ 0"},
                                         TemplateCase{{true, 0, 0, 1, 32}, "  -0 -  0  1/32"},
                                         TemplateCase{{false, 9999, 11, 31, 32}, "9999 - 11 31/32"},
                                         TemplateCase{{true, 999, 11, 31, 32}, "-999 - 11 31/32"},
                                         // Pieces too long for their places are written whole.
                                         TemplateCase{{false, 10000, 0, 0, 0}, "10000 -  0  0/ 0"},
                                         TemplateCase{{true, 1000, 0, 0, 0}, "-1000 -  0  0/ 0"},
                                         TemplateCase{{false, 0, 0, 1, 100}, "   0 -  0  1/100"}));

class InchFractionTemplateTextTest : public testing::TestWithParam<TemplateCase> {};

TEST_P(InchFractionTemplateTextTest, LaysOutAllTheInchesAndTheFraction) {
    const TemplateCase& c = GetParam();
    // The feet are folded into six places of whole inches, so parts of 8 feet 3 inches and 1/16
    // give 8 * 12 + 3 = 99, written "    99  1/16".
    EXPECT_EQ(lengthedit::InchFractionTemplateText(c.parts), c.expected);
}

//                                                     "123456789012"
INSTANTIATE_TEST_SUITE_P(Table, InchFractionTemplateTextTest,
                         testing::Values(TemplateCase{{false, 5, 6, 1, 2}, "    66  1/ 2"},
                                         TemplateCase{{true, 5, 6, 1, 2}, "   -66  1/ 2"},
                                         TemplateCase{{false, 8, 3, 1, 16}, "    99  1/16"},
                                         TemplateCase{{false, 0, 0, 0, 0}, "     0  0/ 0"},
                                         TemplateCase{{true, 0, 0, 1, 32}, "    -0  1/32"},
                                         TemplateCase{{false, 9999, 11, 31, 32}, "119999 31/32"},
                                         TemplateCase{{true, 999, 11, 31, 32}, "-11999 31/32"},
                                         // Pieces too long for their places are written whole.
                                         TemplateCase{{false, 10000, 0, 0, 0}, "120000  0/ 0"},
                                         TemplateCase{{true, 1000, 0, 0, 0}, "-12000  0/ 0"},
                                         TemplateCase{{true, 10000, 0, 0, 0}, "-120000  0/ 0"},
                                         TemplateCase{{false, 0, 0, 1, 100}, "     0  1/100"}));

// A number to append, the width it is right-aligned in, and whether a minus goes before it.
struct PaddedCase {
    std::int64_t value;
    std::size_t width;
    bool minus;
    const char* expected;
};

void PrintTo(const PaddedCase& c, std::ostream* os) {
    *os << c.value << " in " << c.width << (c.minus ? " with minus" : "");
}

class AppendPaddedTest : public testing::TestWithParam<PaddedCase> {};

TEST_P(AppendPaddedTest, AppendsAfterWhatIsThere) {
    const PaddedCase& c = GetParam();
    std::string out = "x";
    lengthedit::AppendPadded(out, c.value, c.width, c.minus);
    // Starting from "x" shows the text is appended after what is already there. The number is
    // right-aligned in width places with the minus counted among them. A wider number is never
    // cut, width 0 gives no padding, and a negative value prints its own sign even with the minus
    // flag off.
    EXPECT_EQ(out, std::string("x") + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AppendPaddedTest,
    testing::Values(PaddedCase{5, 4, false, "   5"}, PaddedCase{5, 4, true, "  -5"},
                    PaddedCase{999, 4, true, "-999"}, PaddedCase{1000, 4, true, "-1000"},
                    PaddedCase{12345, 4, false, "12345"}, PaddedCase{0, 2, false, " 0"},
                    PaddedCase{0, 0, false, "0"}, PaddedCase{7, 0, true, "-7"},
                    PaddedCase{-5, 3, false, " -5"},
                    PaddedCase{INT64_MAX, 0, false, "9223372036854775807"}));

// The named limits are the ones the field's checks and its message use.
TEST(FieldLimits, AgreeWithTheTemplateAndItsMessage) {
    using namespace lengthedit;
    // At RoundTo 1, kInchesAtTheTop - 1 inches is the last length the template holds, shown as
    // "9999 - 11", so kInchesAtTheTop is 120000; likewise "-999 - 11" makes kInchesAtTheBottom
    // 12000.
    EXPECT_TRUE(FitsFeetInchTemplate(static_cast<double>(kInchesAtTheTop - 1), 1));
    EXPECT_FALSE(FitsFeetInchTemplate(static_cast<double>(kInchesAtTheTop), 1));
    EXPECT_TRUE(FitsFeetInchTemplate(-static_cast<double>(kInchesAtTheBottom - 1), 1));
    EXPECT_FALSE(FitsFeetInchTemplate(-static_cast<double>(kInchesAtTheBottom), 1));
    EXPECT_EQ(FeetInchEntryText(kInchesAtTheTop - 1, 1), "9999 - 11  0/ 0");
    // One inch past either end, FeetInchEntryText throws ELorvanError instead of writing the text.
    EXPECT_THROW(FeetInchEntryText(kInchesAtTheTop, 1), ELorvanError);
    EXPECT_EQ(FeetInchEntryText(-(kInchesAtTheBottom - 1), 1), "-999 - 11  0/ 0");
    EXPECT_THROW(FeetInchEntryText(-kInchesAtTheBottom, 1), ELorvanError);
    // Without feet the six places of inches hold just as much.
    EXPECT_EQ(*WriteFeetInchEntry(kInchesAtTheTop - 1, 1, 1, false), "119999  0/ 0");
    // With false the entry is laid out without feet, and the result tests false where the length
    // does not fit.
    EXPECT_FALSE(WriteFeetInchEntry(kInchesAtTheTop, 1, 1, false));
    EXPECT_EQ(*WriteFeetInchEntry(-(kInchesAtTheBottom - 1), 1, 1, false), "-11999  0/ 0");
    EXPECT_FALSE(WriteFeetInchEntry(-kInchesAtTheBottom, 1, 1, false));
    // Both end values, 119999 and -11999, take exactly kWholeInchPlaces characters, so the
    // inch-fraction layout holds them without spilling.
    EXPECT_EQ(std::to_string(kInchesAtTheTop - 1).size(), std::size_t(kWholeInchPlaces));
    EXPECT_EQ(std::to_string(-(kInchesAtTheBottom - 1)).size(), std::size_t(kWholeInchPlaces));
    const std::string message = kLengthOutOfRangeMessage;
    // The message must name one foot past each largest count of whole feet, as 10000 for 9999.
    EXPECT_NE(message.find("-" + std::to_string(kLargestNegativeFeet + 1) + " feet"),
              std::string::npos);
    EXPECT_NE(message.find(std::to_string(kLargestFeet + 1) + " feet"), std::string::npos);
}

} // namespace
