// What a paste shows, decided without a window: the shown characters for a
// mask and a field format, or nothing.
#include "lengthedit/field/field_display.h"
#include "lengthedit/field/field_masks.h"
#include "lengthedit/field/paste_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using lengthedit::FieldFormat;
using lengthedit::PastedShownText;
using platform::mask::ParsedMask;

const ParsedMask kFeetInch = ParsedMask::Parse(lengthedit::kFeetInchMask);
const FieldFormat kFeetInchAt16{0, 16, true, true, '.'};

TEST(PastedShownText, ShowsALengthInTheLayoutOfTheFieldsRefresh) {
    EXPECT_EQ(PastedShownText("-66.5\"", kFeetInch, kFeetInchAt16), "  -5 -  6  1/ 2");
    // The constructor's mask has the same literals: a negative length shows too.
    const ParsedMask initial = ParsedMask::Parse(lengthedit::kInitialMask);
    EXPECT_EQ(PastedShownText("-66.5\"", initial, kFeetInchAt16), "  -5 -  6  1/ 2");
}

TEST(PastedShownText, TakesARefusedDisplayTextPositionByPosition) {
    EXPECT_EQ(PastedShownText("   5 - 13  0/ 0", kFeetInch, kFeetInchAt16), "___5 - 13 _0/_0");
    // Unless a character is not what its position takes.
    EXPECT_EQ(PastedShownText("   5 - 1x  0/ 0", kFeetInch, kFeetInchAt16), std::nullopt);
    EXPECT_EQ(PastedShownText("   5 + 13  0/ 0", kFeetInch, kFeetInchAt16), std::nullopt);
}

TEST(PastedShownText, RefusesWhatTheFieldsMaskCannotHold) {
    // A mask of the program's own, with other literals: nothing fits it.
    const ParsedMask other = ParsedMask::Parse("#999:99;1;_");
    EXPECT_EQ(PastedShownText("5'", other, kFeetInchAt16), std::nullopt);
    // A mode that shows no length decides nothing.
    EXPECT_EQ(PastedShownText("5'", kFeetInch, FieldFormat{3, 16, true, true, '.'}), std::nullopt);
}

TEST(TextShowingLength, ReadsBackAsTheLengthTheFieldThenHolds) {
    const FieldFormat feet{2, 16, true, true, '.'};
    const std::optional<std::string> text = lengthedit::TextShowingLength(1.0 / 3, feet);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "0      .026041 FT"); // 5/16 inch, as the refresh truncates it
    EXPECT_EQ(lengthedit::ReadBack(*text, feet), 0.3125);
    // A fraction on the field's own grid is one the reader takes.
    EXPECT_EQ(lengthedit::TextShowingLength(66.6, FieldFormat{0, 10, true, true, '.'}),
              "   5 -  6  3/ 5");
    EXPECT_EQ(lengthedit::TextShowingLength(66.5, FieldFormat{0, 10, true, true, '.'}),
              "   5 -  6  1/ 2");
    EXPECT_EQ(lengthedit::TextShowingLength(66.6, FieldFormat{0, 16, true, true, '.'}),
              std::nullopt);
}

TEST(TextShowingLength, WritesTheFractionsOfTheFieldsOwnGrid) {
    const FieldFormat thirds{0, 3, true, true, '.'};
    EXPECT_EQ(lengthedit::TextShowingLength(1.0 / 3, thirds), "   0 -  0  1/ 3");
    // A pasted 12 1/3" is the sum 12 + 1/3, an ulp from the 37 steps of
    // 1/3 that the field holds for it: the same length.
    EXPECT_EQ(lengthedit::TextShowingLength(12 + 1.0 / 3, thirds), "   1 -  0  1/ 3");
    EXPECT_EQ(lengthedit::TextShowingLength(-49.0 / 3, thirds), "  -1 -  4  1/ 3");
    EXPECT_EQ(lengthedit::TextShowingLength(1.0 / 3, FieldFormat{0, 12, true, true, '.'}),
              "   0 -  0  1/ 3");
    EXPECT_EQ(lengthedit::TextShowingLength(1.0 / 64, FieldFormat{0, 64, true, true, '.'}),
              "   0 -  0  1/64");
    // Not on the grid, or a fraction the reader's numerator limit refuses.
    EXPECT_EQ(lengthedit::TextShowingLength(1.0 / 3, kFeetInchAt16), std::nullopt);
    EXPECT_EQ(lengthedit::TextShowingLength(0.34, thirds), std::nullopt);
    EXPECT_EQ(lengthedit::TextShowingLength(3.0 / 32, thirds), std::nullopt);
}

TEST(PastedShownText, ShowsAThirdUnderRoundToThree) {
    const FieldFormat thirds{0, 3, true, true, '.'};
    EXPECT_EQ(PastedShownText("5' 6 1/3\"", kFeetInch, thirds), "   5 -  6  1/ 3");
    EXPECT_EQ(PastedShownText("6'\t2\"", kFeetInch, kFeetInchAt16), std::nullopt);
    EXPECT_EQ(PastedShownText("\u00BD5\"", kFeetInch, kFeetInchAt16), std::nullopt);
}

const ParsedMask kInchFraction = ParsedMask::Parse(lengthedit::kInchFractionMask);

struct InchFractionPaste {
    const char* pasted;
    std::int32_t round_to;
    const char* shown; // nullptr: refused
};

void PrintTo(const InchFractionPaste& c, std::ostream* os) {
    *os << "'" << c.pasted << "' at 1/" << c.round_to;
}

