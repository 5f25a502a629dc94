// DecimalText against digits computed exactly: every long double is
// m * 2^b, whose decimal expansion is the integer m * 2^b (b >= 0) or
// m * 5^-b shifted by -b places (b < 0). The rounding rules are then applied to
// that digit string directly. The comparison runs under C locales with other
// radix characters too: the texts must not depend on the process locale.
#include "lengthedit/regional_decimal.h"

#include "big_decimal.h"
#include "platform/regional_settings.h"
#include "test_locales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

namespace {

using coretest::BigDecimal;

struct Sample {
    long double value; // positive, finite
    std::uint64_t significand;
    int binary; // value == significand * 2^binary
};

Sample Decompose(long double value) {
    int exponent = 0;
    const long double fraction = std::frexp(value, &exponent); // [0.5, 1)
    Sample sample{value, static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
    return sample;
}

// Adds one unit in the last place of a digit string; true when it carried out
// of the first digit (the string is then "100...0" of the same length).
bool Increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
}

std::string ReferenceText(bool negative, std::string digits, int exponent, char separator) {
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int count = static_cast<int>(digits.size());
    std::string text = negative ? "-" : "";
    if (exponent >= 1 && exponent <= 15) {
        if (count <= exponent)
            text += digits + std::string(exponent - count, '0');
        else
            text += digits.substr(0, exponent) + separator + digits.substr(exponent);
    } else if (exponent <= 0 && exponent >= -3) {
        text += std::string("0") + separator + std::string(-exponent, '0') + digits;
    } else {
        text += digits.substr(0, 1);
        if (count > 1)
            text += separator + digits.substr(1);
        text += "E" + std::to_string(exponent - 1);
    }
    return text;
}

// The expected text from the exact expansion `exact` * 10^shift.
std::string Expected(const BigDecimal& exact, int shift, bool negative, char separator) {
    bool sticky = false;
    std::string digits = exact.LeadingDigits(19, sticky);
    int exponent = static_cast<int>(exact.DigitCount()) + shift; // value = 0.d1d2... * 10^exponent
    // 18 digits, to nearest, ties to even.
    const char nineteenth = digits[18];
    digits.resize(18);
    const bool odd = (digits[17] - '0') % 2 != 0;
    if (nineteenth > '5' || (nineteenth == '5' && (sticky || odd)))
        exponent += Increment(digits) ? 1 : 0;
    // 15 digits, the sixteenth deciding half up.
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up)
        exponent += Increment(digits) ? 1 : 0;
    return ReferenceText(negative, digits, exponent, separator);
}

long double WithBinaryExponent(std::mt19937_64& random, int biased) {
    // The extended format's fields, written by value: significand * 2^(biased - 16383 - 63).
    const std::uint64_t significand = random() | (biased == 0 ? 0 : 1ULL << 63);
    const int binary = (biased == 0 ? 1 : biased) - 16383 - 63;
    return std::ldexp(static_cast<long double>(significand), binary);
}

long double FromText(const std::string& text) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(text.c_str(), nullptr, c_locale);
}

std::string RandomDigits(std::mt19937_64& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + random() % 10);
    if (digits[0] == '0')
        digits[0] = '1';
    return digits;
}

std::vector<long double> MakeValues() {
    std::mt19937_64 random(20240611);
    std::vector<long double> values;
    auto uniform = [&](int low, int high) {
        return static_cast<int>(low + random() % static_cast<std::uint64_t>(high - low + 1));
    };

    // Every magnitude of the format, subnormals included.
    for (int i = 0; i < 30000; ++i)
        values.push_back(WithBinaryExponent(random, uniform(1, 32766)));
    for (int i = 0; i < 1000; ++i)
        values.push_back(WithBinaryExponent(random, 0) / std::ldexp(1.0L, uniform(0, 62)) +
                         std::numeric_limits<long double>::denorm_min());
    // The magnitudes of lengths and areas, densely.
    for (int i = 0; i < 40000; ++i)
        values.push_back(WithBinaryExponent(random, 16383 + uniform(-24, 70)));
    // Doubles as the field stores them, and typical lengths.
    for (int i = 0; i < 10000; ++i)
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), uniform(-80, 10)));
    for (int i = 0; i < 5000; ++i) {
        const double whole = static_cast<double>(random() % 2000000);
        values.push_back(whole / 16);
        values.push_back(whole * 0.01);
        values.push_back(whole / 12 / 16);
    }
    // Exact ties at the eighteenth digit: K / 2^t == K * 5^t / 10^t, with
    // K * 5^t of 19 digits ending in 5.
    for (int i = 0; i < 8000; ++i) {
        const int t = uniform(1, 27);
        std::uint64_t five = 1;
        for (int j = 0; j < t; ++j)
            five *= 5;
        const std::uint64_t low = (1000000000000000000ULL + five - 1) / five;
        const std::uint64_t high = (10000000000000000000ULL - 1) / five;
        std::uint64_t k = low + random() % (high - low + 1);
        if (k % 2 == 0)
            k = k < high ? k + 1 : k - 1;
        if (k < low)
            continue;
        const long double tie = std::ldexp(static_cast<long double>(k), -t);
        values.push_back(tie);
        if (i % 2 == 0) {
            values.push_back(std::nextafter(tie, 0.0L));
            values.push_back(std::nextafter(tie, 1e30L));
        }
    }
    for (int i = 0; i < 2000; ++i) // integers: K ends in 5 itself
        values.push_back(static_cast<long double>(
            (1000000000000000000ULL + random() % 9000000000000000000ULL) / 10 * 10 + 5));
    // Digits sixteen to eighteen at or next to 500 and 499.
    const char* const tails[] = {"5",     "4999",       "49999999",  "5001",        "50000000001",
                                 "4995",  "5005",       "49949",     "500499",      "499500",
                                 "49985", "4999999999", "500000001", "499999999999"};
    for (int i = 0; i < 8000; ++i) {
        const std::string text =
            "0." + RandomDigits(random, 15) + tails[random() % std::size(tails)] + "E" +
            std::to_string(i % 4 == 0 ? uniform(-4900, 4900) : uniform(-40, 40));
        values.push_back(FromText(text));
    }
    // Runs of nines that carry, or just fail to.
    const char* const nine_tails[] = {"", "5", "4", "49", "51", "0"};
    for (int i = 0; i < 3000; ++i) {
        const std::string text =
            "0." + std::string(uniform(14, 22), '9') +
            nine_tails[random() % std::size(nine_tails)] + "E" +
            std::to_string(i % 5 == 0 ? uniform(-4900, 4900) : uniform(-30, 30));
        values.push_back(FromText(text));
    }
    // Powers of ten and their neighbours, where the exponent changes.
    for (int x = -4950; x <= 4932; ++x) {
        if ((x < -40 || x > 40) && x % 5 != 0)
            continue;
        const long double power = FromText("1E" + std::to_string(x));
        if (power == 0 || std::isinf(power))
            continue;
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0L));
        values.push_back(std::nextafter(power, std::numeric_limits<long double>::infinity()));
    }
    values.push_back(std::numeric_limits<long double>::max());
    values.push_back(std::numeric_limits<long double>::min());
    values.push_back(std::numeric_limits<long double>::denorm_min());
    return values;
}

