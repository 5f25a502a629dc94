/*
 * Decides whether a width or length is a size a piece can have, by rounding it as a cell does and
 * by trying to write it.
 */
#include "piece_size.h"

#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/written/written_length.h"

namespace cutlist {

std::optional<std::string> SizeRefusal(std::string_view what, double inches, std::int32_t roundTo) {
    // Not "inches <= 0": a NaN is no size either.
    if (!(lengthedit::RoundToSteps(inches, roundTo) > 0.0))
        return std::string(what) + " must be more than 0\"";
    // A size no cell can write in feet and inches is refused as too long.
    if (!lengthedit::WriteLength(inches, lengthedit::kFeetInchMode, roundTo, '.'))
        return std::string(what) + " must be less than 10000'";
    return std::nullopt;
}

} // namespace cutlist
