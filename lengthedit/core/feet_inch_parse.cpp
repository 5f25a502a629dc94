/*
 * Reads the fixed-position feet-inch texts into exact integer readings, checks them and turns them
 * into lengths. FieldAt cuts each field by its position and ReadField cleans and parses it. A
 * field that is no number counts as 0. ReadFeetAndInches and ReadInchesAndFraction check the
 * inches, then hand the fraction to FractionRefusal, so the first rule broken gives the message.
 * FeetInchLength turns an accepted reading into inches, LengthOf adds the feet, and
 * ParseFeetAndInches throws the refusal instead of returning it.
 */
#include "lengthedit/core/feet_inch_parse.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/field_integer.h"
#include "lengthedit/core/field_limits.h"
#include "lengthedit/core/greatest_common_divisor.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/core/strip_units.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lengthedit {
namespace {

// The field at 1-based position `first`, `width` characters wide, as far as
// the text reaches.
std::string_view FieldAt(std::string_view text, std::size_t first, std::size_t width) {
    const std::size_t begin = first - 1;
    // A field that starts past the end of the text is empty, which ReadField reads as 0.
    if (begin >= text.size())
        return {};
    return text.substr(begin, width);
}

// The magnitude is 64-bit so that the lowest 32-bit value, -2147483648, can be negated without
// overflow.
struct Field {
    std::int64_t magnitude = 0;
    bool written_negative = false; // a number with a leading "-", "-0" included
};

Field ReadField(std::string_view raw) {
    // FieldAt gives at most six characters (the inches without feet):
    // cleaned on the stack.
    char buffer[kWholeInchPlaces];
    // Cuts the raw field to the size of the buffer before it is cleaned into it.
    raw = raw.substr(0, sizeof buffer);
    const std::string_view cleaned(buffer, StripUnitsInto(raw, buffer));
    const auto value = ParseFieldInteger(cleaned);
    Field field;
    if (value) {
        field.magnitude = *value < 0 ? -std::int64_t{*value} : std::int64_t{*value};
        // The sign is taken from the cleaned text because "-0" parses to 0, and the value alone
        // would lose it.
        field.written_negative = cleaned.front() == '-';
    }
    return field;
}

// Only 2, 4, 8, 16 and 32 divide 32 and are above 1. For example, 8 passes (32 % 8 == 0) and 12
// does not (32 % 12 == 8).
bool IsBinaryFraction(std::int64_t denominator) {
    return denominator > 1 && kFinestBinaryTyped % denominator == 0;
}

// "1", "1 or 3", "1, 5, 7 or 11": the shape of the system's lists.
std::string ListOf(const std::vector<std::int64_t>& items) {
    // {1, 5, 7, 11} gives "1, 5, 7 or 11", a single item gives just "1", and an empty list gives
    // "".
    std::string list;
    for (std::size_t at = 0; at < items.size(); ++at) {
        if (at != 0)
            list += at + 1 == items.size() ? " or " : ", ";
        list += std::to_string(items[at]);
    }
    return list;
}

// The system's own lists of numerators, kept as they are written.
const char* BinaryNumerators(std::int64_t denominator) {
    // Only called for binary denominators, so the default case is 32.
    switch (denominator) {
    case 2:
        return "1";
    case 4:
        return "1 or 3";
    case 8:
        return "1, 3, 5 or 7";
    case 16:
        return "1, 3, 5, 7, 9, 11, 13 or 15";
    default:
        return "1, 3, 5, 7, 9, 11, 13,  15, 17, 19, 21, 23, 25, 27, 29 or 31";
    }
}

std::string NumeratorsInLowestTerms(std::int64_t denominator) {
    if (IsBinaryFraction(denominator))
        return BinaryNumerators(denominator);
    std::vector<std::int64_t> numerators;
    // Denominator 6 keeps 1 and 5, giving "1 or 5".
    for (std::int64_t n = 1; n < denominator; ++n) {
        if (GreatestCommonDivisor(n, denominator) == 1)
            numerators.push_back(n);
    }
    return ListOf(numerators);
}

std::string TypedDenominators(std::int32_t roundTo) {
    // The list starts with 0 because a denominator of 0 stands for no fraction. Under roundTo 12
    // the list is "0, 2, 3, 4, 6, 8, 12, 16 or 32".
    std::vector<std::int64_t> denominators{0};
    for (std::int64_t d = 2; d <= kLargestTypedDenominator; ++d) {
        if (IsTypedDenominator(d, roundTo))
            denominators.push_back(d);
    }
    return ListOf(denominators);
}

Refusal Refused(const std::string& format, std::initializer_list<platform::FormatArg> args) {
    return {platform::FormatMessage(format, args)};
}

// Only fractions in lowest terms with a denominator the field types, and a
// numerator below roundTo.
std::optional<Refusal> FractionRefusal(std::int64_t numerator, std::int64_t denominator,
                                       std::int32_t roundTo) {
    // 64-bit, so that the lowest roundTo cannot wrap around.
    const std::int64_t largest_numerator = std::int64_t{roundTo} - 1;
    // The numerator is checked first. Under roundTo 16 a numerator of 17 is refused with "greater
    // than 15" before the denominator is looked at.
    if (numerator > largest_numerator)
        return Refused("Numerator cannot be greater than %d",
                       {static_cast<long long>(largest_numerator)});
    // 0 over 0 is the written form of no fraction and is accepted.
    if (denominator == 0) {
        if (numerator != 0)
            return Refused("Denomenator must be Greater than %d", {0LL});
        return std::nullopt;
    }
    if (!IsTypedDenominator(denominator, roundTo))
        return Refused("Denomenator must be %s", {TypedDenominators(roundTo)});
    // Over a power of two, lowest terms is an odd numerator.
    const bool lowest_terms = IsBinaryFraction(denominator)
                                  ? numerator % 2 == 1
                                  : GreatestCommonDivisor(numerator, denominator) == 1;
    // Over a binary denominator, 2/4 is refused because its numerator is even. 0/8 and 9/8 are
    // refused as well.
    if (numerator == 0 || numerator >= denominator || !lowest_terms)
        return Refused("Numerator must be %s", {NumeratorsInLowestTerms(denominator)});
    return std::nullopt;
}

} // namespace

