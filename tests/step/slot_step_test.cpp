/*
 * Checks stepping a length by one unit of the slot under the cursor. SlotAtCursor and
 * InchFractionSlotAtCursor map a cursor position to the feet, inches or fraction slot of the two
 * text templates. StepFeetInchText and SteppedInchFractionText step that slot with carry, borrow,
 * lowest terms and rounding of off-grid fractions, and refuse steps beyond the template.
 * StepDecimalLength steps a decimal length by 1/RoundTo. SteppedText picks the rule from a
 * FieldFormat and gives nullopt when a step is refused. The last test sweeps every RoundTo from 1
 * to 99 and checks that each displayed length, stepped up or down, reads back as the next step.
 */
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/field/field_display.h"
#include "lengthedit/field/slot_step.h"
#include "message_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <optional>
#include <string>

namespace {

using lengthedit::FeetInchSlot;
using lengthedit::SlotAtCursor;
using lengthedit::StepDecimalLength;
using lengthedit::StepDirection;
using lengthedit::StepFeetInchText;

constexpr StepDirection kUp = StepDirection::Up;
constexpr StepDirection kDown = StepDirection::Down;
// A cursor in each slot of the feet-inch text.
constexpr std::size_t kFeet = 2;
// In "   5 -  6  1/ 2", position 2 is in the feet, 8 is on the inch digit and 12 is on the slash.
constexpr std::size_t kInches = 8;
constexpr std::size_t kFraction = 12;

// The same refusal is expected from both text templates and from the decimal step.
const std::string kOutOfRange = "Length must be more than -1000 feet and less than 10000 feet";

// Cursor 15 is the end of the 15-character text. The dash at 5 still belongs to the feet, and the
// two blanks before the fraction (10 and 11) already belong to it.
TEST(SlotAtCursor, SplitsTheTemplateIntoFeetInchesAndFraction) {
    //                "   5 -  6  1/ 2"
    const char* slots = "FFFFFFIIIIRRRRRR"; // cursor 0 to 15
    for (std::size_t cursor = 0; cursor <= 15; ++cursor) {
        const FeetInchSlot expected = slots[cursor] == 'F'   ? FeetInchSlot::Feet
                                      : slots[cursor] == 'I' ? FeetInchSlot::Inches
                                                             : FeetInchSlot::Fraction;
        EXPECT_EQ(SlotAtCursor(cursor), expected) << "cursor " << cursor;
    }
}

// round_to is the denominator of the fraction grid that the step moves on.
struct StepCase {
    const char* text;
    std::size_t cursor;
    std::int32_t round_to;
    StepDirection direction;
    const char* stepped;
};

// Names a failing parameterized case by its text, cursor and direction.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << "'" << c.text << "' at " << c.cursor << (c.direction == kUp ? " up" : " down");
}

class FeetInchStep : public testing::TestWithParam<StepCase> {};

TEST_P(FeetInchStep, MovesOneUnitOfTheSlot) {
    const StepCase& c = GetParam();
    // Worked example: 1/2 is 8/16, so a fraction step up under 16 gives 9/16. 11 15/16 up carries
    // into the next foot, and a zero fraction shows as 0/ 0. 1/16 plus 1/16 is 2/16, shown as 1/
    // 8. A negative length under a foot shows its feet as -0.
    EXPECT_EQ(StepFeetInchText(c.text, c.cursor, c.round_to, c.direction), c.stepped);
}

