// Every display a field shows of a length on its grid reads back as exactly
// the double it holds, in the decimal modes too, where the text has only six
// decimals and 1/RoundTo has no exact double.
#include "lengthedit/core/rounding.h"
#include "lengthedit/field/field_display.h"
#include "platform/regional_settings.h"
#include "same_bits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using coretest::SameBits;
using lengthedit::FieldFormat;

class DisplayOfEveryStep : public testing::TestWithParam<std::int32_t> {};

TEST_P(DisplayOfEveryStep, ReadsBackAsTheLengthHeld) {
    const platform::ScopedDecimalSeparator point('.');
    const std::int32_t mode = GetParam();
    for (std::int32_t round_to = 1; round_to <= 99; ++round_to) {
        const FieldFormat format{mode, round_to, true};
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

INSTANTIATE_TEST_SUITE_P(Modes, DisplayOfEveryStep, testing::Values(0, 1, 2));

} // namespace
