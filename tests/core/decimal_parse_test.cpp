/*
 * Checks that ParseDecimal, which throws, and ReadDecimal, which returns a DecimalReading, agree
 * over shared tables. Each value case must give the same bits from both forms. Each error case
 * must give the same message, thrown as EConvertError or held in Refusal. The range tests build
 * exact halfway integers with BigDecimal to find where rounding tips into EOverflow or
 * EConvertError. The separator tests show that ParseDecimal follows the separator
 * ScopedDecimalSeparator sets, unless a separator is passed to it.
 */
#include "lengthedit/field/regional_decimal.h"

#include "big_decimal.h"
#include "platform/exceptions.h"
#include "platform/regional_settings.h"
#include "same_bits.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using coretest::BigDecimal;
using coretest::SameBits;
using lengthedit::ParseDecimal;

// One text and the double it must read; SameBits compares bit patterns, so 0.0 and -0.0 count as
// different, which the signed-zero cases need.
struct ValueCase {
    std::string text;
    double expected;
};

// Lets gtest name a case by its quoted text instead of dumping the struct's bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

class ParseDecimalValueTest : public testing::TestWithParam<ValueCase> {
protected:
    // Held for each test's lifetime, so every case here reads a point as the separator.
    platform::ScopedDecimalSeparator FPoint{'.'};
};

TEST_P(ParseDecimalValueTest, ReadsTheNearestDouble) {
    const ValueCase& c = GetParam();
    EXPECT_TRUE(SameBits(c.expected, ParseDecimal(c.text))) << "'" << c.text << "'";
}

TEST_P(ParseDecimalValueTest, TheValueFormReadsTheSameDouble) {
    const ValueCase& c = GetParam();
    // The value form takes the separator as an argument and does not throw; when it succeeds,
    // Refusal must stay empty.
    const lengthedit::DecimalReading reading = lengthedit::ReadDecimal(c.text, '.');
    ASSERT_TRUE(reading.Value) << "'" << c.text << "': " << reading.Refusal;
    EXPECT_TRUE(SameBits(c.expected, *reading.Value)) << "'" << c.text << "'";
    EXPECT_EQ(reading.Refusal, "");
}

constexpr double kMin = std::numeric_limits<double>::denorm_min();
constexpr double kMax = std::numeric_limits<double>::max();

// The table expects spaces to be dropped and an upper-case unit word after the number to be
// ignored. A lone point or sign reads as zero and keeps its sign. An empty exponent, as in "1E" or
// "2.5E-", counts as none. Values below half the smallest subnormal go to signed zero, and a zero
// mantissa stays zero even under exponent 4999.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDecimalValueTest,
    testing::Values(ValueCase{"66     .5      IN", 66.5}, ValueCase{"5      .541666 FT", 5.541666},
                    ValueCase{"-     6.5      IN", -6.5}, ValueCase{".", 0.0},
                    ValueCase{"-.", -0.0}, ValueCase{"-0", -0.0}, ValueCase{"+0", 0.0},
                    ValueCase{"-0.000E7", -0.0}, ValueCase{"1E3", 1000.0}, ValueCase{"1E", 1.0},
                    ValueCase{"1e+3", 1000.0}, ValueCase{"1E-3", 0.001}, ValueCase{"2.5E-", 2.5},
                    ValueCase{".5", 0.5}, ValueCase{"5.", 5.0}, ValueCase{"+5.E1", 50.0},
                    ValueCase{"-5.5E-1", -0.55}, ValueCase{"0001.2500", 1.25},
                    ValueCase{"1E0000000000000000003", 1000.0}, // leading zeros never reach 500
                    ValueCase{"12.5 IN FT", 12.5}, ValueCase{"+.E1", 0.0}, ValueCase{"0.1", 0.1},
                    ValueCase{"0.30000000000000004", 0.30000000000000004},
                    ValueCase{"123456789012345678901234567890", 123456789012345678901234567890.0},
                    ValueCase{"1.7976931348623157E308", kMax}, ValueCase{"4.9E-324", kMin},
                    ValueCase{"3E-324", kMin}, ValueCase{"2E-324", 0.0}, ValueCase{"-1E-400", -0.0},
                    ValueCase{"2.2250738585072011E-308", 0x0.fffffffffffffp-1022},
                    ValueCase{"1E-4999", 0.0}, ValueCase{"0E4999", 0.0},
                    ValueCase{"0000000000000000000000000000000000000000.0E-4999", 0.0}));

