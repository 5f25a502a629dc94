#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/core/slot_step.h"
#include "message_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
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
constexpr std::size_t kInches = 8;
constexpr std::size_t kFraction = 12;

const std::string kOutOfRange = "Length must be more than -1000 feet and less than 10000 feet";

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

struct StepCase {
    const char* text;
    std::size_t cursor;
    std::int32_t round_to;
    StepDirection direction;
    const char* stepped;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << "'" << c.text << "' at " << c.cursor << (c.direction == kUp ? " up" : " down");
}

class FeetInchStep : public testing::TestWithParam<StepCase> {};

TEST_P(FeetInchStep, MovesOneUnitOfTheSlot) {
    const StepCase& c = GetParam();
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
                    // The fraction moves on to the next step the reader takes:
                    // halves under RoundTo 10, 32nds under 64, 16ths under 48.
                    StepCase{"   0 -  0  0/ 0", kFraction, 10, kUp, "   0 -  0  1/ 2"},
                    StepCase{"   0 -  0  1/ 2", kFraction, 10, kDown, "   0 -  0  0/ 0"},
                    StepCase{"   0 -  0  0/ 0", kFraction, 64, kUp, "   0 -  0  1/32"},
                    StepCase{"   0 -  0  0/ 0", kFraction, 48, kDown, "  -0 -  0  1/16"},
                    StepCase{"   0 -  0  0/ 0", kFraction, 3, kUp, "   0 -  1  0/ 0"},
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

TEST(StepFeetInchText, RefusesAStepBeyondTheTemplate) {
    EXPECT_EQ(MessageOf([] { StepFeetInchText("9999 - 11 15/16", kFraction, 16, kUp); }),
              kOutOfRange);
    EXPECT_EQ(MessageOf([] { StepFeetInchText("9999 -  0  0/ 0", kFeet, 16, kUp); }), kOutOfRange);
    EXPECT_EQ(MessageOf([] { StepFeetInchText("-999 -  0  0/ 0", kFeet, 16, kDown); }),
              kOutOfRange);
    EXPECT_EQ(MessageOf([] { StepFeetInchText("-999 - 11 15/16", kFraction, 16, kDown); }),
              kOutOfRange);
}

TEST(StepFeetInchText, RefusesWhatTheFieldCouldNotTakeIn) {
    EXPECT_EQ(MessageOf([] { StepFeetInchText("   5 - 12  0/ 0", kFeet, 16, kUp); }),
              "Inch cannot be greater than 11");
    EXPECT_EQ(MessageOf([] { StepFeetInchText("   0 -  0  1/ 3", kInches, 16, kUp); }),
              "Denomenator must be 0, 2, 4, 8, 16 or 32");
    EXPECT_EQ(MessageOf([] { StepFeetInchText("   0 -  0  0/ 0", kFraction, 0, kUp); }),
              "RoundTo must be at least 1");
    // A foot from 1/2 inch under RoundTo 3 lands on 1/3, which the reader refuses.
    EXPECT_EQ(MessageOf([] { StepFeetInchText("   0 -  0  1/ 2", kFeet, 3, kUp); }),
              "Length must be a whole number of 32nds of an inch");
}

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
                                         DecimalStepCase{-11999.875, 16, kDown, -11999.9375}));

TEST(StepDecimalLength, RefusesAStepBeyondTheDisplay) {
    EXPECT_EQ(MessageOf([] { StepDecimalLength(119999.9375, 16, kUp); }), kOutOfRange);
    EXPECT_EQ(MessageOf([] { StepDecimalLength(-11999.9375, 16, kDown); }), kOutOfRange);
    EXPECT_EQ(MessageOf([] { StepDecimalLength(1.0, 0, kUp); }), "RoundTo must be at least 1");
}

} // namespace