//             "123456789012345"
INSTANTIATE_TEST_SUITE_P(
    Table, FeetInchStep,
    testing::Values(StepCase{"   5 -  6  1/ 2", kFeet, 16, kUp, "   6 -  6  1/ 2"},
                    StepCase{"   5 -  6  1/ 2", kFeet, 16, kDown, "   4 -  6  1/ 2"},
                    StepCase{"   5 -  6  1/ 2", kInches, 16, kUp, "   5 -  7  1/ 2"},
                    StepCase{"   5 -  6  1/ 2", kInches, 16, kDown, "   5 -  5  1/ 2"},
                    StepCase{"   5 -  6  1/ 2", kFraction, 16, kUp, "   5 -  6  9/16"},
                    StepCase{"   5 -  6  1/ 2", kFraction, 16, kDown, "   5 -  6  7/16"},
                    StepCase{"   5 -  6  1/ 2", kFraction, 32, kUp, "   5 -  6 17/32"},
                    // Carries into inches and feet, borrows from them, lowest terms.
                    StepCase{"   5 - 11 15/16", kFraction, 16, kUp, "   6 -  0  0/ 0"},
                    StepCase{"   5 - 11  1/ 2", kInches, 16, kUp, "   6 -  0  1/ 2"},
                    StepCase{"   6 -  0  0/ 0", kFraction, 16, kDown, "   5 - 11 15/16"},
                    StepCase{"   6 -  0  1/ 4", kInches, 16, kDown, "   5 - 11  1/ 4"},
                    StepCase{"   0 -  0  1/16", kFraction, 16, kUp, "   0 -  0  1/ 8"},
                    StepCase{"   0 -  0  3/16", kFraction, 16, kUp, "   0 -  0  1/ 4"},
                    StepCase{"   0 -  0 15/16", kFraction, 16, kUp, "   0 -  1  0/ 0"},
                    StepCase{"   0 -  1  0/ 0", kFraction, 32, kDown, "   0 -  0 31/32"},
                    StepCase{"   0 -  0  0/ 0", kFeet, 16, kDown, "  -1 -  0  0/ 0"},
                    // Off the 1/RoundTo grid (32nds typed under 16): the fraction
                    // goes to the next 16th, a foot or an inch from the nearest.
                    StepCase{"   0 -  3  3/32", kFraction, 16, kUp, "   0 -  3  1/ 8"},
                    StepCase{"   0 -  3  3/32", kFraction, 16, kDown, "   0 -  3  1/16"},
                    StepCase{"   0 -  3  3/32", kInches, 16, kUp, "   0 -  4  1/ 8"},
                    StepCase{"   0 -  0  1/32", kFeet, 16, kDown, "  -0 - 11 15/16"},
                    StepCase{"   0 -  0  1/32", kInches, 16, kUp, "   0 -  1  1/16"},
                    StepCase{"   0 -  0  5/32", kInches, 8, kDown, "  -0 -  0  7/ 8"},
                    // Every RoundTo steps by its own fraction, which the reader
                    // takes: tenths, 64ths, 48ths, thirds.
                    StepCase{"   0 -  0  0/ 0", kFraction, 10, kUp, "   0 -  0  1/10"},
                    StepCase{"   0 -  0  1/ 2", kFraction, 10, kDown, "   0 -  0  2/ 5"},
                    StepCase{"   0 -  0  0/ 0", kFraction, 64, kUp, "   0 -  0  1/64"},
                    StepCase{"   0 -  0  0/ 0", kFraction, 48, kDown, "  -0 -  0  1/48"},
                    StepCase{"   0 -  0  0/ 0", kFraction, 3, kUp, "   0 -  0  1/ 3"},
                    // From a typed third, exactly: no double drifts off the grid.
                    StepCase{"   0 -  0  1/ 3", kFraction, 3, kUp, "   0 -  0  2/ 3"},
                    StepCase{"   0 -  0  2/ 3", kFraction, 3, kUp, "   0 -  1  0/ 0"},
                    StepCase{"   0 -  0  1/ 3", kFraction, 3, kDown, "   0 -  0  0/ 0"},
                    StepCase{"-  1 -  4  1/ 3", kFraction, 3, kUp, "  -1 -  4  0/ 0"},
                    StepCase{"-  1 -  4  1/ 3", kFraction, 3, kDown, "  -1 -  4  2/ 3"},
                    StepCase{"   0 - 11  2/ 3", kFraction, 3, kUp, "   1 -  0  0/ 0"},
                    StepCase{"   0 -  0  1/ 3", kFeet, 3, kUp, "   1 -  0  1/ 3"},
                    StepCase{"   1 -  0  1/ 3", kInches, 3, kDown, "   0 - 11  1/ 3"},
                    StepCase{"   0 -  0  1/ 3", kFraction, 12, kUp, "   0 -  0  5/12"},
                    StepCase{"   0 -  0  5/12", kFraction, 12, kDown, "   0 -  0  1/ 3"},
                    StepCase{"   0 -  0 63/64", kFraction, 64, kUp, "   0 -  1  0/ 0"},
                    StepCase{"   0 -  0 48/49", kFraction, 49, kUp, "   0 -  1  0/ 0"},
                    // A foot from 1/2 inch under RoundTo 3 goes to the nearest
                    // third first: 1/2 is half way, and half a step goes up.
                    StepCase{"   0 -  0  1/ 2", kFeet, 3, kUp, "   1 -  0  2/ 3"},
                    StepCase{"   0 -  0  1/ 2", kFraction, 3, kUp, "   0 -  0  2/ 3"},
                    StepCase{"   0 -  0  1/ 2", kFraction, 3, kDown, "   0 -  0  1/ 3"},
                    // Across zero, and negative lengths towards it.
                    StepCase{"   0 -  0  0/ 0", kFraction, 16, kDown, "  -0 -  0  1/16"},
                    StepCase{"-  0 -  0  1/16", kFraction, 16, kUp, "   0 -  0  0/ 0"},
                    StepCase{"-  0 -  0  0/ 0", kFraction, 16, kUp, "   0 -  0  1/16"},
                    StepCase{"-  0 -  6  1/ 2", kInches, 16, kUp, "  -0 -  5  1/ 2"},
                    StepCase{"-  0 -  6  1/ 2", kInches, 16, kDown, "  -0 -  7  1/ 2"},
                    StepCase{"-  0 -  6  1/ 2", kFeet, 16, kUp, "   0 -  5  1/ 2"},
                    StepCase{"-  0 -  0  1/ 2", kInches, 16, kUp, "   0 -  0  1/ 2"},
                    StepCase{"   0 -  0  1/ 2", kInches, 16, kDown, "  -0 -  0  1/ 2"},
                    StepCase{"-  1 -  0  0/ 0", kInches, 16, kUp, "  -0 - 11  0/ 0"},
                    StepCase{"-  0 - 11  0/ 0", kInches, 16, kDown, "  -1 -  0  0/ 0"},
                    StepCase{"-  1 -  2  1/ 4", kFraction, 16, kDown, "  -1 -  2  5/16"},
                    // Off the grid below zero: the fraction to the next 16th up
                    // (-1/16), a foot from the nearest, which for -3/32, half
                    // way, is -1/8 (half a step goes away from zero).
                    StepCase{"-  0 -  0  3/32", kFraction, 16, kUp, "  -0 -  0  1/16"},
                    StepCase{"-  0 -  0  3/32", kFraction, 16, kDown, "  -0 -  0  1/ 8"},
                    StepCase{"-  0 -  0  3/32", kFeet, 16, kUp, "   0 - 11  7/ 8"},
                    StepCase{"-  0 -  0  3/32", kInches, 16, kUp, "   0 -  0  7/ 8"},
                    // A negative length as the display writes it, sign next to the digits.
                    StepCase{"  -0 -  6  1/ 2", kInches, 16, kUp, "  -0 -  5  1/ 2"},
                    StepCase{"  -5 -  6  1/ 2", kFeet, 16, kDown, "  -6 -  6  1/ 2"},
                    // The texts that the mask leaves: blank positions read as nothing.
                    StepCase{"     -      / 0", kFraction, 16, kUp, "   0 -  0  1/16"},
                    StepCase{"     -      /  ", kInches, 16, kUp, "   0 -  1  0/ 0"},
                    StepCase{" 5   -  6  1/ 2", kFeet, 16, kUp, "   6 -  6  1/ 2"},
                    // Up to the last length the template holds, and down to the first.
                    StepCase{"9998 - 11 15/16", kFraction, 16, kUp, "9999 -  0  0/ 0"},
                    StepCase{"-998 -  0  0/ 0", kFeet, 16, kDown, "-999 -  0  0/ 0"},
                    // Whole inches step under any RoundTo.
                    StepCase{"   0 -  0  1/ 2", kInches, 10, kUp, "   0 -  1  1/ 2"}));

