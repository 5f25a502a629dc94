/*
 * Writes a double as fixed-point text with six digits after the point through std::to_chars, trims
 * the zeros, checks the width the decimal masks allow, and puts the caller's separator in place of
 * the point.
 */
#include "lengthedit/written/decimal_entry.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/lorvan_error.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace lengthedit {
namespace {

constexpr int kDigitsAfterPoint = 6;
constexpr std::size_t kCharactersBeforePoint = 7;

} // namespace

std::string DecimalEntryText(double value, char decimalSeparator) {
    if (!std::isfinite(value))
        throw ELorvanError(std::string(kLengthNotFiniteMessage));
    // Refusing magnitudes of 1e7 or more first keeps the fixed form short: at most a sign, 8
    // digits, the point and 6 digits, well inside the 48-byte buffer.
    if (std::fabs(value) >= 1e7)
        throw ELorvanError(std::string(kLengthOutOfRangeMessage));
    char digits[48];
    const auto result = std::to_chars(digits, digits + sizeof digits, value,
                                      std::chars_format::fixed, kDigitsAfterPoint);
    // The fixed form always has a point, so trailing zeros stop there.
    const char* end = result.ptr;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    const std::string_view number(digits, static_cast<std::size_t>(end - digits));
    // -0.0000001 rounds to "-0.000000", which is trimmed to "-0" and written as "0".
    if (number == "-0")
        return "0";
    const std::size_t point = number.find('.');
    // Rounding can add a digit: 9999999.9999999 passes the 1e7 check but writes "10000000", 8
    // characters, and is refused here, as is -1234567.5.
    if ((point == std::string_view::npos ? number.size() : point) > kCharactersBeforePoint)
        throw ELorvanError(std::string(kLengthOutOfRangeMessage));
    std::string text(number);
    if (point != std::string_view::npos)
        text[point] = decimalSeparator;
    return text;
}

} // namespace lengthedit
