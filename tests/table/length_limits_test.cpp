/*
 * Tests LimitsRefusal, which gives the message for a length in inches that a field cannot hold or
 * that lies outside set bounds, and gives nothing when the length is taken. It also tests the
 * pairs WithMinimum/WithMaximum and SetMinimum/SetMaximum, which change one bound of a
 * LengthLimits. The refusal cases fix the order of the checks, the display's own range before any
 * bound. They also fix how a bound is written in the field's mode, grid and decimal separator. The
 * move cases show that a bound written past the other drags the other to the same value. A bound
 * that is no number is refused: the Result gives the refusal, and the setters throw and leave both
 * bounds as they were.
 */
#include "lengthedit/written/length_limits.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/core/rounding.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

using lengthedit::FieldFormat;
using lengthedit::LengthLimits;
using lengthedit::LimitsRefusal;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// These are the defaults a LengthLimits takes, -1000 and 10000 feet in inches. The field only
// holds lengths strictly between them, so a length equal to either default is refused with the
// field's own message.
constexpr double kDefaultMinimum = -12000.0;
constexpr double kDefaultMaximum = 120000.0;

// One refusal case: a length in inches, the bounds, the format and separator it is written with,
// and the message expected.
struct LimitsCase {
    const char* name;
    double inches;
    LengthLimits limits;
    FieldFormat format;
    char separator;
    const char* message; // nullptr: the field holds the length
};