// The feet-inch template holds lengths from -999 to 9999 feet. A step from either end, by foot or
// by fraction, is refused with kOutOfRange.
TEST(StepFeetInchText, RefusesAStepBeyondTheTemplate) {
    EXPECT_EQ(MessageOf([] { StepFeetInchText("9999 - 11 15/16", kFraction, 16, kUp); }),
              kOutOfRange);
    EXPECT_EQ(MessageOf([] { StepFeetInchText("9999 -  0  0/ 0", kFeet, 16, kUp); }), kOutOfRange);
    EXPECT_EQ(MessageOf([] { StepFeetInchText("-999 -  0  0/ 0", kFeet, 16, kDown); }),
              kOutOfRange);
    EXPECT_EQ(MessageOf([] { StepFeetInchText("-999 - 11 15/16", kFraction, 16, kDown); }),
              kOutOfRange);
}

// The text is refused before any step: 12 inches is too many, 1/3 is not on the list of
// denominators for RoundTo 16, RoundTo 0 is refused, and 1/5 is not on the list for RoundTo 12.
// The list of allowed denominators depends on RoundTo.
TEST(StepFeetInchText, RefusesWhatTheFieldCouldNotTakeIn) {
    EXPECT_EQ(MessageOf([] { StepFeetInchText("   5 - 12  0/ 0", kFeet, 16, kUp); }),
              "Inch cannot be greater than 11");
    EXPECT_EQ(MessageOf([] { StepFeetInchText("   0 -  0  1/ 3", kInches, 16, kUp); }),
              "Denomenator must be 0, 2, 4, 8, 16 or 32");
    EXPECT_EQ(MessageOf([] { StepFeetInchText("   0 -  0  0/ 0", kFraction, 0, kUp); }),
              "RoundTo must be at least 1");
    EXPECT_EQ(MessageOf([] { StepFeetInchText("   0 -  0  1/ 5", kFraction, 12, kUp); }),
              "Denomenator must be 0, 2, 3, 4, 6, 8, 12, 16 or 32");
}

