/*
 * Turns the text of a length field's calculator entry into the length the field takes in, the text
 * it then shows, and the echo. Blank text gives the hint. Any other text is evaluated as an
 * expression whose bare numbers count in the field's unit, then rounded to the field's steps and
 * checked against the limits. Every refusal comes back with no length, empty shown text and the
 * message in the echo.
 */
#include "lengthedit/field/calculator_reading.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/field/field_display.h"
#include "lengthedit/written/length_expression.h"

#include <charconv>

namespace lengthedit {

const char* const kCalculatorHint =
    "Type a length or a calculation; Return takes it in, Escape cancels";

namespace {

bool IsBlank(std::string_view text) {
    // Only spaces and tabs, or nothing at all.
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

BareNumbers BareUnitOf(const FieldFormat& format) {
    return ShowsDecimalFeet(format) ? BareNumbers::Feet : BareNumbers::Inches;
}

CalculatorReading Refused(std::string message) {
    return {std::nullopt, std::string(), std::move(message)};
}

} // namespace

std::string MillimetreText(double inches, char decimalSeparator) {
    // to_chars: the digits never depend on the C library's locale.
    char digits[64];
    // Fixed notation with one decimal: 66.5 inches times 25.4 writes "1689.1".
    const std::to_chars_result end =
        std::to_chars(digits, digits + sizeof digits, inches * 25.4, std::chars_format::fixed, 1);
    std::string text(digits, end.ptr);
    // A length that rounds to nothing has no sign.
    if (text == "-0.0")
        text = "0.0";
    // to_chars always writes a point, so it is swapped for the separator the user sees.
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text[point] = decimalSeparator;
    return text + " mm";
}

CalculatorReading ReadCalculatorText(std::string_view utf8Text, const FieldFormat& format,
                                     const LengthLimits& limits) {
    const char separator = format.DecimalSeparator;
    if (IsBlank(utf8Text))
        return Refused(kCalculatorHint);
    const Result<double> result = EvaluateLengthExpression(utf8Text, separator, BareUnitOf(format));
    if (!result)
        return Refused(result.RefusalMessage());
    double rounded = RoundToSteps(*result, format.RoundTo);
    // A result that rounds to nothing goes in as zero, as it is echoed:
    // without a sign.
    if (rounded == 0.0)
        rounded = 0.0;
    // The limits are checked on the rounded length, which is the one the field takes in.
    if (std::optional<std::string> why = LimitsRefusal(rounded, limits, format))
        return Refused(std::move(*why));
    const std::optional<std::string> shown = TextShowingLength(rounded, format);
    const std::optional<std::string> written = WrittenText(rounded, format);
    // Either text can fail for a length the display cannot hold.
    if (!shown || !written)
        return Refused(kLengthOutOfRangeMessage);
    return {rounded, *shown, "= " + *written + "  (" + MillimetreText(rounded, separator) + ")"};
}

} // namespace lengthedit
