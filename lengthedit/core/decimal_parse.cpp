#include "lengthedit/core/decimal_parse.h"

#include "lengthedit/core/strip_units.h"
#include "platform/exceptions.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

namespace lengthedit {
namespace {

// The powers of ten that are exact doubles.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

DecimalReading NotANumber(std::string_view text) {
    return {std::nullopt, platform::FormatMessage("'%s' is not a valid floating point value",
                                                  {StripUnits(text)})};
}

DecimalReading Overflow() {
    return {std::nullopt, platform::EOverflow().Message(), true};
}

DecimalReading Signed(bool negative, double magnitude) {
    return {negative ? -magnitude : magnitude, {}};
}

// Whether a number beyond the double range still fits the extended one. Only
// reached for overflows, so the slower reading of long double is fine here.
bool FitsExtended(std::string_view number) {
    long double value = 0;
    return std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc();
}

// A text that passed the grammar: an optional sign, then the number from
// `mantissa` to the end.
struct Syntax {
    bool negative = false;
    std::size_t mantissa = 0;
    std::size_t separator_at = std::string_view::npos;
    // Decimal exponent of the leading nonzero digit (the value lies in
    // [10^(lead-1), 10^lead)); meaningful only when not all digits are zero.
    std::int64_t lead = 0;
    bool zero = true;
    // All digits as one integer, and the power of ten it is scaled by, while
    // the integer fits in 64 bits (exact is false beyond that).
    std::uint64_t digits = 0;
    std::int64_t scale = 0;
    bool exact = true;
};

// Checks the grammar on a cleaned text; false for a text that is no number.
bool ReadSyntax(std::string_view text, char separator, Syntax& out) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        out.negative = text[i] == '-';
        ++i;
    }
    out.mantissa = i;
    std::int64_t first_nonzero = -1; // index among all mantissa digits
    std::int64_t digits = 0;
    const auto take_digit = [&](char c) {
        if (first_nonzero < 0 && c != '0')
            first_nonzero = digits;
        ++digits;
        if (out.digits > (std::numeric_limits<std::uint64_t>::max() - 9) / 10)
            out.exact = false;
        else
            out.digits = out.digits * 10 + static_cast<std::uint64_t>(c - '0');
    };
    while (i < size && IsDigit(text[i]))
        take_digit(text[i++]);
    const std::int64_t whole_digits = digits;
    if (i < size && text[i] == separator) {
        out.separator_at = i;
        ++i;
        while (i < size && IsDigit(text[i]))
            take_digit(text[i++]);
    }
    if (digits == 0 && out.separator_at == std::string_view::npos)
        return false;

    int exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponent_negative = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) {
            exponent_negative = text[i] == '-';
            ++i;
        }
        // Digits are taken only while the exponent is below 500; a digit left
        // after that makes the text invalid.
        while (i < size && IsDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i < size && IsDigit(text[i]))
            return false;
        if (exponent_negative)
            exponent = -exponent;
    }
    if (i != size)
        return false;

    out.zero = first_nonzero < 0;
    out.lead = whole_digits - first_nonzero + exponent;
    out.scale = exponent - (digits - whole_digits);
    return true;
}

// A scratch copy that lives on the stack for the texts of the display.
class Scratch {
public:
    explicit Scratch(std::size_t size) {
        if (size > sizeof FSmall) {
            FLarge = std::make_unique<char[]>(size);
            FData = FLarge.get();
        }
    }
    char* data() { return FData; }

private:
    char FSmall[64];
    std::unique_ptr<char[]> FLarge;
    char* FData = FSmall;
};

// The value of a text that passed the grammar. `original` is what the caller
// gave, for the message.
DecimalReading Convert(std::string_view text, const Syntax& syntax, std::string_view original) {
    if (syntax.zero)
        return Signed(syntax.negative, 0.0);

    // An integer and a power of ten that are both exact doubles give the
    // correctly rounded value in one operation.
    if (syntax.exact && syntax.digits <= (std::uint64_t{1} << 53) && syntax.scale >= -22 &&
        syntax.scale <= 22) {
        const double digits = static_cast<double>(syntax.digits);
        const double magnitude = syntax.scale < 0 ? digits / kExactPowers[-syntax.scale]
                                                  : digits * kExactPowers[syntax.scale];
        return Signed(syntax.negative, magnitude);
    }

    std::string_view number = text.substr(syntax.mantissa);
    // from_chars knows only '.'; for another separator a patched copy.
    Scratch patched(syntax.separator_at != std::string_view::npos ? number.size() : 0);
    if (syntax.separator_at != std::string_view::npos && text[syntax.separator_at] != '.') {
        std::memcpy(patched.data(), number.data(), number.size());
        patched.data()[syntax.separator_at - syntax.mantissa] = '.';
        number = std::string_view(patched.data(), number.size());
    }

    // from_chars rounds correctly for any number of digits, and stops before
    // an empty exponent, which is exponent 0.
    double magnitude = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        // Reported for results that round to zero or to infinity, with the
        // value left alone; subnormal results come back normally.
        if (syntax.lead <= 0) {
            magnitude = 0.0;
        } else {
            return FitsExtended(number) ? Overflow() : NotANumber(original);
        }
    } else if (result.ec != std::errc()) {
        return NotANumber(original); // not expected after the grammar check
    }
    return Signed(syntax.negative, magnitude);
}

// Whether all eight bytes are the digits 0 to 9.
bool EightDigits(std::uint64_t chunk) {
    return (((chunk + 0x4646464646464646) | (chunk - 0x3030303030303030)) & 0x8080808080808080) ==
           0;
}

