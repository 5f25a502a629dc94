/*
 * Checks StripUnits and StripUnitsInto against one table of inputs. Each case must come out the
 * same from both functions. The cases cover dropping outer bytes at or below the blank, removing
 * inner blanks and removing upper-case unit words, where blanks go first so that the words they
 * separated can meet and be removed.
 */
#include "lengthedit/core/strip_units.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct StripCase {
    std::string text;
    std::string expected;
};

// GoogleTest uses this to name a failing case. It prints only the input, escaped by PrintToString,
// so control bytes and an embedded NUL stay visible.
void PrintTo(const StripCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.text);
}

class StripUnitsTest : public testing::TestWithParam<StripCase> {};

TEST_P(StripUnitsTest, DropsOuterSpaceBlanksAndUnitWords) {
    const StripCase& c = GetParam();
    EXPECT_EQ(lengthedit::StripUnits(c.text), c.expected);
    // The buffer is as long as the input, which no expected result exceeds. StripUnitsInto returns
    // how many bytes it wrote, and the resize keeps just those for the comparison.
    std::string buffer(c.text.size(), '#');
    buffer.resize(lengthedit::StripUnitsInto(c.text, buffer.data()));
    EXPECT_EQ(buffer, c.expected);
}

// The NUL case splits its literal so the "2" is not read as part of the escape "\02". The length 3
// keeps the NUL inside the string.
INSTANTIATE_TEST_SUITE_P(
    Table, StripUnitsTest,
    testing::Values(StripCase{"FFTT", ""}, StripCase{"IFTN", ""}, // "FT" first leaves "IN"
                    StripCase{"F T", ""},                         // blanks first make "FT"
                    StripCase{"NIFT", "NI"},                      // "IN" does not run backwards
                    StripCase{"12.5 ft", "12.5ft"},               // lower case stays
                    StripCase{"66     .5      IN", "66.5"},
                    StripCase{"5      .541666 FT", "5.541666"},
                    StripCase{"\t\n 12 \r\x01", "12"}, // outer control characters go
                    StripCase{"1\t2", "1\t2"},         // inner ones stay
                    StripCase{std::string("1\0"
                                          "2",
                                          3),
                              std::string("1\0"
                                          "2",
                                          3)},
                    StripCase{" \x7f ", "\x7f"}, // DEL is above the blank
                    StripCase{"\xa0"
                              "5",
                              "\xa0"
                              "5"}, // so is every byte above 127
                    StripCase{"", ""}, StripCase{"   ", ""}, StripCase{"  -    0 / 0", "-0/0"}));

} // namespace
