// ParseDecimal against the C library's strtod in its own "C" locale, which
// rounds correctly and shares no code with the reader under test; under C
// locales with other radix characters too, which the reader must ignore.
#include "lengthedit/regional_decimal.h"

#include "platform/exceptions.h"
#include "platform/regional_settings.h"
#include "same_bits.h"
#include "test_locales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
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

double Reference(const std::string& text) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text.c_str(), nullptr, c_locale);
}

std::string RandomNumber(std::mt19937_64& random) {
    auto uniform = [&](int low, int high) {
        return static_cast<int>(low + random() % static_cast<std::uint64_t>(high - low + 1));
    };
    const int roll = uniform(0, 99);
    const int count = roll < 70 ? uniform(1, 20) : roll < 95 ? uniform(21, 60) : uniform(61, 800);
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + random() % 10);
    const int point = uniform(0, count);
    std::string text = random() % 2 ? "-" : (random() % 8 ? "" : "+");
    if (random() % 6 == 0) {
        text += digits; // no separator
    } else {
        text += digits.substr(0, point) + "." + digits.substr(point);
    }
    // Spread the magnitude from below the subnormals to beyond the largest
    // double; a third stays near the magnitudes of the display.
    const int exponent = roll % 3 == 0 ? uniform(-25, 25) : uniform(-345, 312) - point;
    if (exponent != 0 || random() % 4 == 0) {
        text += random() % 2 ? "E" : "e";
        if (exponent < 0)
            text += "-";
        else if (random() % 3 == 0)
            text += "+";
        if (random() % 5 == 0)
            text += "000";
        text += std::to_string(std::abs(exponent));
    }
    return text;
}

// The exact decimal expansion of a value held exactly in long double.
std::string Exact(long double value) {
    std::vector<char> text(1200);
    std::snprintf(text.data(), text.size(), "%.1100Le", value);
    std::string number(text.data());
    const std::size_t e = number.find('e');
    std::size_t last = e;
    while (number[last - 1] == '0')
        --last;
    if (number[last - 1] == '.')
        --last;
    return number.substr(0, last) + "|" + number.substr(e);
}

// Halfway points between neighbouring doubles, and texts just above and just
// below them: the cases a reader without exact arithmetic gets wrong.
std::vector<std::string> HalfwayTexts(std::mt19937_64& random) {
    std::vector<std::string> texts;
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t bits = random() >> 1;
        double low;
        std::memcpy(&low, &bits, sizeof low);
        if (i % 10 == 0)
            low = std::ldexp(static_cast<double>(random() >> 11), -1074); // subnormal or near
        if (i == 0)
            low = std::numeric_limits<double>::max();
        if (!std::isfinite(low))
            continue;
        const long double high = std::isinf(std::nextafter(low, INFINITY))
                                     ? std::ldexp(1.0L, 1024)
                                     : static_cast<long double>(std::nextafter(low, INFINITY));
        const std::string exact = Exact((static_cast<long double>(low) + high) / 2);
        const std::size_t bar = exact.find('|');
        const std::string mantissa = exact.substr(0, bar);
        const std::string exponent = exact.substr(bar + 1);
        texts.push_back(mantissa + exponent);
        texts.push_back(mantissa + (mantissa.find('.') == std::string::npos ? ".0" : "") +
                        "000000001" + exponent);
        // Truncated: just below the halfway point.
        const std::size_t keep = std::min(mantissa.size() - 1, std::size_t{17 + random() % 20});
        if (keep > 2)
            texts.push_back(mantissa.substr(0, keep) + exponent);
    }
    return texts;
}

class ParseDecimalUnderLocale : public testing::TestWithParam<const char*> {};