// An unreadable text and the form the message quotes: spaces and an upper-case unit word are
// dropped, but a lower-case "in" is kept.
struct ErrorCase {
    std::string text;
    std::string cleaned; // as the message quotes it
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

class ParseDecimalConvertErrorTest : public testing::TestWithParam<ErrorCase> {
protected:
    platform::ScopedDecimalSeparator FPoint{'.'};
};

TEST_P(ParseDecimalConvertErrorTest, QuotesTheCleanedText) {
    const ErrorCase& c = GetParam();
    try {
        ParseDecimal(c.text);
        ADD_FAILURE() << "'" << c.text << "' was read";
    } catch (const platform::EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + c.cleaned + "' is not a valid floating point value");
    }
}

TEST_P(ParseDecimalConvertErrorTest, TheValueFormRefusesWithTheSameMessage) {
    const ErrorCase& c = GetParam();
    const lengthedit::DecimalReading reading = lengthedit::ReadDecimal(c.text, '.');
    // A refusal leaves no value and no Overflow flag, which keeps convert errors apart from the
    // overflow cases below.
    EXPECT_FALSE(reading.Value) << "'" << c.text << "'";
    EXPECT_FALSE(reading.Overflow) << "'" << c.text << "'";
    EXPECT_EQ(reading.Refusal, "'" + c.cleaned + "' is not a valid floating point value");
}

// Exponents of 5000 or more are refused even for zero. Values above the extended format's largest,
// about 1.19E4932, are convert errors rather than overflows.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDecimalConvertErrorTest,
    testing::Values(ErrorCase{"", ""}, ErrorCase{"   IN", ""}, ErrorCase{"-", "-"},
                    ErrorCase{"+", "+"}, ErrorCase{"E3", "E3"}, ErrorCase{"-E3", "-E3"},
                    ErrorCase{"1E5000", "1E5000"},   // a digit left after 500
                    ErrorCase{"0E5000", "0E5000"},   // even for zero
                    ErrorCase{"1E-5000", "1E-5000"}, //
                    ErrorCase{"1E4999", "1E4999"},   // beyond the extended range
                    ErrorCase{"1.2E4932", "1.2E4932"}, ErrorCase{"-1.2E4932", "-1.2E4932"},
                    ErrorCase{"1.2.3", "1.2.3"}, ErrorCase{"1,000", "1,000"},
                    ErrorCase{"1 2,5", "12,5"}, ErrorCase{"  12.5 in ", "12.5in"},
                    ErrorCase{"abc", "abc"}, ErrorCase{"1e3x", "1e3x"}, ErrorCase{"inf", "inf"},
                    ErrorCase{"nan", "nan"}, ErrorCase{"0x1A", "0x1A"}, ErrorCase{"--1", "--1"},
                    ErrorCase{"1E+-3", "1E+-3"}, ErrorCase{"1E3.5", "1E3.5"},
                    ErrorCase{"1\t5", "1\t5"}, ErrorCase{"E", "E"}));

// Texts above the largest double but inside the extended range throw EOverflow, not EConvertError:
// 1E309 lies just past the double range, and 1.1E4932 just under the extended limit.
TEST(ParseDecimalOverflow, BeyondTheLargestDoubleIsAFloatingPointOverflow) {
    platform::ScopedDecimalSeparator point('.');
    for (const char* text : {"1E400", "-1E400", "1E309", "1.1E4932", "1E499"}) {
        try {
            ParseDecimal(text);
            ADD_FAILURE() << "'" << text << "' was read";
        } catch (const platform::EOverflow& error) {
            EXPECT_EQ(error.Message(), "Floating point overflow");
        }
    }
}

TEST(ParseDecimalOverflow, TheValueFormRefusesAsAnOverflow) {
    for (const char* text : {"1E400", "-1E400", "1E309", "1.1E4932", "1E499"}) {
        const lengthedit::DecimalReading reading = lengthedit::ReadDecimal(text, '.');
        EXPECT_FALSE(reading.Value) << "'" << text << "'";
        // The value form reports these with Overflow set and the same message in Refusal.
        EXPECT_TRUE(reading.Overflow) << "'" << text << "'";
        EXPECT_EQ(reading.Refusal, "Floating point overflow");
    }
}

// The text of an exact integer, and the same less one.
std::string LessOne(std::string digits) {
    // None of the numbers used here ends in 0.
    --digits.back();
    return digits;
}

// True only when ParseDecimal throws Error; no exception, or one of another type, gives false, so
// a wrongly typed error fails the EXPECT instead of escaping the test.
template <typename Error> bool Raises(const std::string& text) {
    try {
        ParseDecimal(text);
    } catch (const Error&) {
        return true;
    } catch (...) {
    }
    return false;
}

