/*
 * Checks DecimalText, which writes a long double in at most fifteen significant digits, against a
 * table of values and texts. Per the table, trailing zeros are dropped and both zeros write "0".
 * Magnitudes from 1E-4 up to fifteen integer digits are written positionally, the rest in E form.
 * Non-finite values write NAN, INF or -INF. A second table runs under a comma separator twice:
 * once through the user's setting, and once through the explicit argument, which must win over a
 * point set by the user.
 */
#include "lengthedit/regional_decimal.h"

#include "platform/regional_settings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using lengthedit::DecimalText;

// A long double, so the ends of the extended range and the nineteen-digit tie cases can be written
// exactly.
struct TextCase {
    long double value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.text;
}

class DecimalTextTest : public testing::TestWithParam<TextCase> {
protected:
    platform::ScopedDecimalSeparator FPoint{'.'};
};

TEST_P(DecimalTextTest, WritesFifteenSignificantDigits) {
    const TextCase& c = GetParam();
    EXPECT_EQ(DecimalText(c.value), c.text);
}

// The form is chosen after rounding, so 999999999999999.5 rounds to sixteen digits and comes out
// as 1E15.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalTextTest,
    testing::Values(
        TextCase{66.5, "66.5"}, TextCase{66.5 / 12, "5.54166666666667"}, TextCase{0.1, "0.1"},
        TextCase{2.0 / 3, "0.666666666666667"}, TextCase{-0.5, "-0.5"}, TextCase{0.0, "0"},
        TextCase{-0.0, "0"}, TextCase{4356, "4356"}, TextCase{0.0001, "0.0001"},
        TextCase{0.00012, "0.00012"}, TextCase{0.00001, "1E-5"}, TextCase{0.00009, "9E-5"},
        TextCase{999999999999999.0, "999999999999999"}, TextCase{1e15, "1E15"},
        TextCase{1.5e20, "1.5E20"}, TextCase{0.30000000000000004, "0.3"},
        TextCase{0.9999999999999999, "1"}, TextCase{999999999999999.5, "1E15"},
        TextCase{123456789012.0, "123456789012"}, TextCase{-1.5e-7, "-1.5E-7"},
        TextCase{100000000000000.5, "100000000000001"}, // sixteenth digit 5 goes up
        TextCase{9.9999999999999995e-5L, "0.0001"},     // positional after rounding
        TextCase{0.1L, "0.1"}, TextCase{1e100, "1E100"}, TextCase{-2.5e-300, "-2.5E-300"},
        // Ties at the eighteenth digit go to even before the sixteenth decides.
        TextCase{1234567890123454995.0L, "1.23456789012346E18"},
        TextCase{1234567890123454985.0L, "1.23456789012345E18"},
        TextCase{9999999999999999995.0L, "1E19"}, TextCase{9999999999999994995.0L, "1E19"},
        TextCase{9999999999999994985.0L, "9.99999999999999E18"},
        // The ends of the extended range.
        TextCase{std::numeric_limits<long double>::max(), "1.18973149535723E4932"},
        TextCase{std::numeric_limits<long double>::denorm_min(), "3.64519953188247E-4951"},
        TextCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        TextCase{std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        TextCase{std::numeric_limits<long double>::infinity(), "INF"},
        TextCase{-std::numeric_limits<long double>::infinity(), "-INF"}));

struct SeparatorCase {
    long double value;
    const char* text;
};

void PrintTo(const SeparatorCase& c, std::ostream* os) {
    *os << c.text;
}

class DecimalTextSeparatorTest : public testing::TestWithParam<SeparatorCase> {
protected:
    // DecimalText called without a separator takes the user's, set here to a comma for every case.
    platform::ScopedDecimalSeparator FComma{','};
};

TEST_P(DecimalTextSeparatorTest, UsesTheUsersSeparatorAndNoGrouping) {
    const SeparatorCase& c = GetParam();
    EXPECT_EQ(DecimalText(c.value), c.text);
}

TEST_P(DecimalTextSeparatorTest, TheCoreWritesTheSeparatorItIsGivenWhateverTheUsers) {
    const SeparatorCase& c = GetParam();
    platform::ScopedDecimalSeparator point('.');
    // The point set for this scope must lose to the comma passed in.
    EXPECT_EQ(DecimalText(c.value, ','), c.text);
}

// FormatFeetAndInches with these arguments gives a plain decimal with the comma. Every text
// LongestDecimalTexts returns must carry the comma it was given.
TEST(DecimalTextSeparator, TheFeetInchFallbackAndTheLongestTextsTakeTheSeparatorGiven) {
    platform::ScopedDecimalSeparator point('.');
    EXPECT_EQ(lengthedit::FormatFeetAndInches(66.5, 16, false, ','), "66,5");
    for (const std::string& text : lengthedit::LongestDecimalTexts(','))
        EXPECT_NE(text.find(','), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Table, DecimalTextSeparatorTest,
                         testing::Values(SeparatorCase{66.5, "66,5"},
                                         SeparatorCase{0.0001, "0,0001"},
                                         SeparatorCase{-0.5, "-0,5"},
                                         SeparatorCase{1.5e20, "1,5E20"},
                                         SeparatorCase{1e-5, "1E-5"}, SeparatorCase{4356, "4356"},
                                         SeparatorCase{123456789012.0, "123456789012"}));

} // namespace
