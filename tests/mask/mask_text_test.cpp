#include "platform/mask/mask_language.h"
#include "platform/mask/mask_text.h"

#include <gtest/gtest.h>

#include <string>

using platform::mask::ParsedMask;

namespace {

constexpr const char* kFeetInch = "#999 \\- 99 99\\/99;1;_";
constexpr const char* kInches = "#999999.999999 IN;1; ";
constexpr const char* kFeet = "#999999.999999 FT;1; ";
constexpr const char* kCommaInches = "#999999,999999 IN;1; ";

struct PlacementCase {
    const char* mask;
    const char* text;
    const char* shown;
    const char* readBack;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << '"' << c.mask << '"';
}

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, ShowsTheTextLaidOutAndReadsItBack) {
    const PlacementCase& c = GetParam();
    const ParsedMask mask = ParsedMask::Parse(c.mask);
    const std::string shown = platform::mask::PlaceText(mask, c.text);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(platform::mask::ReadText(mask, shown), c.readBack);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Placement,
    testing::Values(
        // A stored feet-inch text: five spaces, "-", four spaces, "0 / 0".
        PlacementCase{kFeetInch, "     -    0 / 0", "____ - __ __/_0", "     -      / 0"},
        PlacementCase{kFeetInch, "", "____ - __ __/__", "     -      /  "},
        // A literal is looked for from the end of the previous one, so the
        // literal space after the feet is found in the text's first space:
        // a full feet-inch text is not a text for placement.
        PlacementCase{kFeetInch, "   5 -  6  1/ 2", "____ - __ 6_/_2", "     -    6 / 2"},
        PlacementCase{kInches, "66.5", "66     .5      IN", "66     .5      IN"},
        PlacementCase{kInches, "0", "0      .       IN", "0      .       IN"},
        PlacementCase{kInches, "-0.03125", "-0     .03125  IN", "-0     .03125  IN"},
        PlacementCase{kInches, "1234.5625", "1234   .5625   IN", "1234   .5625   IN"},
        // Characters beyond a field are dropped.
        PlacementCase{kInches, "123456789.12345678", "1234567.123456 IN", "1234567.123456 IN"},
        PlacementCase{kFeet, "5.54166666666667", "5      .541666 FT", "5      .541666 FT"},
        // The point is just another literal: with "," in the mask, "," is
        // the separator and a "." is an ordinary character.
        PlacementCase{kCommaInches, "66,5", "66     ,5      IN", "66     ,5      IN"},
        PlacementCase{kCommaInches, "66.5", "66.5   ,       IN", "66.5   ,       IN"},
        // Beyond the last literal the rest is cut to the mask's length.
        PlacementCase{"99-99;1;_", "1-2345", "1_-23", "1 -23"},
        // Without literals in the text the characters fill the inputs.
        PlacementCase{"(999) 999;0;_", "12345", "(123) 45_", "12345 "},
        PlacementCase{"(999) 999;0;_", "1 3", "(1_3) ___", "1 3   "}));

TEST(ReadText, PutsTheMaskLiteralsInPlaceAndReadsEveryEmptyPositionAsASpace) {
    const ParsedMask mask = ParsedMask::Parse(kFeetInch);
    // Spaces and blanks both read as spaces; a literal position reads as
    // the mask's literal whatever it shows.
    EXPECT_EQ(platform::mask::ReadText(mask, "  _5 x _6 _1/ 2"), "   5 -  6  1/ 2");
}

TEST(BlankTemplate, ShowsLiteralsAndBlanks) {
    EXPECT_EQ(platform::mask::BlankTemplate(ParsedMask::Parse("9999 \\- 99 99\\/99;1;_")),
              "____ - __ __/__");
    EXPECT_EQ(platform::mask::BlankTemplate(ParsedMask::Parse(kInches)), "       .       IN");
}

struct LayoutCase {
    const char* from;
    const char* shown;
    const char* to;
    const char* laidOut;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << '"' << c.from << '"';
}

class LayoutOnNewMask : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutOnNewMask, PlacesTheInputCharactersInOrder) {
    const LayoutCase& c = GetParam();
    const ParsedMask from = ParsedMask::Parse(c.from);
    const ParsedMask to = ParsedMask::Parse(c.to);
    EXPECT_EQ(
        platform::mask::LayOut(to, platform::mask::InputCharacters(&from, c.shown), from.Blank()),
        c.laidOut);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, LayoutOnNewMask,
    testing::Values(LayoutCase{"9999 \\- 99 99\\/99;1;_", "____ - __ __/__", kFeetInch,
                               "____ - __ __/__"},
                    LayoutCase{kFeetInch, "   5 -  6  1/ 2", kInches, "   5 6 .1 2    IN"},
                    // The old blank " " becomes the new blank "_".
                    LayoutCase{kInches, "66     .5      IN", kFeetInch, "66__ - __ _5/__"},
                    LayoutCase{kInches, "66     .5      IN", kCommaInches, "66     ,5      IN"}));

} // namespace
