/*
 * Checks how ParsedMask::Parse reads a mask string into a row of positions, each either a literal
 * or an input, together with the text flag and the blank character that follow the semicolons. The
 * helpers Shape and Literals turn a parsed mask into short strings, so that each table case can
 * compare its whole layout at once. Further tests cover what each kind of input position accepts,
 * the escaping done by LiteralMaskText, the search for neighbouring input positions, and the
 * EMaskError messages given for masks that cannot be read.
 */
#include "platform/exceptions.h"
#include "platform/mask/mask_language.h"

#include <gtest/gtest.h>

#include <string>

using platform::EMaskError;
using platform::mask::ParsedMask;

namespace {

// Each position as "#", "9" or "=" (a literal).
std::string Shape(const ParsedMask& mask) {
    // An input position that accepts a space is drawn as '#' and one that does not as '9'. This
    // relies on a space separating the two kinds, as the next test checks.
    std::string shape;
    for (std::size_t at = 0; at < mask.Length(); ++at) {
        if (mask.IsLiteral(at))
            shape += '=';
        else
            shape += mask.Accepts(at, ' ') ? '#' : '9';
    }
    return shape;
}

// Joins the literal characters in order, so the escaped and the plain ones look alike.
std::string Literals(const ParsedMask& mask) {
    std::string literals;
    for (std::size_t at = 0; at < mask.Length(); ++at) {
        if (mask.IsLiteral(at))
            literals += mask.LiteralAt(at);
    }
    return literals;
}

struct ReadableCase {
    const char* mask;
    const char* shape;
    const char* literals;
    bool literalsInText;
    char blank;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ReadableCase& c, std::ostream* out) {
    *out << '"' << c.mask << '"';
}

class ReadableMask : public testing::TestWithParam<ReadableCase> {};

// Parses the mask, then compares its layout, its literals, whether literals go into the text, and
// its blank character against the case.
TEST_P(ReadableMask, GivesItsPositionsAndFields) {
    const ReadableCase& c = GetParam();
    const ParsedMask mask = ParsedMask::Parse(c.mask);
    EXPECT_EQ(Shape(mask), c.shape);
    EXPECT_EQ(Literals(mask), c.literals);
    EXPECT_EQ(mask.LiteralsInText(), c.literalsInText);
    EXPECT_EQ(mask.Blank(), c.blank);
}

// With no semicolon sections, "(999)" keeps its literals in the text and uses '_' as the blank. In
// "99\\;9\\\\;0;*", the escaped ';' and '\\' become literals, the "0" keeps literals out of the
// text, and '*' is the blank. In "\\#\\9#;1;;", the escaped '#' and '9' are literals and ';' is
// the blank.
INSTANTIATE_TEST_SUITE_P(
    Masks, ReadableMask,
    testing::Values(ReadableCase{"#999 \\- 99 99\\/99;1;_", "#999===99=99=99", " -  /", true, '_'},
                    ReadableCase{"9999 \\- 99 99\\/99;1;_", "9999===99=99=99", " -  /", true, '_'},
                    ReadableCase{"#999999.999999 IN;1; ", "#999999=999999===", ". IN", true, ' '},
                    ReadableCase{"#999999,999999 FT;1; ", "#999999=999999===", ", FT", true, ' '},
                    // Without fields: literals in the text, "_" for blanks.
                    ReadableCase{"(999)", "=999=", "()", true, '_'},
                    ReadableCase{"99\\;9\\\\;0;*", "99=9=", ";\\", false, '*'},
                    ReadableCase{"\\#\\9#;1;;", "==#", "#9", true, ';'},
                    ReadableCase{"99;1;-", "99", "", true, '-'}));

TEST(MaskPositions, AcceptWhatTheirElementAllows) {
    // Position 0 is '#', position 1 is '9', and position 2 is the literal '.'.
    const ParsedMask mask = ParsedMask::Parse("#9.");
    for (const char c : std::string("0123456789")) {
        EXPECT_TRUE(mask.Accepts(0, c)) << c;
        EXPECT_TRUE(mask.Accepts(1, c)) << c;
    }
    for (const char c : std::string(" +-")) {
        EXPECT_TRUE(mask.Accepts(0, c)) << c;
        EXPECT_FALSE(mask.Accepts(1, c)) << c;
    }
    for (const char c : std::string("a._,/")) {
        EXPECT_FALSE(mask.Accepts(0, c)) << c;
        EXPECT_FALSE(mask.Accepts(1, c)) << c;
    }
    // A literal position refuses even its own character.
    EXPECT_FALSE(mask.Accepts(2, '.'));
}

TEST(MaskLiterals, EveryCharacterCanBeWrittenAsALiteral) {
    // Every character code from 1 to 255 is written between two digit positions. Each must read
    // back as one literal holding that same character.
    for (int code = 1; code < 256; ++code) {
        const char c = static_cast<char>(code);
        const ParsedMask mask =
            ParsedMask::Parse("9" + platform::mask::LiteralMaskText(c) + "9;1; ");
        ASSERT_EQ(Shape(mask), "9=9") << code;
        EXPECT_EQ(mask.LiteralAt(1), c) << code;
    }
    // Only what would be read otherwise is escaped.
    EXPECT_EQ(platform::mask::LiteralMaskText('.'), ".");
    EXPECT_EQ(platform::mask::LiteralMaskText('#'), "\\#");
}

TEST(MaskPositions, FindTheInputPositionsAroundAPlace) {
    // Inputs are at 0 and 4, and the literals " - " lie between them. The search moves past
    // literals and, from 5, past the end.
    const ParsedMask mask = ParsedMask::Parse("9 - 9");
    EXPECT_EQ(mask.NextEditable(1), 4u);
    EXPECT_EQ(mask.NextEditable(5), std::nullopt);
    // PreviousEditable(4) yields 0, not 4, so the search starts before the given place. From 0
    // nothing lies before it.
    EXPECT_EQ(mask.PreviousEditable(4), 0u);
    EXPECT_EQ(mask.PreviousEditable(0), std::nullopt);
}

struct RefusedCase {
    const char* mask;
    const char* reason; // a part of the message
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << '"' << c.mask << '"';
}

class RefusedMask : public testing::TestWithParam<RefusedCase> {};

// The message must quote the whole mask and contain the case's reason text.
TEST_P(RefusedMask, ThrowsAMessageNamingTheMaskAndTheFault) {
    const RefusedCase& c = GetParam();
    try {
        (void)ParsedMask::Parse(c.mask);
        FAIL() << "accepted " << c.mask;
    } catch (const EMaskError& e) {
        EXPECT_NE(e.Message().find(std::string("\"") + c.mask + "\""), std::string::npos)
            << e.Message();
        EXPECT_NE(e.Message().find(c.reason), std::string::npos) << e.Message();
    }
}

// A blank of "5" or "+" is refused because an input position of that mask would also accept it as
// a typed character.
INSTANTIATE_TEST_SUITE_P(Masks, RefusedMask,
                         testing::Values(RefusedCase{"99\\", "ends in \"\\\""},
                                         RefusedCase{";1;_", "no positions"},
                                         RefusedCase{"99;2;_", "has \"2\" where \"1\" or \"0\""},
                                         RefusedCase{"99;;_", "has \"\" where \"1\" or \"0\""},
                                         RefusedCase{"99;", "has \"\" where"},
                                         RefusedCase{"99;1;", "exactly one character"},
                                         RefusedCase{"99;1;__", "exactly one character"},
                                         RefusedCase{"99;1;5", "can also be typed"},
                                         RefusedCase{"#9;1;+", "can also be typed"}));

} // namespace
