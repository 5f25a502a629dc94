#include "lengthedit/core/written_length.h"

#include "lengthedit/core/decimal_entry.h"
#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/length_notation.h"
#include "lengthedit/core/rounding.h"

#include <charconv>
#include <cmath>
#include <numeric>

namespace lengthedit {

const char* const kModeOutOfRangeMessage = "Mode must be 0, 1 or 2";

namespace {

void AppendNumber(std::string& out, std::int64_t value) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Steps counts the length in 1/RoundTo inch.
std::string FeetAndInches(std::int64_t steps, std::int64_t round_to) {
    const std::int64_t magnitude = steps < 0 ? -steps : steps;
    const std::int64_t per_foot = 12 * round_to;
    const std::int64_t feet = magnitude / per_foot;
    const std::int64_t inches = magnitude % per_foot / round_to;
    std::int64_t numerator = magnitude % round_to;
    std::int64_t denominator = round_to;
    if (numerator != 0) {
        const std::int64_t divisor = std::gcd(numerator, denominator);
        numerator /= divisor;
        denominator /= divisor;
    }

    std::string text;
    if (steps < 0)
        text += '-';
    if (feet != 0) {
        AppendNumber(text, feet);
        text += "' ";
    }
    // A bare fraction stands for itself; otherwise the whole inches are
    // written, 0 included, so that every length ends in a count of inches.
    if (inches != 0 || numerator == 0)
        AppendNumber(text, inches);
    if (numerator != 0) {
        if (inches != 0)
            text += ' ';
        AppendNumber(text, numerator);
        text += '/';
        AppendNumber(text, denominator);
    }
    text += '"';
    return text;
}

// The length as the field would store it, or nothing when it cannot.
std::optional<double> OnTheGrid(double inches, std::int32_t RoundTo) {
    if (!std::isfinite(inches) || RoundTo < 1)
        return std::nullopt;
    const double rounded = RoundToIncrement(inches, IncrementOf(RoundTo));
    // Well inside the limits a rounded length needs no look at its text; a
    // table asks this for every cell it paints.
    const bool inside = rounded > -11990.0 && rounded < 119990.0;
    if (!inside && !FitsFeetInchTemplate(rounded, RoundTo))
        return std::nullopt;
    return rounded;
}

} // namespace

std::optional<std::string> WriteLength(double DecInch, std::int32_t Mode, std::int32_t RoundTo,
                                       char DecimalSeparator) {
    const std::optional<double> rounded = OnTheGrid(DecInch, RoundTo);
    if (!rounded)
        return std::nullopt;
    if (Mode == kFeetInchMode) {
        // A multiple of 1/RoundTo within the limits: the count is exact.
        const auto steps = static_cast<std::int64_t>(std::llround(*rounded * RoundTo));
        return FeetAndInches(steps, RoundTo);
    }
    if (Mode == kDecimalFeetMode)
        return DecimalEntryText(*rounded / 12.0, DecimalSeparator) + "'";
    return DecimalEntryText(*rounded, DecimalSeparator) + '"';
}

std::optional<double> ReadWrittenLength(std::string_view Utf8Text, std::int32_t RoundTo,
                                        char DecimalSeparator) {
    const std::optional<double> inches = ReadLengthNotation(Utf8Text, DecimalSeparator);
    if (!inches)
        return std::nullopt;
    return OnTheGrid(*inches, RoundTo);
}

} // namespace lengthedit
