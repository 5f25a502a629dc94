#include "lengthedit/core/display_limits.h"

#include "lengthedit/core/length_core.h"

#include <cmath>
#include <utility>

namespace lengthedit {

const char* const kLengthOutOfRangeMessage =
    "Length must be more than -1000 feet and less than 10000 feet";
const char* const kLengthNotFiniteMessage = "Length must be a finite number";
const char* const kRoundToBelowOneMessage = "RoundTo must be at least 1";
const char* const kRoundToAboveLargestMessage = "RoundTo must be at most 99";

bool FitsFeetInchTemplate(double decInch, std::int32_t roundTo) {
    if (!std::isfinite(decInch) || roundTo < 1)
        return false;
    // Cheap bound first, so huge values never reach the formatter.
    if (std::fabs(decInch) >= static_cast<double>(kInchesAtTheTop + kInchesPerFoot))
        return false;
    // The formatter applies the carries (15.5/16 in may become a whole
    // foot), so the text tells exactly whether the feet fit their four places.
    // Any separator: only the feet and the " - " after them are looked at.
    const std::string text = FormatFeetAndInches(decInch, roundTo, true, '.');
    return text.size() >= 7 && text.compare(4, 3, " - ") == 0;
}

void CheckRoundToLimits(std::int32_t roundTo) {
    if (roundTo < 1)
        throw ELorvanError(std::string(kRoundToBelowOneMessage));
    if (roundTo > kLargestRoundTo)
        throw ELorvanError(std::string(kRoundToAboveLargestMessage));
}

std::optional<std::string> DisplayRefusal(double decInch, std::int32_t roundTo) {
    if (!std::isfinite(decInch))
        return kLengthNotFiniteMessage;
    if (!FitsFeetInchTemplate(decInch, roundTo))
        return kLengthOutOfRangeMessage;
    return std::nullopt;
}

void CheckDisplayable(double decInch, std::int32_t roundTo) {
    if (std::optional<std::string> refusal = DisplayRefusal(decInch, roundTo))
        throw ELorvanError(std::move(*refusal));
}

} // namespace lengthedit
