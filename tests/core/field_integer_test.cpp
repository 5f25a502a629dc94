/*
 * Checks two readers of a field's whole number against one table: ReadFieldInteger must give the
 * value or 0, and ParseFieldInteger must give a value exactly when the text is a number. The table
 * fixes the forms that are taken: a sign before decimal digits, or $, x, X, 0x or 0X before hex
 * digits with no sign. It also fixes that text past the 32-bit range gives no value rather than a
 * wrapped one.
 */
#include "lengthedit/core/field_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct FieldCase {
    const char* field;
    std::int32_t expected;
    // Whether ParseFieldInteger gives a value; this is needed beside expected because "0" and ""
    // both read as 0.
    bool is_number;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << "'" << c.field << "'";
}

class FieldIntegerTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldIntegerTest, ReadsWholeNumbersAndZeroForAnythingElse) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(lengthedit::ReadFieldInteger(c.field), c.expected);
    EXPECT_EQ(lengthedit::ParseFieldInteger(c.field).has_value(), c.is_number);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FieldIntegerTest,
    testing::Values(
        FieldCase{"12", 12, true}, FieldCase{"0012", 12, true}, FieldCase{"+7", 7, true},
        FieldCase{"-5", -5, true}, FieldCase{"-0", 0, true}, FieldCase{"$1F", 31, true},
        FieldCase{"x1f", 31, true}, FieldCase{"X10", 16, true}, FieldCase{"0x10", 16, true},
        FieldCase{"0XaB", 171, true}, FieldCase{"0", 0, true}, FieldCase{"", 0, false},
        FieldCase{"-", 0, false}, FieldCase{"+", 0, false}, FieldCase{"$", 0, false},
        FieldCase{"0x", 0, false}, FieldCase{"x", 0, false}, FieldCase{"-$1F", 0, false},
        FieldCase{"+0x1", 0, false}, FieldCase{"1F", 0, false}, FieldCase{"1.5", 0, false},
        FieldCase{"5a", 0, false}, FieldCase{"--5", 0, false}, FieldCase{"1-", 0, false},
        FieldCase{"1\t", 0, false}, FieldCase{"$G", 0, false},
        // Longer than any field: the range ends are kept, nothing wraps.
        FieldCase{"2147483647", 2147483647, true}, FieldCase{"-2147483648", INT32_MIN, true},
        FieldCase{"2147483648", 0, false}, FieldCase{"$7FFFFFFF", INT32_MAX, true},
        FieldCase{"$80000000", 0, false}, FieldCase{"99999999999999999999", 0, false}));

} // namespace
