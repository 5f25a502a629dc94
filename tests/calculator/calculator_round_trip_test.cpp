// The calculator entry is one more way for a length to go in: what the field
// writes of a length it holds, and the display of the decimal modes, worked
// out as an entry and rounded as the field rounds, give back that length to
// the bit. (The feet-inch display is a template, "   5 -  6  1/ 2", whose
// " - " an entry reads as a minus; its written form is 5' 6 1/2".)
#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/field/field_display.h"
#include "lengthedit/written/length_expression.h"
#include "lengthedit/written/written_length.h"
#include "same_bits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using lengthedit::BareNumbers;
using lengthedit::FieldFormat;

struct Shown {
    std::int32_t Mode;
    bool ShowFeet;
    char Separator;
};

void PrintTo(const Shown& shown, std::ostream* os) {
    *os << "mode " << shown.Mode << (shown.ShowFeet ? "" : " without feet") << " under '"
        << shown.Separator << "'";
}

// Both zeros are the same length.
testing::AssertionResult SameLength(double held, double worked) {
    if (held == 0 && worked == 0)
        return testing::AssertionSuccess();
    return coretest::SameBits(held, worked);
}

BareNumbers BareUnitOf(std::int32_t mode) {
    return mode == lengthedit::kDecimalFeetMode ? BareNumbers::Feet : BareNumbers::Inches;
}

// Steps of 1/RoundTo near zero, around a foot, in the middle, and at both
// ends of what the field shows.
std::vector<std::int64_t> SampleSteps(std::int32_t roundTo) {
    const std::int64_t r = roundTo;
    std::vector<std::int64_t> steps;
    for (std::int64_t k = -3 * r; k <= 3 * r; ++k)
        steps.push_back(k);
    for (const std::int64_t inches : {11, 12, 13, 66, 1200, 14400, 119990, -1200, -11990}) {
        for (const std::int64_t k : {-1, 0, 1, 7})
            steps.push_back(inches * r + k);
    }
    steps.push_back(119999 * r + r - 1);
    steps.push_back(-11999 * r - r + 1);
    return steps;
}

class WorkedOutAsAnEntry : public testing::TestWithParam<Shown> {};

TEST_P(WorkedOutAsAnEntry, GivesBackTheLengthHeld) {
    const Shown shown = GetParam();
    const BareNumbers bare = BareUnitOf(shown.Mode);
    const bool decimal = shown.Mode != lengthedit::kFeetInchMode;
    for (std::int32_t round_to = 1; round_to <= 99; ++round_to) {
        const FieldFormat format{shown.Mode, round_to, true, shown.ShowFeet, shown.Separator};
        for (const std::int64_t k : SampleSteps(round_to)) {
            const double held = lengthedit::RoundToSteps(
                static_cast<double>(k) / static_cast<double>(round_to), round_to);
            const std::optional<std::string> written = lengthedit::WriteLength(
                held, shown.Mode, round_to, shown.Separator, shown.ShowFeet);
            ASSERT_TRUE(written.has_value()) << k << "/" << round_to;
            std::vector<std::string> texts{*written};
            if (decimal)
                texts.push_back(lengthedit::RefreshedText(held, format));
            for (const std::string& text : texts) {
                const lengthedit::Result<double> worked =
                    lengthedit::EvaluateLengthExpression(text, shown.Separator, bare);
                ASSERT_TRUE(worked) << "'" << text << "': " << worked.RefusalMessage();
                ASSERT_TRUE(SameLength(held, lengthedit::RoundToSteps(*worked, round_to)))
                    << k << "/" << round_to << " '" << text << "' worked out as " << *worked;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WorkedOutAsAnEntry,
                         testing::Values(Shown{0, true, '.'}, Shown{0, false, '.'},
                                         Shown{1, true, '.'}, Shown{2, true, '.'},
                                         Shown{0, true, ','}, Shown{1, true, ','},
                                         Shown{2, true, ','}),
                         [](const testing::TestParamInfo<Shown>& info) {
                             return "Mode" + std::to_string(info.param.Mode) +
                                    (info.param.ShowFeet ? "" : "WithoutFeet") +
                                    (info.param.Separator == ',' ? "Comma" : "Point");
                         });

} // namespace