// The inch-fraction template "    66  1/ 2" has 12 characters. Cursor positions 0 to 6 are in the
// inches and 7 to 12 in the fraction.
TEST(InchFractionSlotAtCursor, SplitsTheTemplateIntoInchesAndFraction) {
    //                "    66  1/ 2"
    const char* slots = "IIIIIIIRRRRRR"; // cursor 0 to 12
    for (std::size_t cursor = 0; cursor <= 12; ++cursor) {
        const FeetInchSlot expected =
            slots[cursor] == 'I' ? FeetInchSlot::Inches : FeetInchSlot::Fraction;
        EXPECT_EQ(lengthedit::InchFractionSlotAtCursor(cursor), expected) << "cursor " << cursor;
    }
}

// A cursor in each slot of the text without feet.
constexpr std::size_t kAllInches = 3;
// Position 3 is in the inch digits of "    66  1/ 2" and position 10 is in the fraction.
constexpr std::size_t kFractionAfterInches = 10;

class InchFractionStep : public testing::TestWithParam<StepCase> {};

TEST_P(InchFractionStep, MovesOneUnitOfTheSlot) {
    const StepCase& c = GetParam();
    const lengthedit::Result<std::string> stepped =
        lengthedit::SteppedInchFractionText(c.text, c.cursor, c.round_to, c.direction);
    // A refused step fails the case, with the refusal text shown.
    ASSERT_TRUE(stepped) << stepped.RefusalMessage();
    // In this table, cursor 6, right after "143", steps the inches and cursor 7 steps the
    // fraction. The inches count past 11, so 11 15/16 up gives 12. The six inch places hold
    // lengths from -11999 to 119999 inches.
    EXPECT_EQ(*stepped, c.stepped);
}

