#include "lengthedit/written/length_notation.h"

#include "lengthedit/written/length_reading.h"

namespace lengthedit {

std::optional<double> ReadLengthNotation(std::string_view Utf8Text, char DecimalSeparator,
                                         BareNumbers Bare) {
    const Result<double> inches =
        reading::ReadLength(Utf8Text, {DecimalSeparator, Bare, reading::kPasteChoices});
    return inches ? std::optional<double>(*inches) : std::nullopt;
}

bool WritesAMetricLength(std::string_view Utf8Text) {
    // After the unit come at most a full stop and a line break; no other
    // unit a length takes ends in "m" (ft, foot, feet, in, inch, inches and
    // the marks).
    std::size_t end = Utf8Text.size();
    while (end > 0 && (Utf8Text[end - 1] == '\n' || Utf8Text[end - 1] == '\r' ||
                       Utf8Text[end - 1] == ' ' || Utf8Text[end - 1] == '.'))
        --end;
    return end > 0 && (Utf8Text[end - 1] == 'm' || Utf8Text[end - 1] == 'M');
}

} // namespace lengthedit
