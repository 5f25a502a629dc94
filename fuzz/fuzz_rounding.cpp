// RoundToIncrement and FormatFeetAndInches on any finite double and RoundTo
// 1 to 64: the rounded value is a multiple of the increment, within half an
// increment (0.50001 of one, by the rounding threshold), idempotent, and the
// formatter never fails.
#include "lengthedit/core/length_core.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace lengthedit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9)
        return 0;
    double value;
    std::memcpy(&value, data, 8);
    const std::int32_t roundTo = data[8] % 64 + 1;
    if (!std::isfinite(value))
        return 0;
    const double increment = IncrementOf(roundTo);
    const double rounded = RoundToIncrement(value, increment);
    if (!std::isfinite(rounded))
        std::abort();
    const long double steps = static_cast<long double>(rounded) / increment;
    const long double ulps = std::fabs(static_cast<long double>(rounded)) * 4e-16L / increment;
    if (std::fabs(steps - std::round(steps)) > ulps + 1e-9L)
        std::abort();
    const long double distance = std::fabs(static_cast<long double>(rounded) - value);
    // Half an increment, and a little more: from 0.49999 of a step on, a
    // length goes up, so it may move by up to 0.50001 of a step.
    if (distance > increment * 0.50001L * (1 + 1e-12L) + std::fabs(value) * 4e-16L)
        std::abort();
    // Idempotent while the count of increments is exact in a double; beyond
    // 2^53 of them (trillions of feet) a count is no longer held exactly.
    if (std::fabs(value) / increment < 0x1p53 && RoundToIncrement(rounded, increment) != rounded)
        std::abort();
    const std::string text = FormatFeetAndInches(value, roundTo, true, '.');
    if (text.empty())
        std::abort();
    return 0;
}
