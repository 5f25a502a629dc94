// The calculator entry's reader: the length a text works out to, in every
// notation a paste takes, in metric, with operators and parentheses, and the
// reasons it gives for a text that works out to no length.
#include "lengthedit/written/length_expression.h"
#include "lengthedit/written/length_notation.h"
#include "lengthedit/written/length_reading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using lengthedit::BareNumbers;
using lengthedit::EvaluateLengthExpression;
using lengthedit::kDeepestNesting;
using lengthedit::kLongestExpression;
namespace reading = lengthedit::reading;

constexpr BareNumbers kInches = BareNumbers::Inches;
constexpr BareNumbers kFeet = BareNumbers::Feet;

// The longest text read: a length and blanks up to kLongestExpression bytes.
const std::string kLongestBlankText = "1\"" + std::string(kLongestExpression - 2, ' ');

struct Worked {
    const char* Text;
    double Inches;
    char Separator = '.';
    BareNumbers Bare = kInches;
};

void PrintTo(const Worked& w, std::ostream* os) {
    *os << "'" << w.Text << "' under '" << w.Separator << "'"
        << (w.Bare == kFeet ? " in feet" : "");
}

class WorksOut : public testing::TestWithParam<Worked> {};

TEST_P(WorksOut, ToTheExactLength) {
    const Worked& W = GetParam();
    const lengthedit::Result<double> Inches = EvaluateLengthExpression(W.Text, W.Separator, W.Bare);
    ASSERT_TRUE(Inches) << Inches.RefusalMessage();
    EXPECT_EQ(W.Inches, *Inches);
    EXPECT_EQ(std::signbit(W.Inches), std::signbit(*Inches));
}

