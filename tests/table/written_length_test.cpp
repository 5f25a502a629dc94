/*
 * Tests the conversion between lengths in inches and the text people write for them, through
 * WriteLength, ReadWrittenLength, CellLength, ReadPlainNumber, FullLengthText and the two message
 * builders. Most suites pair one input with its expected text or double, and with nullopt where
 * nothing may be written or read. The round-trip suite writes lengths across the whole field in
 * each mode and grid and reads them back. It checks that each lands on the double nearest its
 * whole number of steps over RoundTo, the same double CellLength holds. Across the expectations a
 * length must round to more than -1000 feet and less than 10000 feet, that is between -12000 and
 * 120000 inches exclusive.
 */
#include "lengthedit/written/written_length.h"

#include "lengthedit/core/rounding.h"
#include "lengthedit/written/length_notation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using lengthedit::ReadWrittenLength;
using lengthedit::WriteLength;

// One WriteLength call and the text it must give. In these cases mode 0 writes feet, inches and a
// reduced fraction, 1 decimal inches, 2 decimal feet, and any other mode decimal inches; roundTo
// is the denominator of the grid the length is rounded to first.
struct WriteCase {
    double inches;
    int mode;
    int roundTo;
    char separator;
    const char* text; // nullptr: nothing written
    // Only mode 0 is affected: the decimal modes write the same text either way.
    bool showFeet = true;
};

// Found by gtest through argument lookup, so a failing case is named by its values rather than by
// a dump of its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.inches << " in, mode " << c.mode << ", 1/" << c.roundTo << ", '" << c.separator << "'"
        << (c.showFeet ? "" : ", without feet");
}

class WritesALength : public testing::TestWithParam<WriteCase> {};

TEST_P(WritesALength, AsPeopleWriteIt) {
    const WriteCase& c = GetParam();
    const std::optional<std::string> text =
        WriteLength(c.inches, c.mode, c.roundTo, c.separator, c.showFeet);
    if (c.text == nullptr) {
        // gtest evaluates the streamed message only when the check fails, so the optional is
        // dereferenced only when it does hold a text.
        EXPECT_FALSE(text.has_value()) << *text;
        return;
    }
    // Stops the case here, so the next line never dereferences an empty optional.
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(c.text, *text);
}

// Non-finite inputs must give no text in any mode.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    FeetAndInches, WritesALength,
    testing::Values(
        WriteCase{66.5, 0, 16, '.', "5' 6 1/2\""}, WriteCase{60.0, 0, 16, '.', "5' 0\""},
        WriteCase{12.5, 0, 16, '.', "1' 1/2\""}, WriteCase{6.5, 0, 16, '.', "6 1/2\""},
        WriteCase{0.5, 0, 16, '.', "1/2\""}, WriteCase{0.0, 0, 16, '.', "0\""},
        WriteCase{-0.0, 0, 16, '.', "0\""},
        // Rounds to minus zero: no sign on nothing.
        WriteCase{-0.01, 0, 16, '.', "0\""}, WriteCase{-14.25, 0, 16, '.', "-1' 2 1/4\""},
        WriteCase{-0.25, 0, 16, '.', "-1/4\""}, WriteCase{66.53, 0, 32, '.', "5' 6 17/32\""},
        WriteCase{66.53, 0, 16, '.', "5' 6 1/2\""},
        // Carried into the next inch and the next foot.
        WriteCase{11.99, 0, 16, '.', "1' 0\""}, WriteCase{1.0 / 3.0, 0, 10, '.', "3/10\""},
        WriteCase{2.4, 0, 1, '.', "2\""}, WriteCase{1.0 / 49.0, 0, 49, '.', "1/49\""},
        WriteCase{-(14.0 + 1.0 / 3.0), 0, 3, '.', "-1' 2 1/3\""},
        WriteCase{-2.0 / 3.0, 0, 3, '.', "-2/3\""},
        // A 32nd half a step past a 16th goes up to the next.
        WriteCase{66.03125, 0, 16, '.', "5' 6 1/16\""}, WriteCase{66.0625, 0, 4, '.', "5' 6\""}));