//             "123456789012"
INSTANTIATE_TEST_SUITE_P(
    Table, InchFractionStep,
    testing::Values(StepCase{"    66  1/ 2", kAllInches, 16, kUp, "    67  1/ 2"},
                    StepCase{"    66  1/ 2", kAllInches, 16, kDown, "    65  1/ 2"},
                    StepCase{"    66  1/ 2", kFractionAfterInches, 16, kUp, "    66  9/16"},
                    StepCase{"    66  1/ 2", kFractionAfterInches, 16, kDown, "    66  7/16"},
                    // The cursor right after the inches steps them; after the
                    // blank, the fraction.
                    StepCase{"   143  0/ 0", 6, 16, kUp, "   144  0/ 0"},
                    StepCase{"   143  0/ 0", 7, 16, kUp, "   143  1/16"},
                    // Carries into the inches and borrows from them; past a foot
                    // the inches simply count on.
                    StepCase{"    66 15/16", kFractionAfterInches, 16, kUp, "    67  0/ 0"},
                    StepCase{"    11 15/16", kFractionAfterInches, 16, kUp, "    12  0/ 0"},
                    StepCase{"    67  0/ 0", kFractionAfterInches, 32, kDown, "    66 31/32"},
                    StepCase{"    12  1/ 4", kAllInches, 16, kDown, "    11  1/ 4"},
                    StepCase{"     3  3/32", kFractionAfterInches, 16, kUp, "     3  1/ 8"},
                    StepCase{"     0  1/ 3", kFractionAfterInches, 3, kUp, "     0  2/ 3"},
                    StepCase{"     0  2/ 3", kFractionAfterInches, 3, kUp, "     1  0/ 0"},
                    // Across zero, and negative lengths towards it.
                    StepCase{"     0  0/ 0", kAllInches, 16, kDown, "    -1  0/ 0"},
                    StepCase{"     0  0/ 0", kFractionAfterInches, 16, kDown, "    -0  1/16"},
                    StepCase{"    -0  1/16", kFractionAfterInches, 16, kUp, "     0  0/ 0"},
                    StepCase{"   -66  1/ 2", kAllInches, 16, kUp, "   -65  1/ 2"},
                    StepCase{"-   12  0/ 0", kAllInches, 16, kUp, "   -11  0/ 0"},
                    // The texts that the mask leaves: blank positions read as nothing.
                    StepCase{"         /  ", kAllInches, 16, kUp, "     1  0/ 0"},
                    // Up to the last length the template holds, and down to the first.
                    StepCase{"119998 15/16", kFractionAfterInches, 16, kUp, "119999  0/ 0"},
                    StepCase{"-11998  0/ 0", kAllInches, 16, kDown, "-11999  0/ 0"}));

TEST(SteppedInchFractionText, RefusesAStepBeyondTheTemplateAndWhatTheFieldRefuses) {
    // Returns the refusal text of a step. A refused result yields its message, which each check
    // compares with the expected text.
    const auto refusal = [](const char* text, std::size_t cursor, std::int32_t roundTo,
                            StepDirection direction) {
        return lengthedit::SteppedInchFractionText(text, cursor, roundTo, direction)
            .RefusalMessage();
    };
    EXPECT_EQ(refusal("119999 15/16", kFractionAfterInches, 16, kUp), kOutOfRange);
    EXPECT_EQ(refusal("119999  0/ 0", kAllInches, 16, kUp), kOutOfRange);
    EXPECT_EQ(refusal("-11999  0/ 0", kAllInches, 16, kDown), kOutOfRange);
    EXPECT_EQ(refusal("-11999 15/16", kFractionAfterInches, 16, kDown), kOutOfRange);
    // 120000 inches is already beyond the template, so even a step down is refused.
    EXPECT_EQ(refusal("120000  0/ 0", kAllInches, 16, kDown), kOutOfRange);
    EXPECT_EQ(refusal("     0  1/ 3", kAllInches, 16, kUp),
              "Denomenator must be 0, 2, 4, 8, 16 or 32");
    EXPECT_EQ(refusal("     0  0/ 0", kAllInches, 0, kUp), "RoundTo must be at least 1");
}

