#include "piece_size.h"

#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/written/written_length.h"

namespace cutlist {

std::optional<std::string> SizeRefusal(std::string_view What, double Inches, std::int32_t RoundTo) {
    // Not "Inches <= 0": a NaN is no size either.
    if (!(lengthedit::RoundToSteps(Inches, RoundTo) > 0.0))
        return std::string(What) + " must be more than 0\"";
    if (!lengthedit::WriteLength(Inches, lengthedit::kFeetInchMode, RoundTo, '.'))
        return std::string(What) + " must be less than 10000'";
    return std::nullopt;
}

} // namespace cutlist
