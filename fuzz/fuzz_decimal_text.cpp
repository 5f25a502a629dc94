// DecimalText on any 80-bit pattern: it never fails, and its text reads back
// as the value rounded to 15 significant digits (18 digits first, then 15).
#include "lengthedit/core/length_core.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace lengthedit;

namespace {

// The 15-digit rounding of the exact 18-digit decimal expansion.
long double Reference(long double magnitude, bool* tie) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.17Le", magnitude);
    // digits: d.ddddddddddddddddde±x
    std::string mantissa = std::string(1, digits[0]) + std::string(digits + 2, 17);
    const int exponent = std::atoi(std::strchr(digits, 'e') + 1);
    const std::string tail = mantissa.substr(15, 3);
    *tie = tail == "500" || tail == "499";
    std::string kept = mantissa.substr(0, 15);
    int carryExponent = exponent;
    if (mantissa[15] >= '5') {
        int i = 14;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            ++carryExponent;
        } else {
            ++kept[i];
        }
    }
    const std::string text =
        kept.substr(0, 1) + "." + kept.substr(1) + "e" + std::to_string(carryExponent);
    return std::strtold(text.c_str(), nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10)
        return 0;
    long double value = 0;
    std::memcpy(&value, data, 10);
    const std::string text = DecimalText(value, '.');
    if (text.empty())
        std::abort();
    if (std::isnan(value) || std::isinf(value) || value == 0 ||
        std::fpclassify(value) == FP_SUBNORMAL)
        return 0;
    // Unnormal encodings are not numbers to the C library either.
    if (!std::isnormal(value))
        return 0;
    bool tie = false;
    const long double expected = Reference(std::fabs(value), &tie);
    const long double read = std::strtold(text.c_str(), nullptr);
    if (std::fabs(read) != expected && !tie)
        std::abort();
    if (std::signbit(read) != std::signbit(value))
        std::abort();
    return 0;
}
