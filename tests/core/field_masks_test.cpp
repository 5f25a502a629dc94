// The decimal masks keep the field's separator a literal, whatever it is, so
// that a length laid out by them reads back as the same length.
#include "lengthedit/field/field_masks.h"

#include "lengthedit/core/decimal_parse.h"
#include "lengthedit/core/decimal_text.h"
#include "platform/mask/mask_language.h"
#include "platform/mask/mask_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::mask::ParsedMask;

class DecimalMaskSeparator : public testing::TestWithParam<char> {};
class DecimalMaskRoundTrip : public testing::TestWithParam<char> {};

std::string CodeOf(const testing::TestParamInfo<char>& info) {
    return std::to_string(static_cast<unsigned char>(info.param));
}

TEST_P(DecimalMaskSeparator, IsTheOnlyLiteralBetweenTheFields) {
    const char separator = GetParam();
    const ParsedMask mask = ParsedMask::Parse(lengthedit::DecimalMask("IN", separator));
    ASSERT_EQ(mask.Length(), 17u);
    std::string literals;
    for (std::size_t at = 0; at < mask.Length(); ++at) {
        EXPECT_EQ(mask.IsLiteral(at), at == 7 || at >= 14) << at;
        if (mask.IsLiteral(at))
            literals += mask.LiteralAt(at);
    }
    EXPECT_EQ(literals, std::string(1, separator) + " IN");
}

TEST_P(DecimalMaskRoundTrip, LaysOutALengthThatReadsBack) {
    const char separator = GetParam();
    const ParsedMask mask = ParsedMask::Parse(lengthedit::DecimalMask("FT", separator));
    const std::string shown =
        platform::mask::PlaceText(mask, lengthedit::DecimalText(-66.5, separator));
    EXPECT_EQ(shown, "-66    " + std::string(1, separator) + "5      FT");
    EXPECT_EQ(lengthedit::ParseDecimal(platform::mask::ReadText(mask, shown), separator), -66.5);
}

// The point and the comma of real locales, a Latin-1 one, and the characters
// that the mask language would otherwise read as elements. A digit stays a
// literal too, though no number with it reads back.
INSTANTIATE_TEST_SUITE_P(Separators, DecimalMaskSeparator,
                         testing::Values('.', ',', '\xB7', '#', '9', '\\', ';'), CodeOf);
INSTANTIATE_TEST_SUITE_P(Separators, DecimalMaskRoundTrip,
                         testing::Values('.', ',', '\xB7', '#', '\\', ';'), CodeOf);

} // namespace