INSTANTIATE_TEST_SUITE_P(
    Notations, WorksOut,
    testing::Values(
        // A length alone, as a paste writes it.
        Worked{"5' 6 1/2\"", 66.5}, Worked{"5'6.5\"", 66.5}, Worked{"66.5\"", 66.5},
        Worked{"5.5'", 66.0}, Worked{"5 ft 6 in", 66.0}, Worked{"5 feet, 6 inches", 66.0},
        Worked{"5 ft. 6 in.", 66.0}, Worked{"5FT 6IN", 66.0}, Worked{"6''", 6.0},
        Worked{"5' 6", 66.0}, Worked{"5'6\".", 66.0}, Worked{"5' 6\"\n", 66.0},
        Worked{"5\u2032 6\u00BD\u2033", 66.5}, Worked{"5\u2019 6\u201D", 66.0},
        Worked{"\u22121\u2032 2\u00BC\u2033", -14.25}, Worked{"5\u00A0ft\u202F6\u00A0in", 66.0},
        Worked{"\u00BD\"", 0.5}, Worked{"5\u00BD'", 66.0}, Worked{"1/64\"", 0.015625},
        Worked{"3/2\"", 1.5}, Worked{"0\"", 0.0}, Worked{"-0\"", -0.0}, Worked{"6 1\u20442\"", 6.5},
        Worked{"5' 6 1\u20442", 66.5}, Worked{kLongestBlankText.c_str(), 1.0},
        // A full stop after the whole entry, a fraction's last digit before it.
        Worked{"6 1/2.", 6.5}, Worked{"5' 6 1/2.", 66.5}, Worked{"1/2.", 0.5},
        // One = at the end, as a sum is written out.
        Worked{"5' + 6\"=", 66.0}, Worked{"5' + 6\" = ", 66.0}, Worked{"6 1/2=", 6.5},
        Worked{"5'6\".=", 66.0}, Worked{"(1' + 1') * 2 =", 48.0}, Worked{"5.5=", 66.0, '.', kFeet},
        Worked{"1,5' =", 18.0, ','},
        // Feet and inches joined by a dash with no blank: one length.
        Worked{"5'-6\"", 66.0}, Worked{"1'-1-1/2\"", 13.5}, Worked{"4'-8 3/8\"", 56.375},
        Worked{"5'-6", 66.0}, Worked{"6-1/2\"", 6.5}, Worked{"6-1/2", 6.5},
        // The field's own decimal displays.
        Worked{"66     .5      IN", 66.5}, Worked{"5      .5      FT", 66.0},
        Worked{"66     .       IN", 66.0},
        // Metric, 25.4 mm to the inch, from the digits as written.
        Worked{"1676.4 mm", 66.0}, Worked{"167.64 cm", 66.0}, Worked{"1.6764 m", 66.0},
        Worked{"1676.4mm", 66.0}, Worked{"1.6764 M", 66.0}, Worked{"25.4 MM", 1.0},
        Worked{"1676.4 mm / 2", 33.0}, Worked{"0.5 m - 500 mm", 0.0},
        Worked{"1 m + 1\"", 10000.0 / 254.0 + 1.0}, Worked{"-(1676.4 mm)", -66.0},
        Worked{"1676.4 mm", 66.0, '.', kFeet}, Worked{"1676,4 mm", 66.0, ','},
        Worked{"5\u00BD m", 27500.0 / 127.0}, Worked{"1 1/2 m", 7500.0 / 127.0},
        Worked{"1-1/2 m", 7500.0 / 127.0},
        // Bare numbers count in the field's unit.
        Worked{"34", 34.0}, Worked{"6 1/2", 6.5}, Worked{"10 / 2", 5.0},
        Worked{"5.5", 66.0, '.', kFeet}, Worked{"10 / 4", 30.0, '.', kFeet}, Worked{"5' + 6", 66.0},
        Worked{"5' + 6", 132.0, '.', kFeet}, Worked{"1 + 2 * 3", 7.0},
        // Sums and differences; a dash with a blank beside it subtracts.
        Worked{"5' + 6\"", 66.0}, Worked{"5' - 6\"", 54.0}, Worked{"5' -6\"", 54.0},
        Worked{"5'- 6\"", 54.0}, Worked{"6 - 1/2", 5.5}, Worked{"6 -1/2", 5.5},
        Worked{"10 - 2 - 3", 5.0}, Worked{"11 15/16\" + 1/16\"", 12.0},
        Worked{"1/2\" + 1/4\"", 0.75}, Worked{"5' 6\" - 5' 6\"", 0.0},
        // Products and quotients, and what binds first.
        Worked{"2 * 3'", 72.0}, Worked{"3' * 2", 72.0}, Worked{"3' x 2", 72.0},
        Worked{"3'x2", 72.0}, Worked{"3' X 2", 72.0}, Worked{"3' \u00D7 2", 72.0},
        Worked{"10' / 4", 30.0}, Worked{"10'/4", 30.0}, Worked{"10' \u00F7 4", 30.0},
        Worked{"12 / 2 / 3", 2.0}, Worked{"10/2.5", 4.0}, Worked{"6 / 2", 3.0},
        Worked{"2 + 3 * 4\"", 14.0}, Worked{"(2 + 3) * 4\"", 20.0}, Worked{"2 * 3 + 4\"", 10.0},
        Worked{"6 1/2 / 2", 3.25}, Worked{"2 * 3/4\"", 1.5},
        // A length over a length is a number; an area over a length a length.
        Worked{"10' / 5'", 2.0}, Worked{"10' / 5'", 24.0, '.', kFeet},
        Worked{"(10' / 5') * 1'", 24.0}, Worked{"5' * 5' / 5'", 60.0},
        // Parentheses, and a sign before all of a length.
        Worked{"(4'-8 3/8\" + 4'-7 1/2\") / 2", 55.9375}, Worked{"((((1\"))))", 1.0},
        Worked{"-5' 6\"", -66.0}, Worked{"-5'-6\"", -66.0}, Worked{"-(5' 6\")", -66.0},
        Worked{"- -5\"", 5.0}, Worked{"+5\"", 5.0}, Worked{"2 * -3\"", -6.0},
        Worked{"-5' 6\" + 1'", -54.0}, Worked{"1' - -6\"", 18.0},
        // The user's decimal separator, beside the point.
        Worked{"1,5'", 18.0, ','}, Worked{"1.5'", 18.0, ','},
        Worked{"(1,5' + 0,5') * 2", 48.0, ','}, Worked{"66     ,5      IN", 66.5, ','},
        Worked{"5', 6\"", 66.0, ','}, Worked{"66\u00B75\"", 66.5, '\xB7'}));

