// The one reader of written lengths: where the paste's choices and the
// calculator's part, each choice on its own, and the tokens of the one
// tokenizer behind both.
#include "lengthedit/written/length_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace reading = lengthedit::reading;
using lengthedit::BareNumbers;
using reading::Kind;

reading::Options PasteOptions(BareNumbers bare = BareNumbers::Inches) {
    return {'.', bare, reading::kPasteChoices};
}

reading::Options CalculatorOptions(BareNumbers bare = BareNumbers::Inches) {
    return {'.', bare, reading::kCalculatorChoices};
}

struct Parting {
    const char* text;
    std::optional<double> pasted;     // nothing: refused
    std::optional<double> calculated; // nothing: refused
};

void PrintTo(const Parting& parting, std::ostream* os) {
    *os << "'" << parting.text << "'";
}

class PartsTheReadings : public testing::TestWithParam<Parting> {};

TEST_P(PartsTheReadings, AsEachChoosesToRead) {
    const Parting& parting = GetParam();
    const lengthedit::Result<double> pasted = reading::ReadLength(parting.text, PasteOptions());
    const lengthedit::Result<double> calculated =
        reading::ReadLength(parting.text, CalculatorOptions());
    if (parting.pasted) {
        ASSERT_TRUE(pasted) << pasted.RefusalMessage();
        EXPECT_EQ(*parting.pasted, *pasted);
    } else {
        EXPECT_FALSE(pasted) << *pasted;
    }
    if (parting.calculated) {
        ASSERT_TRUE(calculated) << calculated.RefusalMessage();
        EXPECT_EQ(*parting.calculated, *calculated);
    } else {
        EXPECT_FALSE(calculated) << *calculated;
    }
}

const std::string kInchAndBlanks300 = "1\"" + std::string(298, ' ');

INSTANTIATE_TEST_SUITE_P(
    Choices, PartsTheReadings,
    testing::Values(
        // A dash or bar with blanks beside it joins in a paste, works out in
        // the calculator.
        Parting{"5' - 6\"", 66.0, 54.0}, Parting{"6 - 1/2", 6.5, 5.5},
        Parting{"5' -6\"", 66.0, 54.0}, Parting{"6 3 / 32\"", 6.09375, std::nullopt},
        Parting{"6 / 2\"", 3.0, std::nullopt},
        // Nothing is worked out in a paste.
        Parting{"5' + 6\"", std::nullopt, 66.0}, Parting{"2 * 3'", std::nullopt, 72.0},
        Parting{"(5')", std::nullopt, 60.0}, Parting{"- -5\"", std::nullopt, 5.0},
        Parting{"5' 6\" =", std::nullopt, 66.0},
        // A paste has no bound of its length, and no whole number beyond 64 bits.
        Parting{kInchAndBlanks300.c_str(), 1.0, std::nullopt},
        Parting{"99999999999999999999 / 99999999999999999999 * 1\"", std::nullopt, 1.0},
        Parting{"99999999999999999999.5\"", 99999999999999999999.5, std::nullopt},
        // Where they agree.
        Parting{"-5' 6 1/2\"", -66.5, -66.5}, Parting{"5'-6\"", 66.0, 66.0},
        Parting{"6-1/2", 6.5, 6.5}, Parting{"1676.4 mm", 66.0, 66.0}));

// Each choice on its own changes what it says, whatever the others.
TEST(ReadLength, TakesEachChoiceOnItsOwn) {
    const unsigned paste = reading::kPasteChoices;
    const auto read = [](const char* text, unsigned choices) {
        return reading::ReadLength(text, {'.', BareNumbers::Inches, choices});
    };
    // The length read, or nothing.
    const auto inches = [&](const char* text, unsigned choices) {
        const lengthedit::Result<double> length = read(text, choices);
        return length ? std::optional<double>(*length) : std::nullopt;
    };
    EXPECT_FALSE(read("5' 6\"=", paste));
    EXPECT_EQ(66.0, inches("5' 6\"=", paste | reading::kEqualsEnds));
    EXPECT_EQ(1.0, inches(kInchAndBlanks300.c_str(), paste));
    EXPECT_EQ("too long",
              read(kInchAndBlanks300.c_str(), paste | reading::kBounded).RefusalMessage());
    EXPECT_EQ(66.0, inches("5' - 6\"", paste));
    EXPECT_EQ(66.0, inches("5' - 6\"", paste | reading::kWorksOut));
    EXPECT_EQ(54.0, inches("5' - 6\"", reading::kWorksOut));
    EXPECT_EQ("too large", read("99999999999999999999\"", paste).RefusalMessage());
    EXPECT_EQ(1e20, inches("99999999999999999999\"", paste & ~reading::kWholesFit));
    EXPECT_EQ(66.0, inches("5' + 6\"", paste | reading::kWorksOut));
}