void PrintTo(const LimitsCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusesOutsideTheLimits : public testing::TestWithParam<LimitsCase> {};

TEST_P(RefusesOutsideTheLimits, WithTheBoundWrittenAsTheFieldWritesIt) {
    const LimitsCase& c = GetParam();
    FieldFormat format = c.format;
    format.DecimalSeparator = c.separator;
    // The separator is put into the format here. This overload reads it from the format, while the
    // next line's overload is given it apart, so both must give the same refusal.
    const std::optional<std::string> refusal = LimitsRefusal(c.inches, c.limits, format);
    // The separator given beside a format writes the bound as the format's does.
    EXPECT_EQ(LimitsRefusal(c.inches, c.limits, c.format, c.separator), refusal);
    if (c.message == nullptr) {
        // gtest evaluates the streamed *refusal only when the expectation fails, that is only when
        // a refusal is present, so it is never read from an empty optional.
        EXPECT_FALSE(refusal.has_value()) << *refusal;
        return;
    }
    // ASSERT ends the case on failure, so *refusal below is never read empty.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(c.message, *refusal);
}

// The fields are given in order. The messages show the first picking the mode, with 1 writing
// decimal inches and 2 decimal feet. The second is the grid in steps to the inch, 16 or 3.
const FieldFormat kFeetInches{0, 16, true};
const FieldFormat kDecimalInches{1, 16, true};
const FieldFormat kDecimalFeet{2, 16, true};
const FieldFormat kInchesInTheTemplate{0, 16, false};
const FieldFormat kThirds{0, 3, true};
const LengthLimits kDefaults{};
// The minimum is one 1/16 in grid step, so zero and a typed 1/32 are refused while 1/16 itself is
// taken.
const LengthLimits kPositive{1.0 / 16.0, kDefaultMaximum};
// The maximum is 96 in, which the feet-inch format writes as 8' 0".
const LengthLimits kUpToEightFeet{kDefaultMinimum, 96.0};

// The off-grid cases work like this. A maximum of 0.99 lies between 15/16 (0.9375) and 1, so it is
// named by 15/16, the largest grid length not above it. A minimum of 0.02 is named by 1/16
// (0.0625), the smallest grid length not below it. A minimum of 200000 in is past what feet and
// inches can show, so it is written in plain inches.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RefusesOutsideTheLimits,
    testing::Values(
        LimitsCase{"DefaultsHoldZero", 0.0, kDefaults, kFeetInches, '.', nullptr},
        LimitsCase{"DefaultsHoldTheLargest", 119999.9375, kDefaults, kFeetInches, '.', nullptr},
        LimitsCase{"DefaultsHoldTheSmallest", -11999.9375, kDefaults, kFeetInches, '.', nullptr},
        // The defaults themselves lie beyond the field: its own message.
        LimitsCase{"DefaultMaximumIsBeyond", kDefaultMaximum, kDefaults, kFeetInches, '.',
                   "Length must be more than -1000 feet and less than 10000 feet"},
        LimitsCase{"DefaultMinimumIsBeyond", kDefaultMinimum, kDefaults, kFeetInches, '.',
                   "Length must be more than -1000 feet and less than 10000 feet"},
        LimitsCase{"NotFinite", kNaN, kPositive, kFeetInches, '.',
                   "Length must be a finite number"},
        // The display's limits come before a bound.
        LimitsCase{"BeyondTheDisplayFirst", 130000.0, kUpToEightFeet, kFeetInches, '.',
                   "Length must be more than -1000 feet and less than 10000 feet"},
        LimitsCase{"AtTheMinimum", 1.0 / 16.0, kPositive, kFeetInches, '.', nullptr},
        LimitsCase{"BelowTheMinimum", 0.0, kPositive, kFeetInches, '.',
                   "The length must be at least 1/16\"."},
        // A typed 1/32 is finer than the grid, and below the bound.
        LimitsCase{"TypedFinerBelowTheMinimum", 1.0 / 32.0, kPositive, kFeetInches, '.',
                   "The length must be at least 1/16\"."},
        LimitsCase{"AtTheMaximum", 96.0, kUpToEightFeet, kFeetInches, '.', nullptr},
        LimitsCase{"AboveTheMaximum", 96.0625, kUpToEightFeet, kFeetInches, '.',
                   "The length must be at most 8' 0\"."},
        LimitsCase{"InDecimalInches", 96.0625, kUpToEightFeet, kDecimalInches, '.',
                   "The length must be at most 96\"."},
        LimitsCase{"InDecimalFeet", 96.0625, kUpToEightFeet, kDecimalFeet, '.',
                   "The length must be at most 8'."},
        LimitsCase{"InchesInTheTemplate", 96.0625, kUpToEightFeet, kInchesInTheTemplate, '.',
                   "The length must be at most 96\"."},
        LimitsCase{"InchesWithoutFeet", 96.0625, kUpToEightFeet, FieldFormat{0, 16, true, false},
                   '.', "The length must be at most 96\"."},
        LimitsCase{"WithTheUsersSeparator", 97.0, LengthLimits{kDefaultMinimum, 96.5},
                   kDecimalInches, ',', "The length must be at most 96,5\"."},
        LimitsCase{"ANegativeMaximum", 0.0, LengthLimits{kDefaultMinimum, -12.0}, kFeetInches, '.',
                   "The length must be at most -1' 0\"."},
        // A third has no exact double: the bound and the length are one.
        LimitsCase{"AThirdAtAThird", lengthedit::RoundToSteps(1.0 / 3.0, 3),
                   LengthLimits{1.0 / 3.0, kDefaultMaximum}, kThirds, '.', nullptr},
        LimitsCase{"BelowAThird", 0.0, LengthLimits{1.0 / 3.0, kDefaultMaximum}, kThirds, '.',
                   "The length must be at least 1/3\"."},
        // A bound off the grid is named by the grid length inside it.
        LimitsCase{"MinimumOffTheGrid", 0.0, LengthLimits{0.02, kDefaultMaximum}, kFeetInches, '.',
                   "The length must be at least 1/16\"."},
        LimitsCase{"MaximumOffTheGrid", 1.0, LengthLimits{kDefaultMinimum, 0.99}, kFeetInches, '.',
                   "The length must be at most 15/16\"."},
        LimitsCase{"MinimumBeyondTheField", 100.0, LengthLimits{200000.0, 200000.0}, kFeetInches,
                   '.', "The length must be at least 200000\"."},
        LimitsCase{"NoBoundAtInfinity", -11999.0, LengthLimits{-kInfinity, kInfinity}, kFeetInches,
                   '.', nullptr}),
    [](const testing::TestParamInfo<LimitsCase>& info) { return std::string(info.param.name); });

