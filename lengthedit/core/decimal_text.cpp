#include "lengthedit/core/decimal_text.h"

#include "lengthedit/core/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace lengthedit {
namespace {

// Writes the `count` digits of value (count known) two at a time.
char* WriteDigits(char* out, std::uint64_t value, int count) {
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324"
                                     "25262728293031323334353637383940414243444546474849"
                                     "50515253545556575859606162636465666768697071727374"
                                     "75767778798081828384858687888990919293949596979899";
    int at = count;
    while (at >= 2) {
        const std::uint64_t pair = value % 100;
        value /= 100;
        at -= 2;
        std::memcpy(out + at, kPairs + 2 * pair, 2);
    }
    if (at == 1)
        out[0] = static_cast<char>('0' + value);
    return out + count;
}

// The same for up to 15 digits, in two independent halves of at most eight.
char* WriteSignificand(char* out, std::uint64_t value, int count) {
    if (count <= 8)
        return WriteDigits(out, value, count);
    WriteDigits(out, value / 100000000, count - 8);
    return WriteDigits(out + count - 8, value % 100000000, 8);
}

} // namespace

std::string DecimalText(long double value, char decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    const DecimalDigits number = FifteenDigitsOf(std::fabs(value));
    const int count = number.count;
    const int exponent = number.exponent;

    // At most a sign, 15 digits, a separator, 3 zeros and an exponent.
    char text[40];
    char* out = text;
    if (value < 0)
        *out++ = '-';
    if (exponent >= 1 && exponent <= 15) {
        if (count <= exponent) {
            out = WriteSignificand(out, number.digits, count);
            std::memset(out, '0', static_cast<std::size_t>(exponent - count));
            out += exponent - count;
        } else {
            // The digits one place to the right, then the whole part back
            // over the gap that the separator takes.
            char* const end = WriteSignificand(out + 1, number.digits, count);
            for (int i = 0; i < exponent; ++i)
                out[i] = out[i + 1];
            out[exponent] = decimalSeparator;
            out = end;
        }
    } else if (exponent <= 0 && exponent >= -3) {
        std::memcpy(out, "0.000", 5);
        out[1] = decimalSeparator;
        out += 2 - exponent;
        out = WriteSignificand(out, number.digits, count);
    } else {
        char* const end = WriteSignificand(out + 1, number.digits, count);
        out[0] = out[1];
        if (count > 1) {
            out[1] = decimalSeparator;
            out = end;
        } else {
            out += 1;
        }
        *out++ = 'E';
        out = std::to_chars(out, out + 8, exponent - 1).ptr;
    }
    return std::string(text, out);
}

} // namespace lengthedit