// The value of eight digits, the first in the lowest byte.
std::uint32_t EightDigitsValue(std::uint64_t chunk) {
    chunk -= 0x3030303030303030;
    chunk = (chunk * 10) + (chunk >> 8);
    chunk = (((chunk & 0x000000FF000000FF) * 0x000F424000000064) +
             (((chunk >> 16) & 0x000000FF000000FF) * 0x0000271000000001)) >>
            32;
    return static_cast<std::uint32_t>(chunk);
}

std::uint64_t LoadLittleEndian(const char* at) {
    std::uint64_t chunk;
    std::memcpy(&chunk, at, sizeof chunk);
    if constexpr (std::endian::native == std::endian::big)
        chunk = __builtin_bswap64(chunk);
    return chunk;
}

// The value of the `count` digits (at most 8) from `first` in a text of at
// least 8 bytes that ends at `end`; false when one of them is no digit. Reads the
// 8 bytes around them at once and fills the rest with "0" in front.
bool SegmentValue(const char* end, const char* first, std::size_t count, std::uint64_t& value) {
    if (count == 0) {
        value = 0;
        return true;
    }
    const char* load = end - first >= 8 ? first : end - 8;
    const auto skipped = static_cast<unsigned>(first - load);
    const auto unused = static_cast<unsigned>(8 - count);
    std::uint64_t chunk = LoadLittleEndian(load) >> (8 * skipped);
    chunk <<= 8 * unused;
    if (unused != 0)
        chunk |= 0x3030303030303030 >> (8 * (8 - unused));
    if (!EightDigits(chunk))
        return false;
    value = EightDigitsValue(chunk);
    return true;
}

// The same for up to 16 digits.
bool DigitsValue(const char* end, const char* first, std::size_t count, std::uint64_t& value) {
    if (count <= 8)
        return SegmentValue(end, first, count, value);
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    if (!SegmentValue(end, first, count - 8, high) ||
        !SegmentValue(end, first + (count - 8), 8, low))
        return false;
    value = high * 100000000 + low;
    return true;
}

constexpr std::uint64_t kPowersOfTen[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000,
                                          10000000000000000};

// The texts of the display, without the grammar's general machinery: 8 to
// 17 bytes of an optional sign and at most 16 digits with at most one
// separator among or after them, nothing else, and a value that one exact
// division gives correctly rounded. False, leaving `out` alone, for anything
// else.
bool ReadShortDecimal(std::string_view text, char separator, double& out) {
    if (text.size() < 8 || text.size() > 17)
        return false;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin;
    const bool negative = *at == '-';
    if (negative || *at == '+')
        ++at;
    const std::size_t point = text.find(separator, static_cast<std::size_t>(at - begin));
    const char* const whole_end = point == std::string_view::npos ? end : begin + point;
    const auto whole = static_cast<std::size_t>(whole_end - at);
    const char* const fraction = whole_end == end ? end : whole_end + 1;
    const auto after = static_cast<std::size_t>(end - fraction);
    if (whole + after == 0 || whole + after > 16)
        return false;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    if (!DigitsValue(end, at, whole, high) || !DigitsValue(end, fraction, after, low))
        return false;
    const std::uint64_t digits = high * kPowersOfTen[after] + low;
    if (digits > (std::uint64_t{1} << 53))
        return false;
    const double magnitude = static_cast<double>(digits) / kExactPowers[after];
    out = negative ? -magnitude : magnitude;
    return true;
}

// A number needs no cleaning beyond its outer space: the grammar admits no
// blank and neither "T" nor "N", so a text it accepts as it stands is
// already what StripUnits would make of it.
bool CleanedByTrimmingAlone(char separator) {
    return separator != ' ' && separator != 'T' && separator != 'N';
}

// The common case, a short plain number without outer space, read without
// building a reading. A separator that could pass for a digit or a sign
// would be found where the grammar does not look for it.
bool ReadsAsAShortDecimal(std::string_view text, char separator, double& value) {
    return CleanedByTrimmingAlone(separator) && !text.empty() && text.front() > ' ' &&
           text.back() > ' ' && !IsDigit(separator) && separator != '-' && separator != '+' &&
           ReadShortDecimal(text, separator, value);
}

} // namespace

DecimalReading ReadDecimal(std::string_view original, char decimalSeparator) {
    const char separator = decimalSeparator;
    if (double value; ReadsAsAShortDecimal(original, separator, value))
        return {value, {}};
    if (CleanedByTrimmingAlone(separator)) {
        const std::string_view trimmed = TrimOuterSpace(original);
        Syntax syntax;
        if (ReadSyntax(trimmed, separator, syntax))
            return Convert(trimmed, syntax, original);
    }

    Scratch cleaned(original.size());
    const std::string_view text(cleaned.data(), StripUnitsInto(original, cleaned.data()));
    Syntax syntax;
    if (!ReadSyntax(text, separator, syntax))
        return NotANumber(original);
    return Convert(text, syntax, original);
}

double ParseDecimal(std::string_view text, char decimalSeparator) {
    if (double value; ReadsAsAShortDecimal(text, decimalSeparator, value))
        return value;
    DecimalReading reading = ReadDecimal(text, decimalSeparator);
    if (reading.Value)
        return *reading.Value;
    if (reading.Overflow)
        throw platform::EOverflow();
    throw platform::EConvertError(std::move(reading.Refusal));
}

} // namespace lengthedit
