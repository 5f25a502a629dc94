// Every display a field shows of a length on its grid reads back as exactly
// the double it holds, in the decimal modes too, where the text has only six
// decimals and 1/RoundTo has no exact double.
#include "lengthedit/core/rounding.h"
#include "lengthedit/field/field_display.h"
#include "same_bits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using coretest::SameBits;
using lengthedit::FieldFormat;

// The mode, and whether its feet-inch text shows the feet.
struct ShownAs {
    std::int32_t Mode;
    bool ShowFeet;
};

void PrintTo(const ShownAs& shown, std::ostream* os) {
    *os << "mode " << shown.Mode << (shown.ShowFeet ? "" : " without feet");
}

class DisplayOfEveryStep : public testing::TestWithParam<ShownAs> {};

TEST_P(DisplayOfEveryStep, ReadsBackAsTheLengthHeld) {
    const ShownAs shown = GetParam();
    for (std::int32_t round_to = 1; round_to <= 99; ++round_to) {
        const FieldFormat format{shown.Mode, round_to, true, shown.ShowFeet, '.'};
        // Thirty feet either side of zero: every step, both signs.
        for (std::int64_t k = -360 * round_to; k <= 360 * round_to; ++k) {
            const double held = lengthedit::RoundToSteps(
                static_cast<double>(k) / static_cast<double>(round_to), round_to);
            const std::string text = lengthedit::RefreshedText(held, format);
            const std::optional<double> read = lengthedit::ReadBack(text, format);
            ASSERT_TRUE(read.has_value()) << k << "/" << round_to << " '" << text << "'";
            ASSERT_TRUE(*read == held && (held == 0 || SameBits(*read, held)))
                << k << "/" << round_to << " '" << text << "' read " << *read;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DisplayOfEveryStep,
                         testing::Values(ShownAs{0, true}, ShownAs{1, true}, ShownAs{2, true},
                                         ShownAs{0, false}),
                         [](const testing::TestParamInfo<ShownAs>& info) {
                             return std::to_string(info.param.Mode) +
                                    (info.param.ShowFeet ? "" : "WithoutFeet");
                         });

} // namespace