// Without feet, the whole inches carry the count of feet; 119999.99 at 1/16 still rounds onto the
// 120000 limit and gives nothing.
INSTANTIATE_TEST_SUITE_P(
    InchesWithoutFeet, WritesALength,
    testing::Values(
        WriteCase{66.5, 0, 16, '.', "66 1/2\"", false},
        WriteCase{99.0625, 0, 16, '.', "99 1/16\"", false},
        WriteCase{60.0, 0, 16, '.', "60\"", false}, WriteCase{6.5, 0, 16, '.', "6 1/2\"", false},
        WriteCase{0.5, 0, 16, '.', "1/2\"", false}, WriteCase{0.0, 0, 16, '.', "0\"", false},
        WriteCase{-0.01, 0, 16, '.', "0\"", false},
        WriteCase{-14.25, 0, 16, '.', "-14 1/4\"", false},
        WriteCase{11.99, 0, 16, '.', "12\"", false},
        WriteCase{-(14.0 + 1.0 / 3.0), 0, 3, '.', "-14 1/3\"", false},
        WriteCase{119999.96875, 0, 32, '.', "119999 31/32\"", false},
        WriteCase{-11999.96875, 0, 32, '.', "-11999 31/32\"", false},
        WriteCase{119999.99, 0, 16, '.', nullptr, false},
        // The decimal modes have no feet to leave out.
        WriteCase{66.5, 1, 16, '.', "66.5\"", false}, WriteCase{66.0, 2, 16, '.', "5.5'", false}));

// The decimal modes also round to the grid first: 1/3 at 1/16 is 5.33 steps, rounded to 5, written
// 0.3125. In feet, 66.5/12 is written to six places, 5.541667, and 66/12 drops its trailing zeros
// to 5.5.
INSTANTIATE_TEST_SUITE_P(
    Decimals, WritesALength,
    testing::Values(WriteCase{66.5, 1, 16, '.', "66.5\""},
                    WriteCase{1.0 / 3.0, 1, 16, '.', "0.3125\""},
                    WriteCase{-6.5, 1, 16, '.', "-6.5\""}, WriteCase{-0.01, 1, 16, '.', "0\""},
                    WriteCase{66.5, 1, 16, ',', "66,5\""}, WriteCase{66.5, 2, 16, '.', "5.541667'"},
                    WriteCase{66.0, 2, 16, '.', "5.5'"}, WriteCase{0.0, 2, 16, '.', "0'"},
                    WriteCase{66.0, 2, 16, ',', "5,5'"},
                    // A mode without a display of its own writes inches.
                    WriteCase{66.5, 7, 16, '.', "66.5\""}));

// 119999.96875 is 9999 feet 11 31/32 inches, the last 1/32 step below 10000 feet; -11999.96875 is
// the last one above -1000 feet. 120000 itself is refused, so both limits are exclusive, in every
// mode.
INSTANTIATE_TEST_SUITE_P(Limits, WritesALength,
                         testing::Values(WriteCase{119999.96875, 0, 32, '.', "9999' 11 31/32\""},
                                         WriteCase{-11999.96875, 0, 32, '.', "-999' 11 31/32\""},
                                         WriteCase{119999.96875, 1, 32, '.', "119999.96875\""},
                                         WriteCase{120000.0, 0, 32, '.', nullptr},
                                         // Rounding takes it over the limit.
                                         WriteCase{119999.99, 0, 16, '.', nullptr},
                                         WriteCase{-12000.0, 2, 16, '.', nullptr},
                                         WriteCase{kNaN, 0, 16, '.', nullptr},
                                         WriteCase{kInfinity, 1, 16, '.', nullptr},
                                         WriteCase{1e300, 0, 16, '.', nullptr}));