struct Refused {
    const char* Text;
    const char* Reason;
    char Separator = '.';
    BareNumbers Bare = kInches;
};

void PrintTo(const Refused& r, std::ostream* os) {
    *os << "'" << r.Text << "' under '" << r.Separator << "'";
}

class IsRefused : public testing::TestWithParam<Refused> {};

TEST_P(IsRefused, WithItsReason) {
    const Refused& R = GetParam();
    const lengthedit::Result<double> Inches = EvaluateLengthExpression(R.Text, R.Separator, R.Bare);
    ASSERT_FALSE(Inches) << *Inches;
    EXPECT_EQ(R.Reason, Inches.RefusalMessage());
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, IsRefused,
    testing::Values(
        Refused{"", "nothing to work out"}, Refused{"   ", "nothing to work out"},
        Refused{"\n", "nothing to work out"},
        // Dimensions.
        Refused{"5' * 5'", "an area is not a length"},
        Refused{"5' * 5' * 5'", "a volume is not a length"},
        Refused{"6 / 5'", "a number over a length is not a length"},
        Refused{"5' * 5' + 2", "cannot add a number to an area"},
        Refused{"5' + 5' * 5'", "cannot add an area to a length"},
        Refused{"5' - 5' * 5'", "cannot subtract an area from a length"},
        Refused{"5", "a number needs a unit", '.', BareNumbers::Refused},
        // Division by zero, a fraction's too.
        Refused{"5' / 0", "division by zero"}, Refused{"5' / (2 - 2)", "division by zero"},
        Refused{"5' / 0'", "division by zero"}, Refused{"1/0\"", "division by zero"},
        // Parentheses and operators.
        Refused{"(5' + 6\"", "missing )"}, Refused{"((1\")", "missing )"},
        Refused{"(5' + 6\".", "missing )"}, Refused{"(5' + 6\" =", "missing )"},
        Refused{"5' + 6\")", "missing ("}, Refused{"5' +", "a length or number is missing"},
        Refused{"* 5'", "a length or number is missing"},
        Refused{"()", "a length or number is missing"},
        Refused{"5' + * 2", "a length or number is missing"},
        Refused{"5 6", "an operator is missing"}, Refused{"2(3)", "an operator is missing"},
        Refused{"(2)(3)", "an operator is missing"}, Refused{"5' 6' ", "an operator is missing"},
        Refused{"6\" 5'", "an operator is missing"}, Refused{"1 m 20 cm", "an operator is missing"},
        Refused{"5' 6 mm", "an operator is missing"}, Refused{"(1 2)", "an operator is missing"},
        Refused{"'", "a unit needs a number before it"},
        Refused{"5 + mm", "a unit needs a number before it"},
        Refused{"5', ", "inches are missing after the comma"},
        // Pieces that are no part of a calculation.
        Refused{"5 yd", "unknown unit \"yd\""}, Refused{"1e3\"", "unknown unit \"e\""},
        Refused{"5 Mm", "unknown unit \"Mm\""}, Refused{"5ftx2", "unknown unit \"ftx\""},
        Refused{"5 @", "unknown character \"@\""},
        Refused{"5 \u00B0", "unknown character \"\u00B0\""}, Refused{"5\t6", "unknown character"},
        Refused{"\xff 5", "unknown character"},
        Refused{"6 3/2\"", "a fraction after a whole number must be less than 1"},
        Refused{"6-3/2\"", "a fraction after a whole number must be less than 1"},
        Refused{"6 2/2\"", "a fraction after a whole number must be less than 1"},
        Refused{"6 2\u20442\"", "a fraction after a whole number must be less than 1"},
        // An = that does not end the text.
        Refused{"5' = 6\"", "unknown character \"=\""}, Refused{"=5'", "unknown character \"=\""},
        Refused{"5' + 6\"==", "unknown character \"=\""},
        Refused{"5' + 6\"= .", "unknown character \"=\""}, Refused{"=", "nothing to work out"},
        Refused{" = ", "nothing to work out"}, Refused{"5' + =", "a length or number is missing"},
        // Thousands, or a decimal comma, where either could be meant.
        Refused{"1,000'", "a \",\" before three digits may group thousands"},
        Refused{"1,5'", "\",\" is not the decimal separator"},
        Refused{"1,2345'", "\",\" is not the decimal separator"},
        Refused{"1.000'", "a \".\" before three digits may group thousands", ','},
        Refused{"1676.400 mm", "a \".\" before three digits may group thousands", ','},
        // Beyond any length.
        Refused{"99999999999 * 99999999999", "too large"},
        Refused{"99999999999999999999\"", "too large"},
        Refused{"-99999999999999999999' / 0.5", "too large"}));

