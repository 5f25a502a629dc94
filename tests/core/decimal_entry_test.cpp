/*
 * Checks DecimalEntryText, which writes a double with the given separator, against a table of
 * expected texts. It also checks that values beyond what the table accepts throw ELorvanError with
 * the range message.
 */
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/written/decimal_entry.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using lengthedit::DecimalEntryText;

struct EntryCase {
    double value;
    char separator;
    const char* text;
};

// Lets gtest show a failing case by its value alone.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.value;
}

class DecimalEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(DecimalEntry, FitsTheDecimalMasks) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(DecimalEntryText(c.value, c.separator), c.text);
}

// 66.5 / 12 is 5.5416666..., written rounded to six decimals as "5.541667"; trailing zeros are
// dropped, and negative zero and -1e-7 both come out as "0".
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalEntry,
    testing::Values(EntryCase{66.5, '.', "66.5"}, EntryCase{66.5 / 12.0, '.', "5.541667"},
                    EntryCase{66.625 / 12.0, '.', "5.552083"}, EntryCase{0.0, '.', "0"},
                    EntryCase{-0.0, '.', "0"}, EntryCase{-1e-7, '.', "0"},
                    EntryCase{-0.03125, '.', "-0.03125"}, EntryCase{1234.5625, '.', "1234.5625"},
                    EntryCase{119999.9375, '.', "119999.9375"}, EntryCase{1e-5, '.', "0.00001"},
                    EntryCase{9999999.25, '.', "9999999.25"},
                    EntryCase{-999999.5, '.', "-999999.5"}, EntryCase{66.5, ',', "66,5"},
                    EntryCase{12.0, ',', "12"}));

TEST(DecimalEntryText, RefusesWhatTheMasksCannotHold) {
    // 1e7 and -1000000 lie just beyond 9999999.25 and -999999.5, which the table accepts.
    for (const double value : {1e7, -1000000.0, 1e300}) {
        try {
            DecimalEntryText(value, '.');
            ADD_FAILURE() << value << " was taken";
        } catch (const lengthedit::ELorvanError& e) {
            EXPECT_EQ(e.Message(), "Length must be more than -1000 feet and less than 10000 feet");
        }
    }
    // Infinity is refused too; only the type is checked here, not the message.
    EXPECT_THROW(DecimalEntryText(std::numeric_limits<double>::infinity(), '.'),
                 lengthedit::ELorvanError);
}

} // namespace
