#include "lengthedit/core/feet_inch_parse.h"

#include "lengthedit/core/field_integer.h"
#include "lengthedit/core/strip_units.h"

#include <string>

namespace lengthedit {
namespace {

// The field at 1-based position `first`, `width` characters wide, as far as
// the text reaches.
std::string_view FieldAt(std::string_view text, std::size_t first, std::size_t width) {
    const std::size_t begin = first - 1;
    if (begin >= text.size())
        return {};
    return text.substr(begin, width);
}

struct Field {
    std::int64_t magnitude = 0;
    bool written_negative = false; // a number with a leading "-", "-0" included
};

Field ReadField(std::string_view raw) {
    // FieldAt gives at most four characters: cleaned on the stack.
    char buffer[4];
    raw = raw.substr(0, sizeof buffer);
    const std::string_view cleaned(buffer, StripUnitsInto(raw, buffer));
    const auto value = ParseFieldInteger(cleaned);
    Field field;
    if (value) {
        field.magnitude = *value < 0 ? -std::int64_t{*value} : std::int64_t{*value};
        field.written_negative = cleaned.front() == '-';
    }
    return field;
}

// Only fractions in lowest terms with a power-of-two denominator up to 32.
void CheckFraction(std::int64_t numerator, std::int64_t denominator) {
    const char* accepted = nullptr;
    switch (denominator) {
    case 0:
        if (numerator != 0)
            throw ELorvanError("Denomenator must be Greater than %d", {0LL});
        return;
    case 2:
        accepted = "1";
        break;
    case 4:
        accepted = "1 or 3";
        break;
    case 8:
        accepted = "1, 3, 5 or 7";
        break;
    case 16:
        accepted = "1, 3, 5, 7, 9, 11, 13 or 15";
        break;
    case 32:
        accepted = "1, 3, 5, 7, 9, 11, 13,  15, 17, 19, 21, 23, 25, 27, 29 or 31";
        break;
    default:
        throw ELorvanError("Denomenator must be %s", {std::string("0, 2, 4, 8, 16 or 32")});
    }
    if (numerator % 2 == 0 || numerator >= denominator)
        throw ELorvanError("Numerator must be %s", {std::string(accepted)});
}

} // namespace

Length ParseFeetAndInches(std::string_view Text, std::int32_t RoundTo) {
    const Field feet = ReadField(FieldAt(Text, 1, 4));
    const std::int64_t inches = ReadField(FieldAt(Text, 8, 2)).magnitude;
    const std::int64_t numerator = ReadField(FieldAt(Text, 11, 2)).magnitude;
    const std::int64_t denominator = ReadField(FieldAt(Text, 14, 2)).magnitude;

    if (inches > 11)
        throw ELorvanError(std::string("Inch cannot be greater than 11"));
    // 64-bit, so that the lowest RoundTo cannot wrap around.
    const std::int64_t largest_numerator = std::int64_t{RoundTo} - 1;
    if (numerator > largest_numerator)
        throw ELorvanError("Numerator cannot be greater than %d",
                           {static_cast<long long>(largest_numerator)});
    CheckFraction(numerator, denominator);

    const std::int64_t whole_inches = 12 * feet.magnitude + inches;
    double dec_inch = static_cast<double>(whole_inches);
    if (denominator != 0)
        dec_inch += static_cast<double>(numerator) / static_cast<double>(denominator);
    Length length{dec_inch, dec_inch / 12.0};
    if (feet.written_negative) {
        length.DecInch = -length.DecInch;
        length.DecFt = -length.DecFt;
    }
    return length;
}

} // namespace lengthedit