// A paste of any length: a text that makes more tokens than a list holds is
// no one length, and is refused rather than overrun.
TEST(ReadLength, RefusesAPasteOfMoreTokensThanAListHolds) {
    std::string ones;
    for (std::size_t i = 0; i < lengthedit::kLongestExpression + 10; ++i)
        ones += "1 ";
    reading::TokenList tokens;
    EXPECT_EQ("too long", reading::Tokenize(ones, PasteOptions(), tokens));
    EXPECT_EQ("too long", reading::ReadLength(ones, PasteOptions()).RefusalMessage());
    // A longer text of fewer tokens is read to its end: each two apostrophes
    // make one inch mark.
    const std::string marks(lengthedit::kLongestExpression + 100, '\'');
    EXPECT_FALSE(reading::Tokenize(marks, PasteOptions(), tokens));
    EXPECT_EQ(marks.size() / 2 + 1, tokens.Count);
    EXPECT_EQ(Kind::Inch, tokens.Items[tokens.Count - 2].Type);
}

std::vector<Kind> KindsOf(const char* text, const reading::Options& options) {
    reading::TokenList tokens;
    if (reading::Tokenize(text, options, tokens))
        return {};
    std::vector<Kind> kinds;
    for (std::size_t i = 0; i < tokens.Count; ++i)
        kinds.push_back(tokens.Items[i].Type);
    return kinds;
}

TEST(Tokenize, MakesAFractionOfABarWithBlanksOnlyWhereBlanksJoin) {
    EXPECT_EQ((std::vector<Kind>{Kind::Whole, Kind::Foot, Kind::Whole, Kind::Fraction, Kind::Inch,
                                 Kind::End}),
              KindsOf("5' 6 3 / 32\"", PasteOptions()));
    EXPECT_EQ((std::vector<Kind>{Kind::Whole, Kind::Foot, Kind::Whole, Kind::Whole, Kind::Divide,
                                 Kind::Whole, Kind::Inch, Kind::End}),
              KindsOf("5' 6 3 / 32\"", CalculatorOptions()));
    // 10/2.5 divides under both: a fraction is of whole numbers.
    for (const reading::Options& options : {PasteOptions(), CalculatorOptions()})
        EXPECT_EQ((std::vector<Kind>{Kind::Whole, Kind::Divide, Kind::Decimal, Kind::End}),
                  KindsOf("10/2.5", options));
}

TEST(Tokenize, ReadsTheMarksAndTheSeparatorStraightFromTheUtf8) {
    reading::TokenList tokens;
    const reading::Options middot{'\xB7', BareNumbers::Refused, reading::kPasteChoices};
    ASSERT_FALSE(reading::Tokenize("5\u2032 6\u00B75\u2033\n", middot, tokens));
    ASSERT_EQ(5U, tokens.Count);
    EXPECT_EQ(Kind::Foot, tokens.Items[1].Type);
    EXPECT_EQ(Kind::Decimal, tokens.Items[2].Type);
    EXPECT_TRUE(tokens.Items[2].BlankBefore);
    EXPECT_EQ(6.5, tokens.Items[2].Value);
    EXPECT_EQ(Kind::Inch, tokens.Items[3].Type);
    // A line break inside, or a tab, is no part of a written length.
    EXPECT_EQ("unknown character", reading::Tokenize("5'\n6\"", middot, tokens));
    EXPECT_EQ("unknown character", reading::Tokenize("5'\t6\"", middot, tokens));
    EXPECT_EQ("a \".\" before three digits may group thousands",
              reading::Tokenize("1.000'", middot, tokens));
}

} // namespace
