// Pasting and stepping on any bytes, in any mode (the feet-inch one with and
// without feet), under any RoundTo from 1 to 99 and either separator: a pasted text gives the
// characters of a length within the limits that reads back, or a display text taken position by
// position, or a refusal; a step gives a text that reads back as a length
// within the limits, or a refusal. Never a crash.
#include "lengthedit/core/display_limits.h"
#include "lengthedit/field/field_display.h"
#include "lengthedit/field/paste_reading.h"
#include "lengthedit/field/slot_step.h"
#include "lengthedit/written/length_notation.h"
#include "platform/mask/mask_text.h"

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

// A length the field may hold: finite and within its template.
void RequireWithinLimits(double inches, std::int32_t roundTo) {
    Require(std::isfinite(inches));
    Require(FitsFeetInchTemplate(inches, roundTo) || FitsFeetInchTemplate(inches, 32));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const FieldFormat format{data[0] % 3, data[1] % 99 + 1, (data[0] & 0x10) == 0,
                             (data[0] & 0x40) == 0, (data[0] & 0x20) ? ',' : '.'};
    const std::size_t cursor = data[2] % 18;
    const StepDirection direction = (data[2] & 0x80) ? StepDirection::Up : StepDirection::Down;
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);

    if (const auto inches = ReadLengthNotation(text, format.DecimalSeparator,
                                               static_cast<BareNumbers>(data[1] % 3)))
        Require(std::isfinite(*inches));

    const auto mask = platform::mask::ParsedMask::Parse(EditMaskOf(format));
    std::string shown = platform::mask::BlankTemplate(mask);
    if (const auto pasted = PastedShownText(text, mask, format)) {
        Require(pasted->size() == mask.Length());
        shown = *pasted;
        if (const auto read = ReadBack(platform::mask::ReadText(mask, shown), format))
            RequireWithinLimits(*read, format.RoundTo);
    }

    const std::string from = platform::mask::ReadText(mask, shown);
    if (const auto stepped = SteppedText(from, cursor, format, direction)) {
        Require(stepped->size() == mask.Length());
        const auto read = ReadBack(*stepped, format);
        Require(read.has_value());
        RequireWithinLimits(*read, format.RoundTo);
        // Shown again, the stepped length gives the same text.
        Require(TextShowingLength(*read, format) == stepped);
    }
    return 0;
}
