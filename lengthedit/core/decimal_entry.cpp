/*
 * Turns a double into the decimal text a user would type. It writes fixed notation rounded to six
 * places, removes trailing zeros and a bare point, shows negative zero as "0", and puts the given
 * separator in place of the point.
 */
#include "lengthedit/core/decimal_entry.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/lorvan_error.h"

#include <charconv>
#include <cmath>

namespace lengthedit {
namespace {

constexpr int kDigitsAfterPoint = 6;
constexpr std::size_t kCharactersBeforePoint = 7;

} // namespace

std::string DecimalEntryText(double Value, char DecimalSeparator) {
    if (!std::isfinite(Value))
        throw ELorvanError(std::string(kLengthNotFiniteMessage));
    if (std::fabs(Value) >= 1e7)
        throw ELorvanError(std::string(kLengthOutOfRangeMessage));
    char digits[48];
    const auto result = std::to_chars(digits, digits + sizeof digits, Value,
                                      std::chars_format::fixed, kDigitsAfterPoint);
    std::string text(digits, result.ptr);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    if (text == "-0")
        text = "0";
    const std::size_t point = text.find('.');
    // The sign counts toward the seven characters, and rounding can lengthen the whole part:
    // 9999999.9999999 becomes "10000000", eight characters, so it is refused although it is below
    // 1e7.
    if ((point == std::string::npos ? text.size() : point) > kCharactersBeforePoint)
        throw ELorvanError(std::string(kLengthOutOfRangeMessage));
    if (point != std::string::npos)
        text[point] = DecimalSeparator;
    return text;
}

} // namespace lengthedit
