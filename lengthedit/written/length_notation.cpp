#include "lengthedit/written/length_notation.h"

#include "lengthedit/written/length_reading.h"

namespace lengthedit {

std::optional<double> ReadLengthNotation(std::string_view utf8Text, char decimalSeparator,
                                         BareNumbers bare) {
    const Result<double> inches =
        reading::ReadLength(utf8Text, {decimalSeparator, bare, reading::kPasteChoices});
    return inches ? std::optional<double>(*inches) : std::nullopt;
}

bool WritesAMetricLength(std::string_view utf8Text) {
    // After the unit come at most a full stop and a line break; no other
    // unit a length takes ends in "m" (ft, foot, feet, in, inch, inches and
    // the marks).
    std::size_t end = utf8Text.size();
    while (end > 0 && (utf8Text[end - 1] == '\n' || utf8Text[end - 1] == '\r' ||
                       utf8Text[end - 1] == ' ' || utf8Text[end - 1] == '.'))
        --end;
    return end > 0 && (utf8Text[end - 1] == 'm' || utf8Text[end - 1] == 'M');
}

} // namespace lengthedit