struct Expectation {
    long double value;
    char separator;
    std::string text;
};

// Every sample with a random sign and separator, and its text from the exact
// expansion.
std::vector<Expectation> MakeExpectations() {
    std::vector<Sample> samples;
    for (long double value : MakeValues())
        if (value > 0 && std::isfinite(value))
            samples.push_back(Decompose(value));
    // In order of |binary|, so that each power is built from the previous one.
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) {
        return (a.binary < 0) != (b.binary < 0) ? a.binary < 0
                                                : std::abs(a.binary) < std::abs(b.binary);
    });

    BigDecimal power_of_five(1);
    BigDecimal power_of_two(1);
    int five_exponent = 0;
    int two_exponent = 0;
    std::mt19937 random(3);
    std::vector<Expectation> expectations;
    for (const Sample& sample : samples) {
        BigDecimal exact;
        int shift = 0;
        if (sample.binary < 0) {
            for (; five_exponent < -sample.binary; ++five_exponent)
                power_of_five.MultiplySmall(5);
            exact = power_of_five.Times(sample.significand);
            shift = sample.binary;
        } else {
            for (; two_exponent < sample.binary; ++two_exponent)
                power_of_two.MultiplySmall(2);
            exact = power_of_two.Times(sample.significand);
        }
        const bool negative = random() % 2 == 0;
        const char separator = random() % 8 == 0 ? ',' : '.';
        expectations.push_back({negative ? -sample.value : sample.value, separator,
                                Expected(exact, shift, negative, separator)});
    }
    return expectations;
}

const std::vector<Expectation>& Expectations() {
    static const std::vector<Expectation> expectations = MakeExpectations();
    return expectations;
}

// The C library's own radix character under the current C locale.
std::string LibraryRadix() {
    char text[8];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    return std::string(text + 1, std::strlen(text) - 2);
}

class DecimalTextReference : public testing::TestWithParam<const char*> {};

TEST_P(DecimalTextReference, MatchesTheExactExpansionRoundedByTheRules) {
    const std::vector<Expectation>& expectations = Expectations();
    ASSERT_GE(expectations.size(), 100000u);
    testsupport::ScopedProcessLocale locale(GetParam());
    ASSERT_TRUE(locale.Loaded()) << GetParam();

    int failures = 0;
    for (const Expectation& expectation : expectations) {
        platform::ScopedDecimalSeparator scoped(expectation.separator);
        const std::string actual = lengthedit::DecimalText(expectation.value);
        if (actual != expectation.text && ++failures <= 10) {
            char hex[64];
            std::snprintf(hex, sizeof hex, "%La", expectation.value);
            ADD_FAILURE() << hex << ": expected " << expectation.text << ", got " << actual;
        }
    }
    EXPECT_EQ(failures, 0);
}

// The C library writes a comma and U+066B under these, so that the texts are
// proved to owe nothing to its locale.
INSTANTIATE_TEST_SUITE_P(ProcessLocale, DecimalTextReference,
                         testing::Values("C", "de_DE.UTF-8", "ps_AF.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 5);
                         });

TEST(DecimalTextReference, TheProcessLocalesChangeTheLibrarysRadix) {
    const struct {
        const char* locale;
        const char* radix;
    } cases[] = {{"C", "."}, {"de_DE.UTF-8", ","}, {"ps_AF.UTF-8", "\xD9\xAB"}};
    for (const auto& c : cases) {
        testsupport::ScopedProcessLocale locale(c.locale);
        ASSERT_TRUE(locale.Loaded()) << c.locale;
        EXPECT_EQ(LibraryRadix(), c.radix) << c.locale;
    }
}

} // namespace
