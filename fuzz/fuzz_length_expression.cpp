// The calculator entry on any bytes, under either separator or a Latin-1
// one, with bare numbers in inches, feet or refused: a finite length within
// the reader's own bound, or a refusal with its reason. Never a crash, and a
// text beyond the length limit or nested beyond the depth limit is refused.
// What the field then takes in is a length it shows and reads back, within
// its limits, or nothing with the reason in the echo.
#include "lengthedit/core/field_limits.h"
#include "lengthedit/field/calculator_reading.h"
#include "lengthedit/field/field_display.h"
#include "lengthedit/written/length_expression.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace lengthedit;

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void RequireLengthOrReason(const Result<double>& result) {
    if (result)
        Require(std::isfinite(*result) && std::fabs(*result) <= kLargestWorkedOutInches);
    else
        Require(!result.RefusalMessage().empty());
}

constexpr char kSeparators[] = {'.', ',', '\xB7'};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const char separator = kSeparators[data[0] % 3];
    const auto bare = static_cast<BareNumbers>((data[0] >> 2) % 3);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const Result<double> worked = EvaluateLengthExpression(text, separator, bare);
    RequireLengthOrReason(worked);
    if (text.size() > kLongestExpression)
        Require(!worked && worked.RefusalMessage() == "too long");

    // The same text inside more parentheses than the reader takes.
    const std::size_t depth = static_cast<std::size_t>(kDeepestNesting) + 1;
    const std::string nested = std::string(depth, '(') + text + std::string(depth, ')');
    const Result<double> deep = EvaluateLengthExpression(nested, separator, bare);
    Require(!deep && !deep.RefusalMessage().empty());

    // The field's side: any mode that shows a length, any RoundTo, with or
    // without feet, and bounds from the second byte.
    if (size < 2)
        return 0;
    FieldFormat format;
    format.Mode = (data[0] >> 4) % 3;
    format.RoundTo = 1 + data[1] % kLargestRoundTo;
    format.ShowFeet = (data[0] & 0x40) == 0;
    format.DecimalSeparator = separator;
    LengthLimits limits;
    if (data[1] & 0x80)
        limits.Minimum = 1.0 / format.RoundTo;
    const CalculatorReading reading = ReadCalculatorText(text, format, limits);
    Require(!reading.Echo.empty());
    if (reading.Inches) {
        Require(*reading.Inches >= limits.Minimum && *reading.Inches <= limits.Maximum);
        const std::optional<double> back = ReadBack(reading.Shown, format);
        Require(back && *back == *reading.Inches);
    } else {
        Require(reading.Shown.empty());
    }
    return 0;
}