TEST(SteppedText, WithoutFeetStepsTheTextWithoutFeet) {
    // Under this format SteppedText steps the text without feet. A step beyond the template, or a
    // feet-inch text, gives nullopt rather than a message.
    const lengthedit::FieldFormat format{0, 16, true, false};
    EXPECT_EQ(lengthedit::SteppedText("    66 15/16", kFractionAfterInches, format, kUp),
              std::optional<std::string>("    67  0/ 0"));
    EXPECT_EQ(lengthedit::SteppedText("    66  1/ 2", kAllInches, format, kDown),
              std::optional<std::string>("    65  1/ 2"));
    EXPECT_EQ(lengthedit::SteppedText("119999  0/ 0", kAllInches, format, kUp), std::nullopt);
    // The feet-inch text is no text of this field.
    EXPECT_EQ(lengthedit::SteppedText("   5 -  6  1/ 2", kFeet, format, kUp), std::nullopt);
}

// inches is the length before the step and stepped is the exact double expected after it.
struct DecimalStepCase {
    double inches;
    std::int32_t round_to;
    StepDirection direction;
    double stepped;
};

void PrintTo(const DecimalStepCase& c, std::ostream* os) {
    *os << std::setprecision(17) << c.inches << (c.direction == kUp ? " up" : " down") << " by 1/"
        << c.round_to;
}

class DecimalStep : public testing::TestWithParam<DecimalStepCase> {};

TEST_P(DecimalStep, MovesTheRoundedLengthOneStep) {
    const DecimalStepCase& c = GetParam();
    const double stepped = StepDecimalLength(c.inches, c.round_to, c.direction);
    EXPECT_EQ(stepped, c.stepped);
    // -0.0625 up must give +0.0, not -0.0. Comparing -0.0 == 0.0 is true, so the sign bit is
    // tested separately.
    EXPECT_FALSE(std::signbit(stepped) && stepped == 0.0) << "negative zero";
}

INSTANTIATE_TEST_SUITE_P(Table, DecimalStep,
                         testing::Values(DecimalStepCase{66.5, 16, kUp, 66.5625},
                                         DecimalStepCase{66.5, 16, kDown, 66.4375},
                                         DecimalStepCase{66.53, 16, kUp, 66.5625},
                                         DecimalStepCase{66.56, 16, kUp, 66.625},
                                         DecimalStepCase{0.0, 16, kDown, -0.0625},
                                         DecimalStepCase{-0.0625, 16, kUp, 0.0},
                                         DecimalStepCase{-0.0, 32, kUp, 0.03125},
                                         DecimalStepCase{0.3, 10, kUp, 0.4},
                                         DecimalStepCase{119999.875, 16, kUp, 119999.9375},
                                         DecimalStepCase{-11999.875, 16, kDown, -11999.9375},
                                         // Thirds: the double nearest so many steps.
                                         DecimalStepCase{-49.0 / 3, 3, kUp, -16.0},
                                         DecimalStepCase{-49.0 / 3, 3, kDown, -50.0 / 3},
                                         DecimalStepCase{1.0 / 3, 3, kDown, 0.0}));

// 119999.9375 and -11999.9375 are the last 1/16 steps the display holds, so one more step past
// either is refused. RoundTo 0 is refused as well.
TEST(StepDecimalLength, RefusesAStepBeyondTheDisplay) {
    EXPECT_EQ(MessageOf([] { StepDecimalLength(119999.9375, 16, kUp); }), kOutOfRange);
    EXPECT_EQ(MessageOf([] { StepDecimalLength(-11999.9375, 16, kDown); }), kOutOfRange);
    EXPECT_EQ(MessageOf([] { StepDecimalLength(1.0, 0, kUp); }), "RoundTo must be at least 1");
}

// text is a decimal display with its unit, mode selects the rule used to read it, and stepped is
// the display expected after one step.
struct SteppedTextCase {
    const char* text;
    std::int32_t mode;
    std::int32_t round_to;
    StepDirection direction;
    const char* stepped;
};

void PrintTo(const SteppedTextCase& c, std::ostream* os) {
    *os << "'" << c.text << "' by 1/" << c.round_to << (c.direction == kUp ? " up" : " down");
}

class DecimalSteppedText : public testing::TestWithParam<SteppedTextCase> {};

