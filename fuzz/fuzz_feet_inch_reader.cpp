// The feet-inch reader on any bytes and any RoundTo of at least 1: it gives a
// length or refuses with one of the system's messages (under a RoundTo with
// denominators of its own, the lists grown by them), and an accepted text
// whose denominator divides RoundTo formats back to the same length.
#include "lengthedit/core/length_core.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using namespace lengthedit;

namespace {

// "1", "1 or 2", "1, 5, 7 or 11".
std::string ListOf(const std::vector<int>& items) {
    std::string list;
    for (std::size_t at = 0; at < items.size(); ++at) {
        if (at != 0)
            list += at + 1 == items.size() ? " or " : ", ";
        list += std::to_string(items[at]);
    }
    return list;
}

// The messages a roundTo with denominators of its own adds: the list of the
// denominators, and the numerators in lowest terms of each of its own.
bool IsMessageOfTheGrid(const std::string& message, std::int32_t roundTo) {
    std::vector<int> denominators{0};
    for (int d = 2; d <= 99; ++d) {
        const bool binary = 32 % d == 0;
        if (!binary && roundTo % d != 0)
            continue;
        denominators.push_back(d);
        if (binary)
            continue;
        std::vector<int> numerators;
        for (int n = 1; n < d; ++n) {
            if (std::gcd(n, d) == 1)
                numerators.push_back(n);
        }
        if (message == "Numerator must be " + ListOf(numerators))
            return true;
    }
    return message == "Denomenator must be " + ListOf(denominators);
}

bool IsSystemMessage(const std::string& message, std::int32_t roundTo) {
    static const std::set<std::string> fixed = {
        "Inch cannot be greater than 11",
        "Denomenator must be Greater than 0",
        "Numerator must be 1",
        "Numerator must be 1 or 3",
        "Numerator must be 1, 3, 5 or 7",
        "Numerator must be 1, 3, 5, 7, 9, 11, 13 or 15",
        "Numerator must be 1, 3, 5, 7, 9, 11, 13,  15, 17, 19, 21, 23, 25, 27, 29 or 31",
        "Denomenator must be 0, 2, 4, 8, 16 or 32",
    };
    return fixed.count(message) != 0 ||
           message == "Numerator cannot be greater than " + std::to_string(roundTo - 1) ||
           IsMessageOfTheGrid(message, roundTo);
}

std::int32_t FieldValue(const std::string& text, std::size_t from, std::size_t width) {
    if (from >= text.size())
        return 0;
    return ReadFieldInteger(StripUnits(text.substr(from, width)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    std::uint16_t selector;
    std::memcpy(&selector, data, 2);
    // Mostly the denominators a form uses, sometimes anything up to 2^16.
    const std::int32_t roundTo =
        (selector & 0x8000) ? (selector & 0x7fff) + 1 : 1 << (selector % 6);
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    Length length;
    try {
        length = ParseFeetAndInches(text, roundTo);
    } catch (const ELorvanError& e) {
        if (!IsSystemMessage(e.Message(), roundTo))
            std::abort();
        return 0;
    }
    if (length.DecFt != length.DecInch / 12)
        std::abort();

    const std::int32_t denominator = std::abs(FieldValue(text, 13, 2));
    if (denominator != 0 && roundTo % denominator != 0)
        return 0;
    const std::string shown = FormatFeetAndInches(length.DecInch, roundTo, true, '.');
    const Length back = ParseFeetAndInches(shown, roundTo);
    if (back.DecInch != length.DecInch)
        std::abort();
    return 0;
}
