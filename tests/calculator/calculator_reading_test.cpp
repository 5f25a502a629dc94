// What the calculator entry of a field makes of its text, GUI-free: the
// length it takes in, rounded as the field rounds a decimal entry, the text
// the field then shows, and the echo, under Minimum and Maximum.
#include "lengthedit/field/calculator_reading.h"

#include "lengthedit/core/display_modes.h"
#include "lengthedit/field/field_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

using lengthedit::CalculatorReading;
using lengthedit::FieldFormat;
using lengthedit::LengthLimits;
using lengthedit::ReadCalculatorText;

constexpr double kNoBound = std::numeric_limits<double>::infinity();

struct Reading {
    const char* Text;
    std::int32_t Mode;
    std::int32_t RoundTo;
    double Maximum;
    // The length taken in; not a number for a text refused.
    double Inches;
    const char* Echo;
    char Separator = '.';
};

void PrintTo(const Reading& r, std::ostream* os) {
    *os << "'" << r.Text << "' in mode " << r.Mode << " at 1/" << r.RoundTo << " under '"
        << r.Separator << "'";
}

class ReadsInAField : public testing::TestWithParam<Reading> {};

TEST_P(ReadsInAField, AsTheFieldTakesIt) {
    const Reading& R = GetParam();
    FieldFormat Format;
    Format.Mode = R.Mode;
    Format.RoundTo = R.RoundTo;
    Format.DecimalSeparator = R.Separator;
    LengthLimits Limits;
    if (R.Maximum != kNoBound)
        Limits.Maximum = R.Maximum;
    const CalculatorReading Read = ReadCalculatorText(R.Text, Format, Limits);
    EXPECT_EQ(R.Echo, Read.Echo);
    if (std::isnan(R.Inches)) {
        EXPECT_FALSE(Read.Inches.has_value()) << *Read.Inches;
        EXPECT_EQ("", Read.Shown);
        return;
    }
    ASSERT_TRUE(Read.Inches.has_value()) << Read.Echo;
    EXPECT_EQ(R.Inches, *Read.Inches);
    // A result that rounds to nothing is zero, without a sign.
    EXPECT_EQ(std::signbit(R.Inches), std::signbit(*Read.Inches)) << *Read.Inches;
    // Shown as the field shows the length a program writes.
    const std::optional<std::string> Shown = lengthedit::TextShowingLength(R.Inches, Format);
    ASSERT_TRUE(Shown.has_value());
    EXPECT_EQ(*Shown, Read.Shown);
}

constexpr std::int32_t kFeetInch = lengthedit::kFeetInchMode;
constexpr std::int32_t kDecimalInches = lengthedit::kDecimalInchMode;
constexpr std::int32_t kDecimalFeet = lengthedit::kDecimalFeetMode;
constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Results, ReadsInAField,
    testing::Values(
        Reading{"5' + 6 1/2\"", kFeetInch, 16, kNoBound, 66.5, "= 5' 6 1/2\"  (1689.1 mm)"},
        Reading{"5' + 6\"=", kFeetInch, 16, kNoBound, 66.0, "= 5' 6\"  (1676.4 mm)"},
        Reading{"60 + 6,5 =", kDecimalInches, 16, kNoBound, 66.5, "= 66,5\"  (1689,1 mm)", ','},
        // Rounded to nothing: zero, never minus zero.
        Reading{"-1/64\"", kFeetInch, 16, kNoBound, 0.0, "= 0\"  (0.0 mm)"},
        Reading{"-0.01", kDecimalInches, 16, kNoBound, 0.0, "= 0\"  (0.0 mm)"},
        Reading{"-0,01", kDecimalInches, 16, kNoBound, 0.0, "= 0\"  (0,0 mm)", ','},
        Reading{"-0.001", kDecimalFeet, 16, kNoBound, 0.0, "= 0'  (0.0 mm)"},
        // Rounded before the bounds are checked.
        Reading{"12.01\"", kFeetInch, 16, 12.0, 12.0, "= 1' 0\"  (304.8 mm)"},
        Reading{"12.01", kDecimalInches, 16, 12.0, 12.0, "= 12\"  (304.8 mm)"},
        Reading{"12.04\"", kFeetInch, 16, 12.0, kRefused, "The length must be at most 1' 0\"."},
        // Refusals of the reader, and the hint for a blank text.
        Reading{"(5' + 6\".", kFeetInch, 16, kNoBound, kRefused, "missing )"},
        Reading{"5'= 6\"", kFeetInch, 16, kNoBound, kRefused, "unknown character \"=\""},
        Reading{"6 2/2\"", kFeetInch, 16, kNoBound, kRefused,
                "a fraction after a whole number must be less than 1"},
        Reading{"  ", kFeetInch, 16, kNoBound, kRefused, lengthedit::kCalculatorHint}));

struct Millimetres {
    double Inches;
    char Separator;
    const char* Text;
};

void PrintTo(const Millimetres& m, std::ostream* os) {
    *os << m.Inches << "\" under '" << m.Separator << "'";
}

class WritesMillimetres : public testing::TestWithParam<Millimetres> {};

TEST_P(WritesMillimetres, ToOneDecimal) {
    const Millimetres& M = GetParam();
    EXPECT_EQ(M.Text, lengthedit::MillimetreText(M.Inches, M.Separator));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, WritesMillimetres,
    testing::Values(Millimetres{66.5, '.', "1689.1 mm"}, Millimetres{66.5, ',', "1689,1 mm"},
                    Millimetres{-1.0, '.', "-25.4 mm"}, Millimetres{0.0, '.', "0.0 mm"},
                    // Less than a twentieth of a millimetre below zero: no sign.
                    Millimetres{-0.001, '.', "0.0 mm"}, Millimetres{-0.001, ',', "0,0 mm"},
                    Millimetres{-0.0, '.', "0.0 mm"}, Millimetres{-0.002, '.', "-0.1 mm"}));

} // namespace
