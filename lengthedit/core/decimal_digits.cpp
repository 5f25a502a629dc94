#include "lengthedit/core/decimal_digits.h"

#include <array>
#include <charconv>
#include <cstring>

namespace lengthedit {
namespace {

using u128 = unsigned __int128;

// 10^0 to 10^19, every power of ten that fits in 64 bits.
constexpr auto kPow10 = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// 10^n for n up to 38, the largest power below 2^128.
u128 Pow10Wide(int n) {
    return n < 20 ? u128{kPow10[n]} : u128{kPow10[19]} * kPow10[n - 19];
}

// 18 significant digits: magnitude ~ significand * 10^(decimal - 17), with
// significand in [10^17, 10^18).
struct EighteenDigits {
    std::uint64_t significand = 0;
    int decimal = 0; // floor(log10) of the rounded magnitude
};

// An unsigned integer of 192 bits, as a high 128-bit and a low 64-bit part.
struct Wide {
    u128 high;
    std::uint64_t low;
};

Wide Multiply(std::uint64_t a, u128 b) {
    const u128 low_product = u128{a} * static_cast<std::uint64_t>(b);
    const u128 high_product = u128{a} * static_cast<std::uint64_t>(b >> 64);
    return Wide{high_product + (low_product >> 64), static_cast<std::uint64_t>(low_product)};
}

// x / 2^shift (0 < shift < 192) and how the rest compares with half of 2^shift
// (-1 below, 0 equal, 1 above).
u128 ShiftRight(const Wide& x, int shift, int& restVsHalf) {
    u128 quotient;
    bool half_bit;
    bool below_half_nonzero;
    if (shift <= 64) {
        quotient = shift == 64 ? x.high : (x.high << (64 - shift)) | (x.low >> shift);
        half_bit = (x.low >> (shift - 1)) & 1;
        below_half_nonzero = shift > 1 && (x.low << (65 - shift)) != 0;
    } else {
        const int high_shift = shift - 64; // 1..127 within x.high
        quotient = x.high >> high_shift;
        half_bit = static_cast<bool>((x.high >> (high_shift - 1)) & 1);
        const u128 below = high_shift == 1 ? 0 : x.high << (129 - high_shift);
        below_half_nonzero = below != 0 || x.low != 0;
    }
    restVsHalf = !half_bit ? -1 : below_half_nonzero ? 1 : 0;
    return quotient;
}

// magnitude == significand * 2^binary with the top bit of significand set;
// false for subnormals and for encodings without the explicit integer bit.
bool Decompose(long double magnitude, std::uint64_t& significand, int& binary) {
    std::uint16_t sign_exponent;
    std::memcpy(&significand, &magnitude, sizeof significand);
    std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&magnitude) + 8,
                sizeof sign_exponent);
    const int biased = sign_exponent & 0x7FFF;
    if (biased == 0 || biased == 0x7FFF || (significand >> 63) == 0)
        return false;
    binary = biased - 16383 - 63;
    return true;
}

// Exact integer arithmetic for magnitudes from about 10^-21 to 2^128, which
// takes in every length and area the field can show. False outside that range.
bool EighteenDigitsFast(long double magnitude, EighteenDigits& out) {
    std::uint64_t significand;
    int binary;
    if (!Decompose(magnitude, significand, binary) || binary > 64)
        return false;

    // floor(log10(2^(binary + 63))): the decimal exponent or one below it.
    int decimal = ((binary + 63) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt, ++decimal) {
        const int scale = 17 - decimal; // significand = magnitude * 10^scale
        if (scale > 38)
            return false;
        u128 whole;
        int rest_vs_half;
        if (scale >= 0) {
            // An estimate of at most 17 means binary + 63 < 60, so binary < 0;
            // and below 2^64 * 10^38 the product has at most 191 bits.
            whole = ShiftRight(Multiply(significand, Pow10Wide(scale)), -binary, rest_vs_half);
        } else {
            u128 value = significand;
            u128 divisor = Pow10Wide(-scale);
            if (binary >= 0)
                value <<= binary;
            else
                divisor <<= -binary;
            whole = value / divisor;
            const u128 rest = value % divisor;
            const u128 half = divisor / 2; // divisor is even
            rest_vs_half = rest < half ? -1 : rest == half ? 0 : 1;
        }
        if (whole >= kPow10[18])
            continue; // the estimate was one too low
        if (whole < kPow10[17])
            return false; // cannot happen; stay exact all the same
        std::uint64_t n = static_cast<std::uint64_t>(whole);
        if (rest_vs_half > 0 || (rest_vs_half == 0 && (n & 1) != 0))
            ++n;
        out.decimal = decimal;
        if (n == kPow10[18]) {
            n = kPow10[17];
            ++out.decimal;
        }
        out.significand = n;
        return true;
    }
    return false;
}

// to_chars gives the exact expansion rounded to nearest, ties to even, and
// never looks at the C library's locale.
EighteenDigits EighteenDigitsExact(long double magnitude) {
    // "d.ddddddddddddddddde+x" with up to four exponent digits.
    char text[32];
    const char* const end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17).ptr;
    std::uint64_t n = static_cast<std::uint64_t>(text[0] - '0');
    for (int i = 2; i < 19; ++i)
        n = n * 10 + static_cast<std::uint64_t>(text[i] - '0');
    EighteenDigits out;
    out.significand = n;
    const char* exponent = text + 20;
    const bool negative = *exponent == '-';
    std::from_chars(exponent + 1, end, out.decimal);
    if (negative)
        out.decimal = -out.decimal;
    return out;
}

} // namespace

DecimalDigits FifteenDigitsOf(long double magnitude) {
    EighteenDigits eighteen;
    if (!EighteenDigitsFast(magnitude, eighteen))
        eighteen = EighteenDigitsExact(magnitude);

    // Only the sixteenth digit decides, half up.
    std::uint64_t digits = eighteen.significand / 1000;
    if (eighteen.significand % 1000 >= 500)
        ++digits;
    DecimalDigits out;
    out.exponent = eighteen.decimal + 1;
    if (digits == kPow10[15]) {
        digits = kPow10[14];
        ++out.exponent;
    }
    // At most 14 trailing zeros: 8 + 4 + 2 + 1 removes any number of them.
    // Constant divisors, so that no division instruction is needed.
    int count = 15;
    if (digits % 100000000 == 0) {
        digits /= 100000000;
        count -= 8;
    }
    if (digits % 10000 == 0) {
        digits /= 10000;
        count -= 4;
    }
    if (digits % 100 == 0) {
        digits /= 100;
        count -= 2;
    }
    if (digits % 10 == 0) {
        digits /= 10;
        count -= 1;
    }
    out.digits = digits;
    out.count = count;
    return out;
}

} // namespace lengthedit
