/*
 * Parses one template field as a signed decimal, or as hex behind a prefix, into a 32-bit value.
 * Any other character, a bare sign or prefix, and any overflow all give no number.
 */
#include "lengthedit/core/field_integer.h"

#include <limits>

namespace lengthedit {
namespace {

int DigitValue(char c, int base) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> ParseFieldInteger(std::string_view field) {
    std::size_t i = 0;
    int base = 10;
    bool negative = false;
    // A hex prefix takes the place of a sign, so "-$1" is no number.
    if (!field.empty() && (field[0] == '$' || field[0] == 'x' || field[0] == 'X')) {
        base = 16;
        i = 1;
    } else if (field.size() >= 2 && field[0] == '0' && (field[1] == 'x' || field[1] == 'X')) {
        base = 16;
        i = 2;
    } else if (!field.empty() && (field[0] == '+' || field[0] == '-')) {
        negative = field[0] == '-';
        i = 1;
    }
    // An empty field, a lone sign or a lone prefix is no number.
    if (i == field.size())
        return std::nullopt;

    // The field is four characters in the text, but a longer one must not
    // wrap around: out of range is no number.
    const std::int64_t limit =
        std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t value = 0;
    for (; i < field.size(); ++i) {
        const int digit = DigitValue(field[i], base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        // The value is checked after each digit, so it never goes past limit * 16 + 15 in 64 bits.
        // A negative field is allowed up to 2^31, so "-2147483648" is read but "2147483648" is
        // not. Hex "$FFFFFFFF" is no number rather than -1.
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t ReadFieldInteger(std::string_view field) {
    // Gives 0 both for a field that is no number and for a real "0".
    return ParseFieldInteger(field).value_or(0);
}

} // namespace lengthedit
