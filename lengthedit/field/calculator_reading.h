// What the calculator entry of a length field makes of its text: the length
// the field takes in, the text it then shows, and the echo the user reads
// while typing. Plain C++, no window needed.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "lengthedit/core/field_format.h"
#include "lengthedit/written/length_limits.h"

#include <optional>
#include <string>
#include <string_view>

namespace lengthedit {

struct CalculatorReading {
    // The result rounded to 1/RoundTo inch, as a decimal entry is rounded;
    // nothing when the field does not take it.
    std::optional<double> Inches;
    // The characters the field shows for Inches, laid out in the mode's mask.
    std::string Shown;
    // The result as the field writes it, with its metric value
    // ("= 5' 6 1/2\"  (1689.1 mm)"), or why the text is refused.
    std::string Echo;
};

// The echo of an entry with nothing typed in it yet.
LENGTHEDIT_EXPORT extern const char* const kCalculatorHint;

// Reads utf8Text as a length expression (bare numbers in the field's unit:
// feet in the decimal feet mode, inches otherwise) and checks the rounded
// result against the display and limits. Decimals, typed and echoed, take
// the format's separator. Only for a format that shows a length.
LENGTHEDIT_EXPORT CalculatorReading ReadCalculatorText(std::string_view utf8Text,
                                                       const FieldFormat& format,
                                                       const LengthLimits& limits);

// inches in millimetres to one decimal, with decimalSeparator: "1689.1 mm".
LENGTHEDIT_EXPORT std::string MillimetreText(double inches, char decimalSeparator);

} // namespace lengthedit