// Every written length reads back as the length it shows: the one rounded to
// 1/RoundTo inch.
struct RoundTripCase {
    // Mode passed to WriteLength, written with '.' as the separator.
    int mode;
    // Denominator of the grid shared by the writing, the reading and the expected value.
    int roundTo;
    bool showFeet = true;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << "mode " << c.mode << ", 1/" << c.roundTo << (c.showFeet ? "" : ", without feet");
}

class ReadsBackAsWritten : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ReadsBackAsWritten, TheRoundedLength) {
    const RoundTripCase& c = GetParam();
    // Step of the grid for this roundTo, as the rounding library gives it.
    const double increment = lengthedit::IncrementOf(c.roundTo);
    // From the lower limit to the upper one, with steps that meet every
    // fraction and both signs.
    for (double inches = -11999.4; inches < 119999.4; inches += 97.013) {
        // The thousandth brings in small lengths near zero, with the same spread of signs.
        for (const double length : {inches, inches / 1000.0}) {
            const std::optional<std::string> text =
                WriteLength(length, c.mode, c.roundTo, '.', c.showFeet);
            ASSERT_TRUE(text.has_value()) << length;
            const std::optional<double> read = ReadWrittenLength(*text, c.roundTo, '.');
            ASSERT_TRUE(read.has_value()) << *text;
            // The double nearest to the whole number of steps it rounds to.
            const double steps = std::round(lengthedit::RoundToIncrement(length, increment) *
                                            static_cast<double>(c.roundTo));
            EXPECT_EQ(steps / c.roundTo, *read) << length << " written " << *text;
        }
    }
}

// Includes denominators such as 3, 7, 49 and 99 whose steps have no exact binary value, and 12
// without feet, where a step count could be mistaken for feet.
INSTANTIATE_TEST_SUITE_P(
    Grids, ReadsBackAsWritten,
    testing::Values(RoundTripCase{0, 1}, RoundTripCase{0, 10}, RoundTripCase{0, 16},
                    RoundTripCase{0, 32}, RoundTripCase{0, 64}, RoundTripCase{1, 16},
                    RoundTripCase{1, 32}, RoundTripCase{2, 16}, RoundTripCase{2, 64},
                    RoundTripCase{0, 3}, RoundTripCase{0, 49}, RoundTripCase{1, 49},
                    RoundTripCase{2, 49}, RoundTripCase{1, 99}, RoundTripCase{2, 7},
                    RoundTripCase{0, 16, false}, RoundTripCase{0, 3, false},
                    RoundTripCase{0, 99, false}, RoundTripCase{0, 1, false},
                    RoundTripCase{0, 32, false}, RoundTripCase{0, 12, false}));

struct ReadCase {
    const char* text;
    int roundTo;
    char separator;
    // nullopt when the text must be refused.
    std::optional<double> inches;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << "'" << c.text << "' at 1/" << c.roundTo;
}

class ReadsAPastedLength : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsAPastedLength, OnTheGrid) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(c.inches, ReadWrittenLength(c.text, c.roundTo, c.separator));
}