std::string Nested(int depth, const std::string& inside) {
    return std::string(static_cast<std::size_t>(depth), '(') + inside +
           std::string(static_cast<std::size_t>(depth), ')');
}

TEST(EvaluateLengthExpression, RefusesNestingBeyondItsDepthBeforeWorkingOut) {
    const lengthedit::Result<double> Deepest =
        EvaluateLengthExpression(Nested(kDeepestNesting, "1\""), '.', kInches);
    ASSERT_TRUE(Deepest) << Deepest.RefusalMessage();
    EXPECT_EQ(1.0, *Deepest);
    EXPECT_EQ("too deeply nested",
              EvaluateLengthExpression(Nested(kDeepestNesting + 1, "1\""), '.', kInches)
                  .RefusalMessage());
    // A division by zero inside comes too late to be the reason.
    EXPECT_EQ("too deeply nested",
              EvaluateLengthExpression(Nested(kDeepestNesting + 1, "1\"/0"), '.', kInches)
                  .RefusalMessage());
}

TEST(EvaluateLengthExpression, RefusesATextBeyondItsLengthUnread) {
    std::string Longest = "1\"";
    while (Longest.size() + 4 <= kLongestExpression)
        Longest += " + 1";
    const lengthedit::Result<double> Sum = EvaluateLengthExpression(Longest, '.', kInches);
    ASSERT_TRUE(Sum) << Sum.RefusalMessage();
    EXPECT_EQ(static_cast<double>((Longest.size() + 2) / 4), *Sum);
    const std::string Longer = Longest + std::string(kLongestExpression + 1 - Longest.size(), ' ');
    EXPECT_EQ("too long", EvaluateLengthExpression(Longer, '.', kInches).RefusalMessage());
    EXPECT_EQ("too long",
              EvaluateLengthExpression(std::string(10000, '('), '.', kInches).RefusalMessage());
}

// What a paste takes in as one length the calculator works out the same, to
// the bit, under both separators and in both bare units: the one reader with
// the paste's choices and with the calculator's, through the one tokenizer,
// which makes the same tokens of it under either; and the public readers are
// that reader under those choices.
class ReadsAsAPaste : public testing::TestWithParam<const char*> {};

std::uint64_t BitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// The tokens of text under options, each as its kind, the blank before it
// and the bits of its number; the refusal when it makes none.
std::string TokensOf(const char* text, const reading::Options& options) {
    reading::TokenList Tokens;
    if (const std::optional<std::string> Refused = reading::Tokenize(text, options, Tokens))
        return "refused: " + *Refused;
    std::string Listed;
    for (std::size_t I = 0; I < Tokens.Count; ++I) {
        const reading::Token& Token = Tokens.Items[I];
        Listed += std::to_string(static_cast<int>(Token.Type)) + (Token.BlankBefore ? " _" : " ") +
                  std::to_string(BitsOf(Token.Value)) + "/" + std::to_string(Token.Numerator) +
                  "/" + std::to_string(Token.Denominator) + (Token.Exact ? "" : "~") +
                  (Token.Proper ? "" : "!") +
                  (Token.Type == reading::Kind::Metric
                       ? " " + std::to_string(static_cast<int>(Token.Unit))
                       : "") +
                  ";";
    }
    return Listed;
}