TEST(ParseDecimalRange, TheDoubleOverflowStartsHalfAnUnitAboveTheLargest) {
    platform::ScopedDecimalSeparator point('.');
    // 2^1024 - 2^970, halfway between the largest double and 2^1024: a tie
    // that rounds to the even neighbour, which is out of range.
    const std::string halfway = BigDecimal::PowerOf(2, 970).Times((1ULL << 54) - 1).Digits();
    // A tie goes to the even neighbour, here 2^1024, so the exact halfway text overflows. One less
    // rounds down to the largest double, with either sign.
    EXPECT_TRUE(Raises<platform::EOverflow>(halfway));
    EXPECT_TRUE(SameBits(kMax, ParseDecimal(LessOne(halfway))));
    EXPECT_TRUE(SameBits(-kMax, ParseDecimal("-" + LessOne(halfway))));
}

TEST(ParseDecimalRange, TheExtendedRangeEndsHalfAnUnitAboveItsLargest) {
    platform::ScopedDecimalSeparator point('.');
    // 2^16384 - 2^16319 = 2^16319 * (2^65 - 1), and 2^65 - 1 = 253921 *
    // 145295143558111.
    const std::string halfway =
        BigDecimal::PowerOf(2, 16319).Times(253921).Times(145295143558111ULL).Digits();
    // At the extended format's halfway point the text is past that range and refused as a convert
    // error. One below it still reads, but it lies above the largest double, so it overflows.
    EXPECT_TRUE(Raises<platform::EConvertError>(halfway));
    EXPECT_TRUE(Raises<platform::EOverflow>(LessOne(halfway)));
}

TEST(ParseDecimalRange, BelowTheSmallestDoubleIsTheNearestDouble) {
    platform::ScopedDecimalSeparator point('.');
    // 2^-1075, half the smallest subnormal, is 5^1075 * 10^-1075: a tie that
    // goes to zero; anything above it goes to the smallest subnormal.
    const std::string half = BigDecimal::PowerOf(5, 1075).Digits();
    EXPECT_TRUE(SameBits(0.0, ParseDecimal(half + "E-1075")));
    EXPECT_TRUE(SameBits(-0.0, ParseDecimal("-" + half + "E-1075")));
    // Appending a 1 and moving the exponent one place adds 10^-1076 to the tie, just enough to
    // round up to the smallest subnormal.
    EXPECT_TRUE(SameBits(kMin, ParseDecimal(half + "1E-1076")));
    // Seventeen zeros and a 1 shift the exponent eighteen places, from -1075 to -1093, so the
    // excess over the tie is only 10^-1093; it still rounds away from zero.
    EXPECT_TRUE(SameBits(-kMin, ParseDecimal("-" + half + "000000000000000001E-1093")));
}

TEST(ParseDecimalSeparator, FollowsTheUsersSeparator) {
    platform::ScopedDecimalSeparator comma(',');
    // Under a comma separator the comma takes every role the point had, including a bare separator
    // and one just before the exponent.
    EXPECT_TRUE(SameBits(66.5, ParseDecimal("66     ,5      IN")));
    EXPECT_TRUE(SameBits(-0.0, ParseDecimal("-,")));
    EXPECT_TRUE(SameBits(0.001, ParseDecimal("1,E-3")));
    EXPECT_TRUE(SameBits(0.1, ParseDecimal(",1")));
    try {
        ParseDecimal("12.5");
        ADD_FAILURE() << "a point was read under a comma separator";
    } catch (const platform::EConvertError& error) {
        EXPECT_EQ(error.Message(), "'12.5' is not a valid floating point value");
    }
}

TEST(ParseDecimalSeparator, TheCoreReadsTheSeparatorItIsGivenWhateverTheUsers) {
    platform::ScopedDecimalSeparator point('.');
    // An explicit separator argument overrides the user's setting for both forms.
    EXPECT_TRUE(SameBits(66.5, ParseDecimal("66     ,5      IN", ',')));
    EXPECT_TRUE(SameBits(0.001, *lengthedit::ReadDecimal("1,E-3", ',').Value));
    const lengthedit::DecimalReading point_read = lengthedit::ReadDecimal("12.5", ',');
    EXPECT_FALSE(point_read.Value);
    EXPECT_EQ(point_read.Refusal, "'12.5' is not a valid floating point value");

    platform::ScopedDecimalSeparator comma(',');
    // The reverse holds too: with the user's comma in force, a point passed in still reads 12.5.
    EXPECT_TRUE(SameBits(12.5, ParseDecimal("12.5", '.')));
}

} // namespace
