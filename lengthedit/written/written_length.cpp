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

// Steps counts the length in 1/RoundTo inch. Without feet, all of the
// inches are written as inches.
std::string FeetAndInches(std::int64_t steps, std::int64_t round_to, bool show_feet) {
    FeetInchParts parts = FeetInchPartsOfSteps(steps, round_to);
    if (!show_feet) {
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

// The whole number of 1/RoundTo inch that Inches rounds to, whether or not
// the field holds it; nothing far beyond the field.
std::optional<std::int64_t> StepsOf(double Inches, std::int32_t RoundTo) {
    if (!std::isfinite(Inches) || RoundTo < 1 || std::fabs(Inches) >= kFarBeyondTheField)
        return std::nullopt;
    const double rounded = RoundToSteps(Inches, RoundTo);
    return std::llround(static_cast<long double>(rounded) * RoundTo);
}

bool InsideTheField(std::int64_t steps, std::int32_t RoundTo) {
    return steps > -kInchesAtTheBottom * RoundTo && steps < kInchesAtTheTop * RoundTo;
}

std::optional<std::int64_t> CellSteps(double Inches, std::int32_t RoundTo) {
    const std::optional<std::int64_t> steps = StepsOf(Inches, RoundTo);
    if (!steps || !InsideTheField(*steps, RoundTo))
        return std::nullopt;
    return steps;
}

double LengthOfSteps(std::int64_t steps, std::int32_t RoundTo) {
    // Both exact in a double, so the quotient is the double nearest the
    // length: the same for a length however it was reached.
    return static_cast<double>(steps) / static_cast<double>(RoundTo);
}

std::string WithSeparator(std::string text, char DecimalSeparator) {
    for (char& c : text)
        if (c == '.')
            c = DecimalSeparator;
    return text;
}

std::string GridName(std::int32_t RoundTo) {
    if (RoundTo == 1)
        return "inch";
    std::string name = "1/";
    AppendPadded(name, RoundTo, 0);
    return name + " inch";
}

} // namespace

std::optional<double> CellLength(double Inches, std::int32_t RoundTo) {
    const std::optional<std::int64_t> steps = CellSteps(Inches, RoundTo);
    if (!steps)
        return std::nullopt;
    return LengthOfSteps(*steps, RoundTo);
}

std::optional<std::string> WriteLength(double DecInch, std::int32_t Mode, std::int32_t RoundTo,
                                       char DecimalSeparator, bool ShowFeet) {
    const std::optional<std::int64_t> steps = CellSteps(DecInch, RoundTo);
    if (!steps)
        return std::nullopt;
    if (Mode == kFeetInchMode)
        return FeetAndInches(*steps, RoundTo, ShowFeet);
    const double inches = LengthOfSteps(*steps, RoundTo);
    if (Mode == kDecimalFeetMode)
        return DecimalEntryText(inches / 12.0, DecimalSeparator) + "'";
    return DecimalEntryText(inches, DecimalSeparator) + '"';
}

std::optional<double> ReadWrittenLength(std::string_view Utf8Text, std::int32_t RoundTo,
                                        char DecimalSeparator) {
    const std::optional<double> inches = ReadLengthNotation(Utf8Text, DecimalSeparator);
    if (!inches)
        return std::nullopt;
    return CellLength(*inches, RoundTo);
}

std::optional<double> ReadPlainNumber(std::string_view Text, char DecimalSeparator) {
    std::string number;
    std::size_t at = 0;
    if (at < Text.size() && (Text[at] == '+' || Text[at] == '-')) {
        if (Text[at] == '-')
            number += '-';
        ++at;
    }
    bool digits = false;
    bool point = false;
    for (; at < Text.size(); ++at) {
        const char c = Text[at];
        if (c >= '0' && c <= '9') {
            digits = true;
            number += c;
        } else if ((c == '.' || c == DecimalSeparator) && !point) {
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

std::string FullLengthText(double Inches, char DecimalSeparator) {
    char digits[400];
    const std::chars_format format =
        std::fabs(Inches) < 1e15 ? std::chars_format::fixed : std::chars_format::general;
    char* end = std::to_chars(digits, digits + sizeof digits, Inches, format).ptr;
    std::string text = WithSeparator(std::string(digits, end), DecimalSeparator);
    if (std::isfinite(Inches))
        text += '"';
    return text;
}

std::string NoCellLengthMessage(double Inches, std::int32_t RoundTo, char DecimalSeparator) {
    if (!std::isfinite(Inches))
        return "The cell holds " + FullLengthText(Inches, DecimalSeparator) +
               ", which is not a finite length";
    const bool above = Inches > 0.0;
    const std::string limit =
        above ? "a length must be less than 10000 feet" : "a length must be more than -1000 feet";
    std::string message = "The cell holds " + FullLengthText(Inches, DecimalSeparator);
    const bool insideItself = Inches > -static_cast<double>(kInchesAtTheBottom) &&
                              Inches < static_cast<double>(kInchesAtTheTop);
    // Only rounding can take a length inside the limits beyond them, and then
    // onto the limit itself, which lies on every grid.
    if (insideItself)
        message += std::string(", which is ") + (above ? "10000" : "-1000") +
                   " feet to the nearest " + GridName(RoundTo);
    return message + ": " + limit;
}

std::string NotALengthMessage(std::string_view Shown, bool Text) {
    if (Shown.empty())
        return Text ? "The cell holds an empty text, not a number of inches"
                    : "The cell holds no length";
    std::string message = "The cell holds ";
    if (Text)
        message += "the text \"" + std::string(Shown) + "\"";
    else
        message += Shown;
    return message + ", which is not a number of inches";
}

} // namespace lengthedit