TEST_P(ParseDecimalUnderLocale, AgreesWithCorrectlyRoundedStrtod) {
    std::mt19937_64 random(99);
    std::vector<std::string> texts;
    for (int i = 0; i < 20000; ++i)
        texts.push_back(RandomNumber(random));
    for (std::string& text : HalfwayTexts(random))
        texts.push_back(std::move(text));
    ASSERT_GE(texts.size(), 30000u);
    testsupport::ScopedProcessLocale locale(GetParam());
    ASSERT_TRUE(locale.Loaded()) << GetParam();

    int failures = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        const double expected = Reference(text);
        // A quarter under a comma separator, some with the unit of the display.
        const bool comma = i % 4 == 1;
        std::string shown = text;
        if (comma)
            std::replace(shown.begin(), shown.end(), '.', ',');
        if (i % 3 == 0)
            shown = " " + shown + "   IN";
        platform::ScopedDecimalSeparator separator(comma ? ',' : '.');
        std::string outcome;
        try {
            const double actual = lengthedit::ParseDecimal(shown);
            if (std::isinf(expected))
                outcome = "no overflow, got " + coretest::Hex(actual);
            else if (!coretest::SameBits(expected, actual))
                outcome = "expected " + coretest::Hex(expected) + ", got " + coretest::Hex(actual);
        } catch (const platform::EOverflow&) {
            if (!std::isinf(expected))
                outcome = "unexpected overflow";
        } catch (const platform::Exception& error) {
            outcome = "unexpected " + error.Message();
        }
        if (!outcome.empty() && ++failures <= 10)
            ADD_FAILURE() << "'" << shown << "': " << outcome;
    }
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(ProcessLocale, ParseDecimalUnderLocale,
                         testing::Values("C", "de_DE.UTF-8", "ps_AF.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 5);
                         });

// Texts of the length the display writes: a sign or none, up to 18 digits
// and separators in any order, now and then a stray letter or sign. "S"
// stands for the separator.
std::string RandomShortText(std::mt19937_64& random) {
    std::string text = random() % 3 == 0 ? "-" : random() % 8 == 0 ? "+" : "";
    const std::size_t size = 6 + random() % 14;
    const std::size_t point = random() % (size + 2); // beyond the end: none
    for (std::size_t i = 0; i < size; ++i) {
        if (i == point) {
            text += 'S';
        } else if (random() % 40 == 0) {
            text += "q+-S"[random() % 4];
        } else {
            text += static_cast<char>('0' + (random() % 3 == 0 ? 0 : random() % 10));
        }
    }
    return text;
}

TEST(ParseDecimalReference, ShortTextsAgreeWithCorrectlyRoundedStrtod) {
    std::mt19937_64 random(7);
    int failures = 0;
    for (int i = 0; i < 300000; ++i) {
        const std::string text = RandomShortText(random);
        const char separator = i % 2 == 0 ? '.' : ',';
        std::string shown = text;
        std::string reference = text;
        std::replace(shown.begin(), shown.end(), 'S', separator);
        std::replace(reference.begin(), reference.end(), 'S', '.');
        // What strtod reads in full, or (no digit at all) a bare separator.
        const std::size_t digits =
            std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        char* stop = nullptr;
        static const locale_t c_locale =
            newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        double expected = strtod_l(reference.c_str(), &stop, c_locale);
        bool valid = digits > 0 && *stop == '\0';
        if (reference == "." || reference == "-." || reference == "+.") {
            valid = true;
            expected = reference[0] == '-' ? -0.0 : 0.0;
        }
        platform::ScopedDecimalSeparator scoped(separator);
        std::string outcome;
        try {
            const double actual = lengthedit::ParseDecimal(shown);
            if (!valid)
                outcome = "read as " + coretest::Hex(actual);
            else if (!coretest::SameBits(expected, actual))
                outcome = "expected " + coretest::Hex(expected) + ", got " + coretest::Hex(actual);
        } catch (const platform::EConvertError&) {
            if (valid)
                outcome = "refused";
        }
        if (!outcome.empty() && ++failures <= 10)
            ADD_FAILURE() << "'" << shown << "': " << outcome;
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
