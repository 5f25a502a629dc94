#include "lengthedit/core/written_length.h"

#include "lengthedit/core/length_notation.h"
#include "lengthedit/core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using lengthedit::ReadWrittenLength;
using lengthedit::WriteLength;

struct WriteCase {
    double inches;
    int mode;
    int roundTo;
    char separator;
    const char* text; // nullptr: nothing written
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.inches << " in, mode " << c.mode << ", 1/" << c.roundTo << ", '" << c.separator << "'";
}

class WritesALength : public testing::TestWithParam<WriteCase> {};

TEST_P(WritesALength, AsPeopleWriteIt) {
    const WriteCase& c = GetParam();
    const std::optional<std::string> text = WriteLength(c.inches, c.mode, c.roundTo, c.separator);
    if (c.text == nullptr) {
        EXPECT_FALSE(text.has_value()) << *text;
        return;
    }
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(c.text, *text);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    FeetAndInches, WritesALength,
    testing::Values(WriteCase{66.5, 0, 16, '.', "5' 6 1/2\""},
                    WriteCase{60.0, 0, 16, '.', "5' 0\""}, WriteCase{12.5, 0, 16, '.', "1' 1/2\""},
                    WriteCase{6.5, 0, 16, '.', "6 1/2\""}, WriteCase{0.5, 0, 16, '.', "1/2\""},
                    WriteCase{0.0, 0, 16, '.', "0\""}, WriteCase{-0.0, 0, 16, '.', "0\""},
                    // Rounds to minus zero: no sign on nothing.
                    WriteCase{-0.01, 0, 16, '.', "0\""},
                    WriteCase{-14.25, 0, 16, '.', "-1' 2 1/4\""},
                    WriteCase{-0.25, 0, 16, '.', "-1/4\""},
                    WriteCase{66.53, 0, 32, '.', "5' 6 17/32\""},
                    WriteCase{66.53, 0, 16, '.', "5' 6 1/2\""},
                    // Carried into the next inch and the next foot.
                    WriteCase{11.99, 0, 16, '.', "1' 0\""},
                    WriteCase{1.0 / 3.0, 0, 10, '.', "3/10\""}, WriteCase{2.4, 0, 1, '.', "2\""}));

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
    int mode;
    int roundTo;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << "mode " << c.mode << ", 1/" << c.roundTo;
}

class ReadsBackAsWritten : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ReadsBackAsWritten, TheRoundedLength) {
    const RoundTripCase& c = GetParam();
    const double increment = lengthedit::IncrementOf(c.roundTo);
    // From the lower limit to the upper one, with steps that meet every
    // fraction and both signs.
    for (double inches = -11999.4; inches < 119999.4; inches += 97.013) {
        for (const double length : {inches, inches / 1000.0}) {
            const std::optional<std::string> text = WriteLength(length, c.mode, c.roundTo, '.');
            ASSERT_TRUE(text.has_value()) << length;
            const std::optional<double> read = ReadWrittenLength(*text, c.roundTo, '.');
            ASSERT_TRUE(read.has_value()) << *text;
            EXPECT_EQ(lengthedit::RoundToIncrement(length, increment), *read)
                << length << " written " << *text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, ReadsBackAsWritten,
                         testing::Values(RoundTripCase{0, 1}, RoundTripCase{0, 10},
                                         RoundTripCase{0, 16}, RoundTripCase{0, 32},
                                         RoundTripCase{0, 64}, RoundTripCase{1, 16},
                                         RoundTripCase{1, 32}, RoundTripCase{2, 16},
                                         RoundTripCase{2, 64}));

struct ReadCase {
    const char* text;
    int roundTo;
    char separator;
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
                    ReadCase{"9999' 11 31/32\"", 32, '.', 119999.96875}));

} // namespace