// Reading snaps to the grid: "66.53\"" at 1/16 is 1064.48 steps, so 66.5, and "1/64\"" at 1/16 is
// a quarter step, so 0. "9999' 11 31/32\"" is refused at 1/16, where it rounds onto 10000 feet,
// and read at 1/32, where it is a step. A point is read even when the separator is a comma, but a
// comma is not read as grouping: "1,676 m" is refused. Metric converts at 25.4 mm an inch, so
// 1676.4 mm is 66 inches, and 1 mm is 0.63 steps at 1/16, read as 0.0625. 3048 m is exactly 120000
// inches and refused.
INSTANTIATE_TEST_SUITE_P(
    Pastes, ReadsAPastedLength,
    testing::Values(ReadCase{"5' 6 1/2\"", 16, '.', 66.5}, ReadCase{"66.53\"", 16, '.', 66.5},
                    ReadCase{"66.53\"", 32, '.', 66.53125}, ReadCase{"1/64\"", 16, '.', 0.0},
                    ReadCase{"5.541667'", 16, '.', 66.5}, ReadCase{"66,5\"", 16, ',', 66.5},
                    ReadCase{"hello", 16, '.', std::nullopt},
                    // A bare number could be feet as well as inches.
                    ReadCase{"66.5", 16, '.', std::nullopt}, ReadCase{"", 16, '.', std::nullopt},
                    ReadCase{"10000'", 16, '.', std::nullopt},
                    ReadCase{"9999' 11 31/32\"", 16, '.', std::nullopt},
                    ReadCase{"9999' 11 31/32\"", 32, '.', 119999.96875},
                    ReadCase{"5' 6 1/32\"", 16, '.', 66.0625}, ReadCase{"1200'", 49, '.', 14400.0},
                    ReadCase{"-1/3\"", 3, '.', -1.0 / 3.0}, ReadCase{"1/49\"", 49, '.', 1.0 / 49.0},
                    // The cells written without feet.
                    ReadCase{"99 1/16\"", 16, '.', 99.0625},
                    ReadCase{"-14 1/3\"", 3, '.', -(43.0 / 3.0)},
                    ReadCase{"119999 31/32\"", 32, '.', 119999.96875},
                    ReadCase{"120000\"", 16, '.', std::nullopt},
                    // Metric, onto the grid.
                    ReadCase{"1676.4 mm", 16, '.', 66.0}, ReadCase{"167.64 cm", 3, '.', 66.0},
                    ReadCase{"1.6764 m", 99, '.', 66.0}, ReadCase{"1676,4 mm", 16, ',', 66.0},
                    ReadCase{"1676.4 mm", 16, ',', 66.0}, ReadCase{"1 mm", 16, '.', 0.0625},
                    ReadCase{"-25.4 mm", 3, '.', -1.0}, ReadCase{"3048 m", 16, '.', std::nullopt},
                    ReadCase{"1,676 m", 16, '.', std::nullopt}));

// Whichever way a cell gets a length, it holds the same double for it: the
// nearest to its steps over RoundTo.
TEST(CellLength, OneDoubleForEachLengthOnTheGrid) {
    // Every grid from whole inches to 1/99, at zero, one step either side of it, just under a
    // foot, just over 66 inches, 1200 feet, and the last step inside each limit.
    for (int roundTo = 1; roundTo <= 99; ++roundTo) {
        for (const double steps :
             {0.0, 1.0, -1.0, 12.0 * roundTo - 1, 66.0 * roundTo + 1, 14400.0 * roundTo,
              120000.0 * roundTo - 1, -12000.0 * roundTo + 1}) {
            // The double nearest steps/roundTo, which every path below must give back unchanged.
            const double length = steps / roundTo;
            // A length already on the grid is held as it is.
            EXPECT_EQ(length, lengthedit::CellLength(length, roundTo)) << steps << "/" << roundTo;
            for (int mode = 0; mode <= 2; ++mode) {
                // Each of the three written modes must read back to the very same double, not
                // merely to one within rounding error.
                const std::optional<std::string> text = WriteLength(length, mode, roundTo, '.');
                ASSERT_TRUE(text.has_value()) << steps << "/" << roundTo;
                EXPECT_EQ(length, ReadWrittenLength(*text, roundTo, '.'))
                    << *text << " at 1/" << roundTo;
            }
            // Reached by sums rather than one division.
            const double feet = std::trunc(length / 12.0);
            const double summed = feet * 12.0 + (length - feet * 12.0);
            EXPECT_EQ(length, lengthedit::CellLength(summed, roundTo));
        }
    }
}

struct CellLengthCase {
    double inches;
    int roundTo;
    // nullopt when the rounded length is at or past a limit, or is not finite.
    std::optional<double> held;
};

void PrintTo(const CellLengthCase& c, std::ostream* os) {
    *os << c.inches << " at 1/" << c.roundTo;
}

class HoldsOnTheGrid : public testing::TestWithParam<CellLengthCase> {};