// One bound write: which bound is written, the value written, the bounds before, and the bounds
// expected after.
struct MoveCase {
    const char* name;
    bool minimum; // which bound is written
    double written;
    LengthLimits before;
    LengthLimits after;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class MovesTheOtherBound : public testing::TestWithParam<MoveCase> {};

TEST_P(MovesTheOtherBound, AsASpinBoxDoes) {
    const MoveCase& c = GetParam();
    // Both return a Result that converts to true when the write is taken. Its refusal message is
    // streamed only if the assertion fails.
    const lengthedit::Result<LengthLimits> after =
        c.minimum ? lengthedit::WithMinimum(c.before, c.written)
                  : lengthedit::WithMaximum(c.before, c.written);
    ASSERT_TRUE(after) << after.RefusalMessage();
    // Compared exactly, so the moved bound must take the very value written.
    EXPECT_EQ(c.after.Minimum, after->Minimum);
    EXPECT_EQ(c.after.Maximum, after->Maximum);
}

// The writers the field and the table share move the bounds in place as
// WithMinimum and WithMaximum give them.
TEST_P(MovesTheOtherBound, InPlaceThroughTheWriters) {
    const MoveCase& c = GetParam();
    // A copy, since SetMinimum and SetMaximum change the limits they are given in place.
    LengthLimits limits = c.before;
    if (c.minimum)
        lengthedit::SetMinimum(limits, c.written);
    else
        lengthedit::SetMaximum(limits, c.written);
    EXPECT_EQ(c.after.Minimum, limits.Minimum);
    EXPECT_EQ(c.after.Maximum, limits.Maximum);
}

// Writing a minimum of 100 over bounds of 0 to 96 lifts the maximum to 100 as well. Writing a
// maximum of -5 drops the minimum to -5. The minimum is never left above the maximum, and a bound
// written equal to the other leaves both at that value.
INSTANTIATE_TEST_SUITE_P(
    Writes, MovesTheOtherBound,
    testing::Values(MoveCase{"MinimumBelowMaximum", true, 1.0, {0.0, 96.0}, {1.0, 96.0}},
                    MoveCase{"MinimumAboveMaximum", true, 100.0, {0.0, 96.0}, {100.0, 100.0}},
                    MoveCase{"MinimumAtMaximum", true, 96.0, {0.0, 96.0}, {96.0, 96.0}},
                    MoveCase{"MaximumAboveMinimum", false, 48.0, {0.0, 96.0}, {0.0, 48.0}},
                    MoveCase{"MaximumBelowMinimum", false, -5.0, {0.0, 96.0}, {-5.0, -5.0}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// A default LengthLimits takes -12000 and 120000 in. The refusal cases show that both lie just
// outside what the field holds.
TEST(LengthLimits, DefaultToTheFieldsOwnLimits) {
    const LengthLimits limits;
    EXPECT_EQ(kDefaultMinimum, limits.Minimum);
    EXPECT_EQ(kDefaultMaximum, limits.Maximum);
}

TEST(LengthLimits, RefuseABoundThatIsNoNumber) {
    // {} is a default LengthLimits. A NaN bound is refused with the name of the bound being
    // written.
    const lengthedit::Result<LengthLimits> minimum = lengthedit::WithMinimum({}, kNaN);
    ASSERT_FALSE(minimum);
    EXPECT_EQ("Minimum must be a number", minimum.RefusalMessage());
    const lengthedit::Result<LengthLimits> maximum = lengthedit::WithMaximum({}, kNaN);
    ASSERT_FALSE(maximum);
    EXPECT_EQ("Maximum must be a number", maximum.RefusalMessage());
}

// A bound that is no number throws the refusal's message and leaves both
// bounds as they were.
TEST(LengthLimits, WritersRefuseABoundThatIsNoNumberAndKeepTheBounds) {
    // Bounds other than the defaults, so that a refused write that moved either bound would show.
    LengthLimits limits{1.0, 96.0};
    try {
        lengthedit::SetMinimum(limits, kNaN);
        // Reached only if SetMinimum returned instead of throwing.
        ADD_FAILURE() << "a Minimum that is no number was taken";
    } catch (const lengthedit::ELorvanError& refusal) {
        EXPECT_EQ("Minimum must be a number", refusal.Message());
    }
    try {
        lengthedit::SetMaximum(limits, kNaN);
        ADD_FAILURE() << "a Maximum that is no number was taken";
    } catch (const lengthedit::ELorvanError& refusal) {
        EXPECT_EQ("Maximum must be a number", refusal.Message());
    }
    // Both writes threw, and neither bound moved, so a refused write leaves no half-changed
    // limits.
    EXPECT_EQ(1.0, limits.Minimum);
    EXPECT_EQ(96.0, limits.Maximum);
}

} // namespace
