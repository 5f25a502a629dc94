// The room a decimal display leaves: no number in the range it is made for
// has a longer text than the longest texts.
#include "lengthedit/regional_decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

std::size_t LongestLength() {
    std::size_t longest = 0;
    for (const std::string& text : lengthedit::LongestDecimalTexts())
        longest = std::max(longest, text.size());
    return longest;
}

TEST(LongestDecimalTexts, AreOneOfEachFormWithTheSign) {
    const std::vector<std::string> texts = lengthedit::LongestDecimalTexts();
    ASSERT_EQ(texts.size(), 2u);
    // "-0", the separator, "000" and the digits.
    EXPECT_EQ(texts[0].substr(0, 2), "-0");
    EXPECT_EQ(texts[0].substr(3, 3), "000");
    EXPECT_NE(texts[1].find("E-"), std::string::npos);
    // 15 significant digits each.
    for (const std::string& text : texts) {
        const std::string significand = text.substr(0, text.find('E'));
        EXPECT_EQ(std::count(significand.begin(), significand.end(), '8'), 15) << text;
    }
}

TEST(LongestDecimalTexts, NoNumberInTheRangeHasALongerText) {
    const std::size_t longest = LongestLength();
    std::mt19937_64 random(20240614);
    std::uniform_real_distribution<long double> mantissa(1.0L, 10.0L);
    std::uniform_int_distribution<int> exponent(-99, 98);
    for (int i = 0; i < 200000; ++i) {
        const long double value =
            mantissa(random) * std::pow(10.0L, exponent(random)) * (i % 2 == 0 ? -1 : 1);
        ASSERT_LE(lengthedit::DecimalText(value).size(), longest) << static_cast<double>(value);
    }
    // The edges of the forms and of the range.
    for (const long double value :
         {-0.000123456789012345L, -0.0001L, -9.99999999999999E-5L, -1.23456789012345E-99L,
          -9.87654321098765E98L, -999999999999999.0L, -1E15L, -123456789.012345L})
        EXPECT_LE(lengthedit::DecimalText(value).size(), longest) << static_cast<double>(value);
}

} // namespace
