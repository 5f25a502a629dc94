#include "lengthedit/field/field_display.h"

#include "lengthedit/core/decimal_parse.h"
#include "lengthedit/core/decimal_text.h"
#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/feet_inch_format.h"
#include "lengthedit/core/feet_inch_parse.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/field/feet_inch_entry.h"
#include "lengthedit/field/field_masks.h"
#include "platform/exceptions.h"
#include "platform/float_ops.h"
#include "platform/mask/mask_language.h"
#include "platform/mask/mask_text.h"
#include "platform/regional_settings.h"

namespace lengthedit {

std::string EditMaskOf(const FieldFormat& Format) {
    if (ShowsFeetAndInches(Format))
        return kFeetInchMask;
    return DecimalMask(ShowsDecimalFeet(Format) ? "FT" : "IN", platform::DecimalSeparator());
}

std::string RefreshedText(double DecInch, const FieldFormat& Format) {
    if (ShowsFeetAndInches(Format))
        return FormatFeetAndInches(DecInch, Format.RoundTo, true);
    const double shown = ShowsDecimalFeet(Format) ? DecInch / 12.0 : DecInch;
    const auto mask = platform::mask::ParsedMask::Parse(EditMaskOf(Format));
    return platform::mask::ReadText(mask, platform::mask::PlaceText(mask, DecimalText(shown)));
}

std::optional<double> ReadBack(std::string_view Text, const FieldFormat& Format) {
    try {
        if (ShowsFeetAndInches(Format))
            return ParseFeetAndInches(Text, Format.RoundTo).DecInch;
        double inches = ParseDecimal(Text);
        if (ShowsDecimalFeet(Format))
            inches = platform::CheckedMultiply(inches, 12.0);
        return RoundToSteps(inches, Format.RoundTo);
    } catch (const platform::Exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> TextShowingLength(double Inches, const FieldFormat& Format) {
    if (!ShowsALength(Format) || Format.RoundTo < 1)
        return std::nullopt;
    try {
        if (ShowsFeetAndInches(Format)) {
            // The entry text is the length itself (a third may differ from
            // Inches by the ulps of the arithmetic that made it); it must
            // still be one the reader takes under RoundTo.
            std::string text = FeetInchEntryTextOf(Inches, Format.RoundTo);
            if (!ReadBack(text, Format))
                return std::nullopt;
            return text;
        }
        const double held = RoundToSteps(Inches, Format.RoundTo);
        CheckDisplayable(held, Format.RoundTo);
        std::string text = RefreshedText(held, Format);
        const std::optional<double> read = ReadBack(text, Format);
        if (!read || *read != held)
            return std::nullopt;
        return text;
    } catch (const platform::Exception&) {
        return std::nullopt;
    }
}

} // namespace lengthedit
