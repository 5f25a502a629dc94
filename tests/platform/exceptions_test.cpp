/*
 * Checks that FormatMessage fills %d and %s directives from an argument list in order, and that an
 * Exception built from a format holds the finished text in both Message and what. It also checks
 * that the three floating-point error types carry fixed messages, and that CheckedDivide and
 * CheckedMultiply throw those types where plain arithmetic would give infinity or NaN.
 */
#include "platform/exceptions.h"
#include "platform/float_ops.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

// One row of the table: a format, the arguments it takes from left to right, and the text that
// should result.
struct FormatCase {
    const char* format;
    std::initializer_list<FormatArg> args;
    const char* expected;
};

TEST(FormatMessage, ExpandsIntegerAndTextDirectivesInOrder) {
    // The last four rows cover the edge cases. %% gives a single percent sign. A directive with no
    // argument left, or whose argument is of the other kind, stays in the text as written. A lone
    // trailing percent sign stays as it is.
    const FormatCase cases[] = {
        {"Numerator cannot be greater than %d", {15LL}, "Numerator cannot be greater than 15"},
        {"Numerator cannot be greater than %d", {-1LL}, "Numerator cannot be greater than -1"},
        {"Numerator must be %s", {std::string("1 or 3")}, "Numerator must be 1 or 3"},
        {"'%s' is not a valid floating point value",
         {std::string()},
         "'' is not a valid floating point value"},
        {"%d of %s", {2LL, std::string("3")}, "2 of 3"},
        {"100%% sure", {}, "100% sure"},
        {"missing %d", {}, "missing %d"},
        {"wrong kind %d", {std::string("x")}, "wrong kind %d"},
        {"trailing %", {}, "trailing %"},
    };
    // The format is streamed with a failure so that the failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(FormatMessage(c.format, c.args), c.expected) << c.format;
}

TEST(Exception, FormattedConstructorHoldsFinishedMessage) {
    const Exception e("Denomenator must be Greater than %d", {0LL});
    EXPECT_EQ(e.Message(), "Denomenator must be Greater than 0");
    EXPECT_STREQ(e.what(), "Denomenator must be Greater than 0");
}

TEST(Exception, MathErrorsCarryTheSystemMessages) {
    EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
    EXPECT_EQ(EZeroDivide().Message(), "Floating point division by zero");
    EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
}

// 0/0 is reported as an invalid operation, not a division by zero. Dividing max by 0.5 doubles it
// and overflows. NaN times 2 is invalid. 1/16 and 5.5*12 are exact in a double, so EXPECT_EQ can
// compare them exactly.
TEST(FloatOps, FaultsRaiseInsteadOfProducingInfinityOrNaN) {
    EXPECT_THROW(CheckedDivide(1.0, 0.0), EZeroDivide);
    EXPECT_THROW(CheckedDivide(-1.0, 0.0), EZeroDivide);
    EXPECT_THROW(CheckedDivide(0.0, 0.0), EInvalidOp);
    EXPECT_THROW(CheckedDivide(std::numeric_limits<double>::max(), 0.5), EOverflow);
    EXPECT_THROW(CheckedMultiply(std::numeric_limits<double>::max(), 2.0), EOverflow);
    EXPECT_THROW(CheckedMultiply(std::numeric_limits<double>::quiet_NaN(), 2.0), EInvalidOp);
    EXPECT_EQ(CheckedDivide(1.0, 16.0), 0.0625);
    EXPECT_EQ(CheckedMultiply(5.5, 12.0), 66.0);
}