TEST_P(HoldsOnTheGrid, OrNothing) {
    const CellLengthCase& c = GetParam();
    EXPECT_EQ(c.held, lengthedit::CellLength(c.inches, c.roundTo));
}

// Half a step goes up: 66.03125 and 3.09375 are each 1056.5 and 49.5 steps at 1/16, held as
// 66.0625 and 3.125. 119999.97 at 1/16 is 1919999.52 steps, rounded to 1920000, which is 120000
// inches and so not held; -11999.99 likewise rounds to -12000.
INSTANTIATE_TEST_SUITE_P(
    Lengths, HoldsOnTheGrid,
    testing::Values(CellLengthCase{66.03125, 16, 66.0625}, CellLengthCase{3.09375, 16, 3.125},
                    CellLengthCase{66.0625, 4, 66.0}, CellLengthCase{66.503, 16, 66.5},
                    CellLengthCase{-0.01, 16, 0.0}, CellLengthCase{14400.0, 49, 14400.0},
                    CellLengthCase{119999.96875, 32, 119999.96875},
                    // Rounded onto the limit, which the field does not reach.
                    CellLengthCase{119999.97, 16, std::nullopt},
                    CellLengthCase{-11999.99, 16, std::nullopt},
                    CellLengthCase{120000.0, 99, std::nullopt},
                    CellLengthCase{1e300, 16, std::nullopt}, CellLengthCase{kNaN, 16, std::nullopt},
                    CellLengthCase{-kInfinity, 16, std::nullopt}));

TEST(CellLength, NegativeZeroIsZero) {
    // -0.01 rounds to minus zero, and CellLength must hold plain zero instead. The dereference
    // relies on both lengths being held.
    EXPECT_FALSE(std::signbit(*lengthedit::CellLength(-0.01, 16)));
    EXPECT_FALSE(std::signbit(*lengthedit::CellLength(-0.0, 16)));
}

struct PlainNumberCase {
    const char* text;
    char separator;
    std::optional<double> number;
};

void PrintTo(const PlainNumberCase& c, std::ostream* os) {
    *os << "'" << c.text << "' with '" << c.separator << "'";
}

class ReadsAPlainNumber : public testing::TestWithParam<PlainNumberCase> {};

TEST_P(ReadsAPlainNumber, OrNothing) {
    const PlainNumberCase& c = GetParam();
    EXPECT_EQ(c.number, lengthedit::ReadPlainNumber(c.text, c.separator));
}

// An optional sign, digits and at most one separator, with digits on at least one side of it; a
// point is read even when the separator is a comma. Spaces, grouping, exponents, hex, a unit mark
// and the words nan and inf are all refused. No range is checked: 119999.97 is read though no cell
// can hold it.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadsAPlainNumber,
    testing::Values(
        PlainNumberCase{"66.5", '.', 66.5}, PlainNumberCase{"66", '.', 66.0},
        PlainNumberCase{"-3", '.', -3.0}, PlainNumberCase{"+3", '.', 3.0},
        PlainNumberCase{".5", '.', 0.5}, PlainNumberCase{"66.", '.', 66.0},
        PlainNumberCase{"66,5", ',', 66.5}, PlainNumberCase{"66.5", ',', 66.5},
        PlainNumberCase{"119999.97", '.', 119999.97},
        // Not exactly a number.
        PlainNumberCase{"66,5", '.', std::nullopt}, PlainNumberCase{"1,000.5", '.', std::nullopt},
        PlainNumberCase{"1.2.3", '.', std::nullopt}, PlainNumberCase{"", '.', std::nullopt},
        PlainNumberCase{"-", '.', std::nullopt}, PlainNumberCase{".", '.', std::nullopt},
        PlainNumberCase{" 66", '.', std::nullopt}, PlainNumberCase{"66 ", '.', std::nullopt},
        PlainNumberCase{"1e6", '.', std::nullopt}, PlainNumberCase{"66.5\"", '.', std::nullopt},
        PlainNumberCase{"0x10", '.', std::nullopt}, PlainNumberCase{"--3", '.', std::nullopt},
        PlainNumberCase{"nan", '.', std::nullopt}, PlainNumberCase{"inf", '.', std::nullopt}));

