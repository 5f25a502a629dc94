#include "lengthedit/written/written_length.h"

#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/feet_inch_parts.h"
#include "lengthedit/core/field_limits.h"
#include "lengthedit/core/padded_number.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/written/decimal_entry.h"
#include "lengthedit/written/length_notation.h"

#include <charconv>
#include <cmath>

namespace lengthedit {

const char* const kModeOutOfRangeMessage = "Mode must be 0, 1 or 2";

namespace {

// Beyond this no length rounds into the field's range; below it a count of
// steps at 1/99 inch is exact in a double.
constexpr double kFarBeyondTheField = 1.0e7;

// steps counts the length in 1/roundTo inch. Without feet, all of the
// inches are written as inches.
std::string FeetAndInches(std::int64_t steps, std::int64_t roundTo, bool showFeet) {
    FeetInchParts parts = FeetInchPartsOfSteps(steps, roundTo);
    if (!showFeet) {
        parts.inches = parts.WholeInches();
        parts.feet = 0;
    }

    std::string text;
    if (parts.negative)
        text += '-';
    if (parts.feet != 0) {
        AppendPadded(text, parts.feet, 0);
        text += "' ";
    }
    // A bare fraction stands for itself; otherwise the whole inches are
    // written, 0 included, so that every length ends in a count of inches.
    if (parts.inches != 0 || parts.numerator == 0)
        AppendPadded(text, parts.inches, 0);
    if (parts.numerator != 0) {
        if (parts.inches != 0)
            text += ' ';
        AppendPadded(text, parts.numerator, 0);
        text += '/';
        AppendPadded(text, parts.denominator, 0);
    }
    text += '"';
    return text;
}

// The whole number of 1/roundTo inch that inches rounds to, whether or not
// the field holds it; nothing far beyond the field.
std::optional<std::int64_t> StepsOf(double inches, std::int32_t roundTo) {
    if (!std::isfinite(inches) || roundTo < 1 || std::fabs(inches) >= kFarBeyondTheField)
        return std::nullopt;
    const double rounded = RoundToSteps(inches, roundTo);
    return std::llround(static_cast<long double>(rounded) * roundTo);
}

bool InsideTheField(std::int64_t steps, std::int32_t roundTo) {
    return steps > -kInchesAtTheBottom * roundTo && steps < kInchesAtTheTop * roundTo;
}

std::optional<std::int64_t> CellSteps(double inches, std::int32_t roundTo) {
    const std::optional<std::int64_t> steps = StepsOf(inches, roundTo);
    if (!steps || !InsideTheField(*steps, roundTo))
        return std::nullopt;
    return steps;
}

double LengthOfSteps(std::int64_t steps, std::int32_t roundTo) {
    // Both exact in a double, so the quotient is the double nearest the
    // length: the same for a length however it was reached.
    return static_cast<double>(steps) / static_cast<double>(roundTo);
}

std::string WithSeparator(std::string text, char decimalSeparator) {
    for (char& c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

std::string GridName(std::int32_t roundTo) {
    if (roundTo == 1)
        return "inch";
    std::string name = "1/";
    AppendPadded(name, roundTo, 0);
    return name + " inch";
}

} // namespace

std::optional<double> CellLength(double inches, std::int32_t roundTo) {
    const std::optional<std::int64_t> steps = CellSteps(inches, roundTo);
    if (!steps)
        return std::nullopt;
    return LengthOfSteps(*steps, roundTo);
}

std::optional<std::string> WriteLength(double decInch, std::int32_t mode, std::int32_t roundTo,
                                       char decimalSeparator, bool showFeet) {
    const std::optional<std::int64_t> steps = CellSteps(decInch, roundTo);
    if (!steps)
        return std::nullopt;
    if (mode == kFeetInchMode)
        return FeetAndInches(*steps, roundTo, showFeet);
    const double inches = LengthOfSteps(*steps, roundTo);
    if (mode == kDecimalFeetMode)
        return DecimalEntryText(inches / 12.0, decimalSeparator) + "'";
    return DecimalEntryText(inches, decimalSeparator) + '"';
}

std::optional<double> ReadWrittenLength(std::string_view utf8Text, std::int32_t roundTo,
                                        char decimalSeparator) {
    const std::optional<double> inches = ReadLengthNotation(utf8Text, decimalSeparator);
    if (!inches)
        return std::nullopt;
    return CellLength(*inches, roundTo);
}

std::optional<double> ReadPlainNumber(std::string_view text, char decimalSeparator) {
    std::string number;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        if (text[at] == '-')
            number += '-';
        ++at;
    }
    bool digits = false;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digits = true;
            number += c;
        } else if ((c == '.' || c == decimalSeparator) && !point) {
            point = true;
            number += '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Out of range only past the largest double: a number still, but none
    // that a cell could hold.
    if (error == std::errc::result_out_of_range)
        return number[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

std::string FullLengthText(double inches, char decimalSeparator) {
    char digits[400];
    const std::chars_format format =
        std::fabs(inches) < 1e15 ? std::chars_format::fixed : std::chars_format::general;
    char* end = std::to_chars(digits, digits + sizeof digits, inches, format).ptr;
    std::string text = WithSeparator(std::string(digits, end), decimalSeparator);
    if (std::isfinite(inches))
        text += '"';
    return text;
}

std::string NoCellLengthMessage(double inches, std::int32_t roundTo, char decimalSeparator) {
    if (!std::isfinite(inches))
        return "The cell holds " + FullLengthText(inches, decimalSeparator) +
               ", which is not a finite length";
    const bool above = inches > 0.0;
    const std::string limit =
        above ? "a length must be less than 10000 feet" : "a length must be more than -1000 feet";
    std::string message = "The cell holds " + FullLengthText(inches, decimalSeparator);
    const bool insideItself = inches > -static_cast<double>(kInchesAtTheBottom) &&
                              inches < static_cast<double>(kInchesAtTheTop);
    // Only rounding can take a length inside the limits beyond them, and then
    // onto the limit itself, which lies on every grid.
    if (insideItself)
        message += std::string(", which is ") + (above ? "10000" : "-1000") +
                   " feet to the nearest " + GridName(roundTo);
    return message + ": " + limit;
}

std::string NotALengthMessage(std::string_view shown, bool text) {
    if (shown.empty())
        return text ? "The cell holds an empty text, not a number of inches"
                    : "The cell holds no length";
    std::string message = "The cell holds ";
    if (text)
        message += "the text \"" + std::string(shown) + "\"";
    else
        message += shown;
    return message + ", which is not a number of inches";
}

} // namespace lengthedit