bool IsTypedDenominator(std::int64_t denominator, std::int32_t roundTo) {
    if (IsBinaryFraction(denominator))
        return true;
    // The roundTo >= 1 test keeps a negative roundTo out, since -12 % 3 would be 0. Under roundTo
    // 12, 3 is typed; under roundTo 16, it is not.
    return denominator > 1 && denominator <= kLargestTypedDenominator && roundTo >= 1 &&
           roundTo % denominator == 0;
}

// The template is feet in 1-4, " - " in 5-7, inches in 8-9, a space, the numerator in 11-12, "/"
// and the denominator in 14-15. Only the feet keep their sign; a "-" in any other field is dropped
// with the magnitude.
Result<FeetInchReading> ReadFeetAndInches(std::string_view text, std::int32_t roundTo) {
    const Field feet = ReadField(FieldAt(text, 1, 4));
    const std::int64_t inches = ReadField(FieldAt(text, 8, 2)).magnitude;
    const std::int64_t numerator = ReadField(FieldAt(text, 11, 2)).magnitude;
    const std::int64_t denominator = ReadField(FieldAt(text, 14, 2)).magnitude;

    // 12 inches and more are refused before the fraction is checked.
    if (inches >= kInchesPerFoot)
        return Refusal{"Inch cannot be greater than 11"};
    if (std::optional<Refusal> refused = FractionRefusal(numerator, denominator, roundTo))
        return std::move(*refused);
    return FeetInchReading{feet.written_negative, kInchesPerFoot * feet.magnitude + inches,
                           numerator, denominator};
}

Result<FeetInchReading> ReadInchesAndFraction(std::string_view text, std::int32_t roundTo) {
    const Field inches = ReadField(FieldAt(text, 1, kWholeInchPlaces));
    const std::int64_t numerator = ReadField(FieldAt(text, 8, 2)).magnitude;
    const std::int64_t denominator = ReadField(FieldAt(text, 11, 2)).magnitude;

    // Six places hold more inches than the field does.
    const std::int64_t beyond = inches.written_negative ? kInchesAtTheBottom : kInchesAtTheTop;
    // Negative inches of 12000 and more, and other inches of 120000 and more, are refused.
    if (inches.magnitude >= beyond)
        return Refusal{kLengthOutOfRangeMessage};
    if (std::optional<Refusal> refused = FractionRefusal(numerator, denominator, roundTo))
        return std::move(*refused);
    return FeetInchReading{inches.written_negative, inches.magnitude, numerator, denominator};
}

FeetInchReading ReadingOf(const FeetInchParts& parts) {
    return {parts.negative, parts.WholeInches(), parts.numerator, parts.denominator};
}

double FeetInchLength(const FeetInchReading& reading, std::int32_t roundTo) {
    double inches = static_cast<double>(reading.wholeInches);
    // Binary fractions are added exactly, so 66 and 1/2 gives 66.5.
    if (IsBinaryFraction(reading.denominator)) {
        inches += static_cast<double>(reading.numerator) / static_cast<double>(reading.denominator);
    } else if (reading.denominator != 0) {
        // One division of exact integers: the double nearest the length.
        const std::int64_t over = reading.wholeInches * reading.denominator + reading.numerator;
        inches = RoundToSteps(static_cast<double>(over) / static_cast<double>(reading.denominator),
                              roundTo);
    }
    // The sign is applied last, so feet "-0" with 6 inches gives -6.
    return reading.negative ? -inches : inches;
}

namespace {

Result<Length> LengthOf(const Result<FeetInchReading>& reading, std::int32_t roundTo) {
    if (!reading)
        return Refusal{reading.RefusalMessage()};
    const double inches = FeetInchLength(*reading, roundTo);
    // The feet are always the inches divided by 12; a refusal is passed on with its message
    // unchanged.
    return Length{inches, inches / 12.0};
}

} // namespace

Result<Length> ReadFeetInchLength(std::string_view text, std::int32_t roundTo) {
    return LengthOf(ReadFeetAndInches(text, roundTo), roundTo);
}

Result<Length> ReadInchFractionLength(std::string_view text, std::int32_t roundTo) {
    return LengthOf(ReadInchesAndFraction(text, roundTo), roundTo);
}

Length ParseFeetAndInches(std::string_view text, std::int32_t roundTo) {
    const Result<Length> length = ReadFeetInchLength(text, roundTo);
    // The refusal message becomes the text of the ELorvanError.
    if (!length)
        throw ELorvanError(length.RefusalMessage());
    return *length;
}

} // namespace lengthedit
