// The decimal reader on any bytes with "." or "," as the separator: a double,
// or EConvertError / EOverflow only; an accepted text agrees with the C
// library's correctly rounded strtod.
#include "lengthedit/core/length_core.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace lengthedit;

namespace {

// The cleaned text with the C library's point in place of the separator.
std::string CleanedWithPoint(const std::string& text, char separator) {
    std::string cleaned = StripUnits(text);
    for (char& c : cleaned)
        if (c == separator)
            c = '.';
    return cleaned;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    double value;
    try {
        value = ParseDecimal(text, separator);
    } catch (const platform::EConvertError&) {
        return 0;
    } catch (const platform::EOverflow&) {
        if (!std::isinf(std::strtod(CleanedWithPoint(text, separator).c_str(), nullptr)))
            std::abort();
        return 0;
    }

    // Accepted: the cleaned text is sign, digits, separator, digits, exponent.
    const std::string cleaned = CleanedWithPoint(text, separator);
    // strtod wants a digit somewhere in the mantissa and a digit after "e".
    std::string reference = cleaned;
    const std::size_t e = reference.find_first_of("eE");
    std::string mantissa = reference.substr(0, e);
    std::string exponent = e == std::string::npos ? "" : reference.substr(e + 1);
    if (mantissa.find_first_of("0123456789") == std::string::npos)
        mantissa += '0';
    if (exponent.find_first_of("0123456789") == std::string::npos)
        exponent = "0";
    reference = mantissa + "e" + exponent;
    errno = 0;
    const double expected = std::strtod(reference.c_str(), nullptr);
    if (std::bit_cast<std::uint64_t>(expected) != std::bit_cast<std::uint64_t>(value))
        std::abort();
    return 0;
}
