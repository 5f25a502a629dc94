/*
 * Checks that DisplayRefusal returns no message for a length in inches the display can show, and
 * the reason when it cannot. CheckDisplayable must throw ELorvanError with that same message. The
 * range is judged after rounding to 1/round_to inch, so a single length can pass under 32 and fail
 * under 16.
 */
#include "lengthedit/core/display_limits.h"

#include "lengthedit/core/lorvan_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr const char* kShown = "";
constexpr const char* kOutOfRange = "Length must be more than -1000 feet and less than 10000 feet";
constexpr const char* kNotFinite = "Length must be a finite number";

struct DisplayCase {
    double dec_inch;
    std::int32_t round_to;
    const char* refusal; // kShown when the display shows the length
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << c.dec_inch << " under " << c.round_to;
}

class DisplayRefusalTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayRefusalTest, NamesWhyTheDisplayCannotShowTheLength) {
    const DisplayCase& c = GetParam();
    const std::optional<std::string> refusal = lengthedit::DisplayRefusal(c.dec_inch, c.round_to);
    // value_or maps the no-refusal result to kShown, so one column covers both outcomes.
    EXPECT_EQ(refusal.value_or(kShown), c.refusal);
}

TEST_P(DisplayRefusalTest, TheThrowingFormThrowsTheSameMessage) {
    const DisplayCase& c = GetParam();
    // Stays kShown when nothing is thrown, so a shown length compares equal to the expected
    // kShown.
    std::string thrown = kShown;
    try {
        lengthedit::CheckDisplayable(c.dec_inch, c.round_to);
    } catch (const lengthedit::ELorvanError& error) {
        thrown = error.Message();
    }
    EXPECT_EQ(thrown, c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayRefusalTest,
    testing::Values(DisplayCase{66.5, 16, kShown}, DisplayCase{0.0, 1, kShown},
                    DisplayCase{119999.0, 16, kShown}, DisplayCase{120000.0, 16, kOutOfRange},
                    // 31/32 is half a 16th short of a foot: rounded, it is 10000 feet.
                    DisplayCase{119999.96875, 32, kShown},
                    DisplayCase{119999.96875, 16, kOutOfRange}, DisplayCase{-11999.5, 16, kShown},
                    DisplayCase{-12000.0, 16, kOutOfRange}, DisplayCase{1e300, 16, kOutOfRange},
                    DisplayCase{NAN, 16, kNotFinite}, DisplayCase{INFINITY, 16, kNotFinite},
                    DisplayCase{-INFINITY, 16, kNotFinite}));

} // namespace