class PastedWithoutFeet : public testing::TestWithParam<InchFractionPaste> {};

TEST_P(PastedWithoutFeet, ShowsTheLengthInTheTemplateWithoutFeet) {
    const InchFractionPaste& c = GetParam();
    const std::optional<std::string> shown =
        PastedShownText(c.pasted, kInchFraction, FieldFormat{0, c.round_to, true, false, '.'});
    if (c.shown == nullptr)
        EXPECT_EQ(shown, std::nullopt);
    else
        EXPECT_EQ(shown, std::optional<std::string>(c.shown));
}

//                                                     "123456789012"
INSTANTIATE_TEST_SUITE_P(Table, PastedWithoutFeet,
                         testing::Values(
                             // Written lengths, in any notation.
                             InchFractionPaste{"-66.5\"", 16, "   -66  1/ 2"},
                             InchFractionPaste{"5' 6 1/2\"", 16, "    66  1/ 2"},
                             InchFractionPaste{"99 1/16\"", 16, "    99  1/16"},
                             InchFractionPaste{"9999' 11 15/16\"", 16, "119999 15/16"},
                             InchFractionPaste{"1/3\"", 3, "     0  1/ 3"},
                             // At the ends of what six places of inches hold, a
                             // fraction alone, and one below zero.
                             InchFractionPaste{"119999 15/16\"", 16, "119999 15/16"},
                             InchFractionPaste{"119999 31/32\"", 32, "119999 31/32"},
                             InchFractionPaste{"-11999 15/16\"", 16, "-11999 15/16"},
                             InchFractionPaste{"-999' 11 31/32\"", 32, "-11999 31/32"},
                             InchFractionPaste{"1/2\"", 16, "     0  1/ 2"},
                             InchFractionPaste{"1/16\"", 16, "     0  1/16"},
                             InchFractionPaste{"-1/2\"", 16, "    -0  1/ 2"},
                             InchFractionPaste{"-6 1/2\"", 16, "    -6  1/ 2"},
                             InchFractionPaste{"-1/32\"", 32, "    -0  1/32"},
                             // A metric length goes to the grid, as with feet.
                             InchFractionPaste{"1200 mm", 16, "    47  1/ 4"},
                             InchFractionPaste{"-1 cm", 8, "    -0  3/ 8"},
                             // The field's own display, and one it would refuse, position by
                             // position, to be reported on leaving.
                             InchFractionPaste{"   -66  1/ 2", 16, "   -66  1/ 2"},
                             InchFractionPaste{"    99 17/16", 16, "____99 17/16"},
                             InchFractionPaste{"999999  0/ 0", 16, "999999 _0/_0"},
                             InchFractionPaste{"120000  0/ 0", 16, "120000 _0/_0"},
                             InchFractionPaste{"-12000  0/ 0", 16, "-12000 _0/_0"},
                             // Displays at the ends, and of fractions alone, read back.
                             InchFractionPaste{"119999 15/16", 16, "119999 15/16"},
                             InchFractionPaste{"-11999 15/16", 16, "-11999 15/16"},
                             InchFractionPaste{"    -0  1/ 2", 16, "    -0  1/ 2"},
                             InchFractionPaste{"     0  1/ 2", 16, "     0  1/ 2"},
                             InchFractionPaste{"       15/16", 16, "     0 15/16"},
                             // Lengths the field cannot show or hold, and texts of no layout.
                             InchFractionPaste{"10000'", 16, nullptr},
                             InchFractionPaste{"120000\"", 16, nullptr},
                             InchFractionPaste{"-12000\"", 16, nullptr},
                             InchFractionPaste{"-11999 31/32\"", 16, nullptr},
                             InchFractionPaste{"1/3\"", 16, nullptr},
                             InchFractionPaste{"    99 1x/16", 16, nullptr},
                             InchFractionPaste{"   5 -  6  1/ 2", 16, nullptr}));

TEST(TextShowingLength, WithoutFeetWritesAllTheInches) {
    const FieldFormat inches{0, 16, true, false, '.'};
    EXPECT_EQ(lengthedit::TextShowingLength(66.5, inches), "    66  1/ 2");
    EXPECT_EQ(lengthedit::TextShowingLength(-11999.9375, inches), "-11999 15/16");
    EXPECT_EQ(lengthedit::TextShowingLength(120000.0, inches), std::nullopt);
    EXPECT_EQ(lengthedit::TextShowingLength(1.0 / 3, FieldFormat{0, 3, true, false, '.'}),
              "     0  1/ 3");
    // Off, InpLorvan makes the feet-inch mode decimal: ShowFeet changes nothing.
    EXPECT_EQ(lengthedit::TextShowingLength(66.5, FieldFormat{0, 16, false, false, '.'}),
              lengthedit::TextShowingLength(66.5, FieldFormat{0, 16, false, true, '.'}));
}

} // namespace

TEST(PastedShownText, RoundsAMetricLengthToTheTemplatesGrid) {
    EXPECT_EQ(PastedShownText("1200 mm", kFeetInch, kFeetInchAt16), "   3 - 11  1/ 4");
    EXPECT_EQ(PastedShownText("1676.4 mm", kFeetInch, kFeetInchAt16), "   5 -  6  0/ 0");
    EXPECT_EQ(PastedShownText("-1 cm", kFeetInch, FieldFormat{0, 8, true, true, '.'}),
              "  -0 -  0  3/ 8");
    // An imperial length off the grid is still refused in the template.
    EXPECT_EQ(PastedShownText("66.53\"", kFeetInch, kFeetInchAt16), std::nullopt);
}
