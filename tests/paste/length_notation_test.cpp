#include "lengthedit/written/length_notation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using lengthedit::ReadLengthNotation;

struct NotationCase {
    const char* text;
    double inches;
};

void PrintTo(const NotationCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

class ReadsALength : public testing::TestWithParam<NotationCase> {};

// 1" and blanks, 256 bytes in all, as long as the calculator reads, and one
// byte more.
const std::string kInchAndBlanks256 = "1\"" + std::string(254, ' ');
const std::string kInchAndBlanks257 = kInchAndBlanks256 + ' ';

TEST_P(ReadsALength, GivesTheExactLengthInInches) {
    const NotationCase& c = GetParam();
    const std::optional<double> inches = ReadLengthNotation(c.text);
    ASSERT_TRUE(inches.has_value()) << "'" << c.text << "'";
    EXPECT_EQ(c.inches, *inches) << "'" << c.text << "'";
    EXPECT_EQ(std::signbit(c.inches), std::signbit(*inches)) << "'" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Notations, ReadsALength,
    testing::Values(
        NotationCase{"5' 6-1/2\"", 66.5}, NotationCase{"5'6 1/2\"", 66.5},
        NotationCase{"5 ft 6 1/2 in", 66.5}, NotationCase{"5'-6\"", 66.0},
        NotationCase{"66.5\"", 66.5}, NotationCase{"66 1/2\"", 66.5}, NotationCase{"5.5'", 66.0},
        NotationCase{"-1' 2 1/4\"", -14.25},
        // Typographic primes, closing quotes, minus sign and vulgar fractions.
        NotationCase{"5\u2032 6-1/2\u2033", 66.5}, NotationCase{"5\u2019 6\u201D", 66.0},
        NotationCase{"5\u2032 6\u00BD\u2033", 66.5},
        NotationCase{"\u22121\u2032 2\u00BC\u2033", -14.25},
        NotationCase{"6\u20131\u20442\u2033", 6.5}, NotationCase{"5\u00A0ft\u202F6\u00A0in", 66.0},
        NotationCase{"6 1\u20442\"", 6.5}, NotationCase{"1\u20444\"", 0.25},
        NotationCase{"5' 6 1 \u2044 2\"", 66.5},
        // Fractions not in lowest terms, alone and after a whole number.
        NotationCase{"4/8\"", 0.5}, NotationCase{"6 4/8\"", 6.5}, NotationCase{"3/2\"", 1.5},
        NotationCase{"1/64\"", 0.015625}, NotationCase{"6 3 / 32\"", 6.09375},
        // The words, in any case, and their abbreviations with a full stop.
        NotationCase{"5 feet 6 inches", 66.0}, NotationCase{"1 foot", 12.0},
        NotationCase{"1 inch", 1.0}, NotationCase{"5FT 6IN", 66.0},
        NotationCase{"5 ft. 6 in.", 66.0}, NotationCase{"5ft6in", 66.0},
        NotationCase{"2.5 In", 2.5}, NotationCase{"5 ft 6 1/2\"", 66.5},
        // Two apostrophes for inches; the inch mark after feet left out.
        NotationCase{"6''", 6.0}, NotationCase{"5' 6", 66.0}, NotationCase{"5' 6 1/2", 66.5},
        NotationCase{"5'", 60.0}, NotationCase{"5' - 6\"", 66.0}, NotationCase{"5 1/2'", 66.0},
        NotationCase{"+2'", 24.0}, NotationCase{".5\"", 0.5}, NotationCase{"5.'", 60.0},
        NotationCase{"  5' 6\"\r\n", 66.0}, NotationCase{"5' 6\"\n", 66.0}, NotationCase{"0'", 0.0},
        NotationCase{"-0\"", -0.0},
        // More inches than a foot holds still say one length.
        NotationCase{"5' 14\"", 74.0},
        // A full stop after the length, and the stops of the abbreviations.
        NotationCase{"5'6\".", 66.0}, NotationCase{"66.5 inches.", 66.5},
        NotationCase{"5ft.6in.", 66.0}, NotationCase{"5 ft.6 in.", 66.0}, NotationCase{"5'.", 60.0},
        NotationCase{"66.5 in..", 66.5},
        // A comma between feet and inches.
        NotationCase{"5 feet, 6 inches", 66.0}, NotationCase{"5', 6 1/2\"", 66.5},
        // A vulgar fraction alone or after a whole number, then a unit or the end.
        NotationCase{"5\u00BD\"", 5.5}, NotationCase{"5 \u00BD\"", 5.5},
        NotationCase{"\u00BD\"", 0.5}, NotationCase{"5'6\u00BD\"", 66.5},
        NotationCase{"5' 6\u215E", 66.875}, NotationCase{"5\u00BD'", 66.0},
        NotationCase{"5\u00BD ft 2 in", 68.0}, NotationCase{"-\u00BE in.", -0.75},
        NotationCase{"6\u215C\".", 6.375}, NotationCase{"5'\u00BC\"", 60.25},
        // Two typographic apostrophes (or primes), as autocorrect makes of "''".
        NotationCase{"6\u2019\u2019", 6.0}, NotationCase{"6\u2032\u2032", 6.0},
        NotationCase{"6'\u2019", 6.0}, NotationCase{"6\u2019'", 6.0},
        NotationCase{"5\u2019 6\u2019\u2019", 66.0},
        // The field's own decimal displays.
        NotationCase{"66     .5      IN", 66.5}, NotationCase{"-0     .03125  IN", -0.03125},
        NotationCase{"5      .541666 FT", 5.541666 * 12.0}, NotationCase{"66     .       IN", 66.0},
        // Metric lengths, worked out from their digits: 25.4 mm to the inch.
        NotationCase{"1676.4 mm", 66.0}, NotationCase{"167.64 cm", 66.0},
        NotationCase{"1.6764 m", 66.0}, NotationCase{"1676.4mm", 66.0},
        NotationCase{"1.6764 M", 66.0}, NotationCase{"167.64 CM", 66.0},
        NotationCase{"1676.4 MM", 66.0}, NotationCase{"-25.4 mm", -1.0},
        NotationCase{"0.0254 m", 1.0}, NotationCase{"2.54cm", 1.0}, NotationCase{".0254 m", 1.0},
        NotationCase{"5m", 25000.0 / 127.0}, NotationCase{"1 mm", 5.0 / 127.0},
        NotationCase{"1/2 m", 2500.0 / 127.0}, NotationCase{"304.8 mm.", 12.0},
        NotationCase{"3048 mm", 120.0}, NotationCase{"5\u00BD m", 27500.0 / 127.0},
        NotationCase{"1676.4\u00A0mm\n", 66.0},
        // However many blanks follow: the reader has no bound of its own.
        NotationCase{kInchAndBlanks256.c_str(), 1.0},
        NotationCase{kInchAndBlanks257.c_str(), 1.0}));

class IsNoLength : public testing::TestWithParam<const char*> {};

TEST_P(IsNoLength, GivesNothing) {
    EXPECT_FALSE(ReadLengthNotation(GetParam()).has_value()) << "'" << GetParam() << "'";
}

INSTANTIATE_TEST_SUITE_P(
    PlainPasting, IsNoLength,
    testing::Values("", "   ", "66", "5 6", "-", "'", "\"", ".\"", "   5 -  6  1/ 2",
                    "5 -  6  1/ 2", "\u00BD", "abc", "5 yards", "1e3\"", "5' 6'", "6\" 5'",
                    "5 in 6 ft", "1/0\"", "6 3/2\"", "6.5 1/2\"", "--5'", "5' -6-\"", "5' -",
                    "5'6\"7", "5\u00B0", "1,5'", "5'' 6\"", "5' 6\" more", "5\u2032\u2032\u2032",
                    "99999999999999999999999\"", "6\u201C",
                    "\xff\xfe"
                    "5'",
                    // Stops and commas that belong to no length.
                    "66.5 inches..", "5'6\".\"", "5',", ", 5'", "5'6\",", "5 feet,, 6 inches",
                    // Thousands, or a decimal comma: refused.
                    "1,000'", "66,5\"", "1,5 in",
                    // A fraction that is not proper after a whole number.
                    "5 2/2\"", "5' 6 4/4\"", "6 2/2\"", "6 2\u20442\"", "6 3\u20442\"",
                    // Tabs and line breaks part cells and lines: only one line
                    // break at the very end may stay.
                    "6'\t2", "12'\n4", "1.041667'\t1", "\t-6\"", "5'\t", "\n5'", "5'\n\n", "5'\r",
                    "5'\r\n\r\n", "5' \r\n6\"", "5'\n6\"\n", "66     .5\t     IN",
                    // A vulgar fraction next to digits, points, fractions or
                    // another vulgar fraction, or before anything but a unit.
                    "\u00BD5\"", "1\u00BD2\"", "1.5\u00BD\"", "1/2\u00BD\"", "\u00BD\u00BD",
                    "\u00BD\u00BD\"", "5-\u00BD\"", "5\u00BD 1/2\"", "5\u00BD, 6\"", "5\u00BD.5\"",
                    "\u00BD/2\"", "5' 6\u00BD 7",
                    // One metric length and nothing more; its units in lower
                    // case or in capitals.
                    "1 m 20 cm", "5' 6 mm", "5 mm 6\"", "5 Mm", "5 mM", "5 cM", "mm", "5 km",
                    "5 mm mm", "5 mm'", "1,000 mm", "1,5 m", "5 mm-"));

// Digits beyond the doubles, in a decimal or a metric length, are no length.
TEST(ReadLengthNotation, RefusesADecimalBeyondTheDoubles) {
    const std::string huge(400, '9');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    for (const std::string& number : {huge + ".5", huge + ".", tiny})
        for (const char* unit : {"\"", "'", " mm", " m"})
            EXPECT_FALSE(ReadLengthNotation(number + unit).has_value()) << number << unit;
    EXPECT_EQ(ReadLengthNotation("0." + std::string(300, '0') + "\""), 0.0);
}

TEST(ReadLengthNotation, ReadsABareNumberOnlyInTheUnitItIsGiven) {
    using lengthedit::BareNumbers;
    EXPECT_FALSE(ReadLengthNotation("34").has_value());
    EXPECT_EQ(ReadLengthNotation("34", '.', BareNumbers::Inches), 34.0);
    EXPECT_EQ(ReadLengthNotation("-6 1/2", '.', BareNumbers::Inches), -6.5);
    EXPECT_EQ(ReadLengthNotation("5.5.", '.', BareNumbers::Feet), 66.0);
    EXPECT_EQ(ReadLengthNotation("5.5\"", '.', BareNumbers::Feet), 5.5);
    EXPECT_EQ(ReadLengthNotation("2'", '.', BareNumbers::Inches), 24.0);
    EXPECT_FALSE(ReadLengthNotation("5 6", '.', BareNumbers::Inches).has_value());
    EXPECT_EQ(ReadLengthNotation("7 m", '.', BareNumbers::Feet), 35000.0 / 127.0);
    EXPECT_FALSE(ReadLengthNotation("7 yd", '.', BareNumbers::Feet).has_value());
    EXPECT_EQ(ReadLengthNotation("\u00BD", '.', BareNumbers::Inches), 0.5);
    EXPECT_EQ(ReadLengthNotation("5\u00BD\n", '.', BareNumbers::Feet), 66.0);
    EXPECT_FALSE(ReadLengthNotation("5\t6", '.', BareNumbers::Inches).has_value());
}

// A text that could mean two lengths under the user's separator is refused.
TEST(ReadLengthNotation, RefusesAPointThatMayGroupThousandsUnderAComma) {
    EXPECT_FALSE(ReadLengthNotation("1.000'", ',').has_value());
    EXPECT_FALSE(ReadLengthNotation("66.500\"", ',').has_value());
    EXPECT_EQ(ReadLengthNotation("66.500\"", '.'), 66.5);
    EXPECT_EQ(ReadLengthNotation("1.5'", ','), 18.0);
    EXPECT_EQ(ReadLengthNotation("66.25\"", ','), 66.25);
    // Only exactly three digits after the point could group thousands.
    EXPECT_EQ(ReadLengthNotation("1.2345\"", ','), 1.2345);
    EXPECT_EQ(ReadLengthNotation("1.23\"", ','), 1.23);
    EXPECT_FALSE(ReadLengthNotation("1.676 m", ',').has_value());
    EXPECT_FALSE(ReadLengthNotation("1,676 m", '.').has_value());
    EXPECT_EQ(ReadLengthNotation("1.6764 m", ','), 66.0);
    // A decimal comma does not begin a number: here it is punctuation.
    EXPECT_EQ(ReadLengthNotation("5 feet,6 inches", ','), 66.0);
}

TEST(ReadLengthNotation, TakesTheUsersDecimalSeparatorBesidesThePoint) {
    EXPECT_EQ(ReadLengthNotation("1,5'", ','), 18.0);
    EXPECT_EQ(ReadLengthNotation("66,5\"", ','), 66.5);
    EXPECT_EQ(ReadLengthNotation("66.5\"", ','), 66.5);
    EXPECT_EQ(ReadLengthNotation("66     ,5      IN", ','), 66.5);
    EXPECT_FALSE(ReadLengthNotation("66,5\"", '.').has_value());
    EXPECT_EQ(ReadLengthNotation("66,5 inches.", ','), 66.5);
    EXPECT_EQ(ReadLengthNotation("1676,4 mm", ','), 66.0);
    EXPECT_EQ(ReadLengthNotation("167,64cm", ','), 66.0);
    EXPECT_FALSE(ReadLengthNotation("1676,4 mm", '.').has_value());
}

// A separator above ASCII is one Latin-1 byte in the settings and two bytes
// in the UTF-8 of a clipboard; both read, and only under that separator.
TEST(ReadLengthNotation, TakesALatin1SeparatorInItsUtf8Form) {
    const char middot = '\xB7';
    EXPECT_EQ(ReadLengthNotation("66\u00B75\"", middot), 66.5);
    EXPECT_EQ(ReadLengthNotation("5\u00B7541667'", middot), 5.541667 * 12);
    EXPECT_EQ(ReadLengthNotation("66.5\"", middot), 66.5);
    EXPECT_FALSE(ReadLengthNotation("66\u00B75\"", '.').has_value());
    EXPECT_FALSE(ReadLengthNotation("66\u00B75\"", ',').has_value());
    // Another character above ASCII with the same second byte is no separator.
    EXPECT_FALSE(ReadLengthNotation("66\u01B75\"", middot).has_value());
}

} // namespace

TEST(WritesAMetricLength, TellsAMetricUnitFromTheImperialOnes) {
    // Every text here is one ReadLengthNotation reads.
    for (const char* metric : {"1676.4 mm", "167.64cm", "1.6764 M", "2 m.", "1676.4 MM\r\n"}) {
        ASSERT_TRUE(lengthedit::ReadLengthNotation(metric)) << metric;
        EXPECT_TRUE(lengthedit::WritesAMetricLength(metric)) << metric;
    }
    for (const char* imperial : {"5' 6\"", "5 ft 6 in", "5 feet", "66.5 inches.", "5ft.6in.",
                                 "5 foot 6 inch", "66.5''", "5\xE2\x80\xB2 6\xE2\x80\xB3"}) {
        ASSERT_TRUE(lengthedit::ReadLengthNotation(imperial)) << imperial;
        EXPECT_FALSE(lengthedit::WritesAMetricLength(imperial)) << imperial;
    }
}