TEST_P(ReadsAsAPaste, ToTheSameLength) {
    for (const char Separator : {'.', ','}) {
        for (const BareNumbers Bare : {kInches, kFeet}) {
            const reading::Options Paste{Separator, Bare, reading::kPasteChoices};
            const reading::Options Calculator{Separator, Bare, reading::kCalculatorChoices};
            const std::string Tokens = TokensOf(GetParam(), Paste);
            EXPECT_EQ(Tokens, TokensOf(GetParam(), Calculator))
                << GetParam() << " under '" << Separator << "'";
            EXPECT_EQ(Tokens.find("refused"), std::string::npos) << GetParam() << ": " << Tokens;
            const lengthedit::Result<double> Pasted = reading::ReadLength(GetParam(), Paste);
            ASSERT_TRUE(Pasted) << GetParam() << " under '" << Separator
                                << "': " << Pasted.RefusalMessage();
            const lengthedit::Result<double> Worked = reading::ReadLength(GetParam(), Calculator);
            ASSERT_TRUE(Worked) << GetParam() << ": " << Worked.RefusalMessage();
            EXPECT_EQ(BitsOf(*Pasted), BitsOf(*Worked))
                << GetParam() << " under '" << Separator << "': " << *Pasted << " and " << *Worked;
            const std::optional<double> Notation =
                lengthedit::ReadLengthNotation(GetParam(), Separator, Bare);
            ASSERT_TRUE(Notation.has_value()) << GetParam() << " under '" << Separator << "'";
            const lengthedit::Result<double> Expression =
                EvaluateLengthExpression(GetParam(), Separator, Bare);
            ASSERT_TRUE(Expression) << GetParam() << ": " << Expression.RefusalMessage();
            EXPECT_EQ(BitsOf(*Notation), BitsOf(*Expression))
                << GetParam() << " under '" << Separator << "': " << *Notation << " and "
                << *Expression;
            EXPECT_EQ(BitsOf(*Pasted), BitsOf(*Notation)) << GetParam();
            EXPECT_EQ(BitsOf(*Worked), BitsOf(*Expression)) << GetParam();
        }
    }
}

// What a paste refuses as no length the calculator refuses too, the one
// reader under either's choices and the public readers alike.
class RefusedAsAPasteIs : public testing::TestWithParam<const char*> {};

TEST_P(RefusedAsAPasteIs, Refused) {
    for (const char Separator : {'.', ','}) {
        for (const BareNumbers Bare : {kInches, kFeet}) {
            const lengthedit::Result<double> Pasted =
                reading::ReadLength(GetParam(), {Separator, Bare, reading::kPasteChoices});
            EXPECT_FALSE(Pasted) << GetParam() << " under '" << Separator << "': " << *Pasted;
            const lengthedit::Result<double> Worked =
                reading::ReadLength(GetParam(), {Separator, Bare, reading::kCalculatorChoices});
            EXPECT_FALSE(Worked) << GetParam() << " under '" << Separator << "': " << *Worked;
            EXPECT_FALSE(lengthedit::ReadLengthNotation(GetParam(), Separator, Bare).has_value())
                << GetParam() << " under '" << Separator << "'";
            const lengthedit::Result<double> Expression =
                EvaluateLengthExpression(GetParam(), Separator, Bare);
            EXPECT_FALSE(Expression)
                << GetParam() << " under '" << Separator << "': " << *Expression;
            EXPECT_EQ(Worked.RefusalMessage(), Expression.RefusalMessage()) << GetParam();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ImproperFractions, RefusedAsAPasteIs,
                         testing::Values("6 2/2\"", "6 3/2\"", "5' 6 4/4\"", "6-2/2\"",
                                         "6 2\u20442\""));

INSTANTIATE_TEST_SUITE_P(Notations, ReadsAsAPaste,
                         testing::Values("5' 6-1/2\"", "5'6 1/2\"", "5 ft 6 1/2 in", "66.5\"",
                                         "66 1/2\"", "5.5'", "-1' 2 1/4\"", "6 3/32\"", "1/64\"",
                                         "5 1/2'", ".5\"", "5.'", "0.1'", "5.541667'", "-5.541667'",
                                         "1.041667'", "66.123456\"", "5'6\u00BD\"", "1676.4 mm",
                                         "167.64 cm", "1.6764 m", "3.14159 m", "-0.7 mm", "1/3 m",
                                         "123.456789 cm", "5\u2032 6\u00BD\u2033",
                                         "5 feet, 6 inches", "6.5", "1.2345", "-6 1/2", "0.3",
                                         "33.333333"));

} // namespace