TEST(ReadPlainNumber, DigitsPastTheLargestDoubleAreAnInfiniteNumber) {
    const std::string huge = "1" + std::string(400, '0');
    // Too many digits give an infinite number rather than nothing, keeping the sign.
    EXPECT_EQ(kInfinity, lengthedit::ReadPlainNumber(huge, '.'));
    EXPECT_EQ(-kInfinity, lengthedit::ReadPlainNumber("-" + huge, '.'));
}

TEST(FullLengthText, AllTheDigitsOfTheDouble) {
    using lengthedit::FullLengthText;
    EXPECT_EQ("119999.97\"", FullLengthText(119999.97, '.'));
    EXPECT_EQ("119999,97\"", FullLengthText(119999.97, ','));
    EXPECT_EQ("-0.1\"", FullLengthText(-0.1, '.'));
    // As many digits as the double needs to read back unchanged: 0.1 + 0.2 is not the double of
    // 0.3.
    EXPECT_EQ("0.30000000000000004\"", FullLengthText(0.1 + 0.2, '.'));
    EXPECT_EQ("1000000\"", FullLengthText(1e6, '.'));
    // A large enough value is written with an exponent.
    EXPECT_EQ("1e+20\"", FullLengthText(1e20, '.'));
    // Each reads back as the same double.
    for (const double value : {119999.97, -11999.990000000002, 1.0 / 3.0, 123456.789e3}) {
        std::string text = FullLengthText(value, '.');
        // Drops the inch mark so std::stod sees only the number.
        text.pop_back();
        EXPECT_EQ(value, std::stod(text)) << text;
    }
}

TEST(NoCellLengthMessage, SaysWhyInTheUsersWords) {
    using lengthedit::NoCellLengthMessage;
    // When rounding to the grid carries a length onto a limit, the message names the rounded
    // length in feet and the grid: 119999.97 is 9999.9975 feet, or 10000 feet at 1/16. A grid of 1
    // is called "inch" rather than "1/1 inch".
    EXPECT_EQ("The cell holds 119999.97\", which is 10000 feet to the nearest 1/16 inch: a "
              "length must be less than 10000 feet",
              NoCellLengthMessage(119999.97, 16, '.'));
    EXPECT_EQ("The cell holds -11999.6\", which is -1000 feet to the nearest inch: a length "
              "must be more than -1000 feet",
              NoCellLengthMessage(-11999.6, 1, '.'));
    // A length already past the limit gives only the limit, without the rounding.
    EXPECT_EQ("The cell holds 1000000\": a length must be less than 10000 feet",
              NoCellLengthMessage(1e6, 16, '.'));
    EXPECT_EQ("The cell holds -12000\": a length must be more than -1000 feet",
              NoCellLengthMessage(-12000.0, 16, '.'));
    EXPECT_EQ("The cell holds inf, which is not a finite length",
              NoCellLengthMessage(kInfinity, 16, '.'));
}

TEST(NotALengthMessage, NamesWhatTheCellHolds) {
    using lengthedit::NotALengthMessage;
    // The second argument says whether the cell holds a text: if so it is quoted and called a
    // text, otherwise the value is shown bare. Empty is "no length" for a non-text cell but "an
    // empty text" for a text.
    EXPECT_EQ("The cell holds the text \"a board\", which is not a number of inches",
              NotALengthMessage("a board", true));
    EXPECT_EQ("The cell holds true, which is not a number of inches",
              NotALengthMessage("true", false));
    EXPECT_EQ("The cell holds no length", NotALengthMessage("", false));
    EXPECT_EQ("The cell holds an empty text, not a number of inches", NotALengthMessage("", true));
}

} // namespace