// The step starts at cursor 0. As the table shows, the decimal steps do not depend on the slot. In
// mode 2, 5.5 ft is 66 inches; 1/16 less is 65.9375 inches, or 5.4947916... ft, shown cut off at
// six places as .494791. Likewise -16 1/3 down shows .666666.
TEST_P(DecimalSteppedText, ShowsTheNextStepAsTheFieldWould) {
    const SteppedTextCase& c = GetParam();
    const lengthedit::FieldFormat format{c.mode, c.round_to, true, true, '.'};
    EXPECT_EQ(lengthedit::SteppedText(c.text, 0, format, c.direction),
              std::optional<std::string>(c.stepped));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecimalSteppedText,
    testing::Values(
        // -61 1/49 up is -61, which the display shows alike for the exact -61
        // and for 2989 steps of 1/49 (-60.999999999999993).
        SteppedTextCase{"-61    .020408 IN", 1, 49, kUp, "-61    .       IN"},
        SteppedTextCase{"-61    .       IN", 1, 49, kDown, "-61    .020408 IN"},
        SteppedTextCase{"-16    .333333 IN", 1, 3, kUp, "-16    .       IN"},
        SteppedTextCase{"-16    .333333 IN", 1, 3, kDown, "-16    .666666 IN"},
        SteppedTextCase{"66     .5      IN", 1, 16, kUp, "66     .5625   IN"},
        SteppedTextCase{"5      .5      FT", 2, 16, kDown, "5      .494791 FT"}));

// From the display of each length on the grid around a few lengths, in both
// decimal modes and under every RoundTo the field takes, Up and Down show the
// neighbouring step, in a text that reads back as the length stepped to.
TEST(SteppedText, EveryDecimalStepReadsBackAsTheLengthSteppedTo) {
    // The centres include lengths off the 1/RoundTo grid (-49/3) and lengths near both ends of the
    // display range.
    const double centres[] = {
        0.0, -61.0, 61.0, -49.0 / 3, 66.5, 14400.0, -11988.0 /* -999 ft */, 119988.0 /* 9999 ft */};
    for (std::int32_t round_to = 1; round_to <= 99; ++round_to) {
        for (const std::int32_t mode : {1, 2}) {
            const lengthedit::FieldFormat format{mode, round_to, true, true, '.'};
            for (const double centre : centres) {
                // k runs over the grid points up to just over one inch either side of the centre.
                // For RoundTo 16 and centre 66.5, middle is 1064 and k runs from 1046 to 1082.
                const long long middle = std::llround(centre * round_to);
                for (long long k = middle - round_to - 2; k <= middle + round_to + 2; ++k) {
                    const double held =
                        lengthedit::RoundToSteps(static_cast<double>(k) / round_to, round_to);
                    // What the field shows for the length, and reads back.
                    const std::string text = lengthedit::RefreshedText(held, format);
                    const std::optional<double> start = lengthedit::ReadBack(text, format);
                    ASSERT_TRUE(start) << "'" << text << "'";
                    // The display must keep enough digits for its text to read back to step k and
                    // not a neighbour.
                    ASSERT_EQ(std::llround(*start * round_to), k) << "'" << text << "'";
                    for (const StepDirection direction : {kUp, kDown}) {
                        const long long next = direction == kUp ? k + 1 : k - 1;
                        const std::optional<std::string> stepped =
                            lengthedit::SteppedText(text, 0, format, direction);
                        ASSERT_TRUE(stepped) << "'" << text << "' by 1/" << round_to
                                             << (direction == kUp ? " up" : " down");
                        const std::optional<double> read = lengthedit::ReadBack(*stepped, format);
                        ASSERT_TRUE(read) << "'" << *stepped << "'";
                        ASSERT_EQ(std::llround(*read * round_to), next)
                            << "'" << text << "' stepped to '" << *stepped << "'";
                        // The stepped text must equal the text the display would show for the
                        // length it reads back as.
                        ASSERT_EQ(lengthedit::TextShowingLength(*read, format), stepped);
                    }
                }
            }
        }
    }
}

} // namespace
