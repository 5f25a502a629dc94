#include "lengthedit/field/field_display.h"

#include "lengthedit/core/decimal_parse.h"
#include "lengthedit/core/decimal_text.h"
#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/feet_inch_format.h"
#include "lengthedit/core/feet_inch_parse.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/field/feet_inch_entry.h"
#include "lengthedit/field/field_masks.h"
#include "platform/mask/mask_language.h"
#include "platform/mask/mask_text.h"

#include <cmath>

namespace lengthedit {

std::string EditMaskOf(const FieldFormat& Format) {
    if (ShowsFeetAndInches(Format))
        return kFeetInchMask;
    if (ShowsInchesAndFraction(Format))
        return kInchFractionMask;
    return DecimalMask(ShowsDecimalFeet(Format) ? "FT" : "IN", Format.DecimalSeparator);
}

std::string RefreshedText(double DecInch, const FieldFormat& Format) {
    const char separator = Format.DecimalSeparator;
    if (ShowsFeetAndInches(Format))
        return FormatFeetAndInches(DecInch, Format.RoundTo, true, separator);
    if (ShowsInchesAndFraction(Format))
        return FormatInchesAndFraction(DecInch, Format.RoundTo, separator);
    const double shown = ShowsDecimalFeet(Format) ? DecInch / 12.0 : DecInch;
    const auto mask = platform::mask::ParsedMask::Parse(EditMaskOf(Format));
    return platform::mask::ReadText(mask,
                                    platform::mask::PlaceText(mask, DecimalText(shown, separator)));
}

std::optional<double> ReadBack(std::string_view Text, const FieldFormat& Format) {
    if (ShowsFeetAndInches(Format) || ShowsInchesAndFraction(Format)) {
        const Result<Length> length = Format.ShowFeet
                                          ? ReadFeetInchLength(Text, Format.RoundTo)
                                          : ReadInchFractionLength(Text, Format.RoundTo);
        return length ? std::optional<double>(length->DecInch) : std::nullopt;
    }
    const DecimalReading reading = ReadDecimal(Text, Format.DecimalSeparator);
    // No steps of 1/0 inch to round to.
    if (!reading.Value || Format.RoundTo == 0)
        return std::nullopt;
    const double inches = ShowsDecimalFeet(Format) ? *reading.Value * 12.0 : *reading.Value;
    // The feet of a number near the largest double have no inches.
    if (!std::isfinite(inches))
        return std::nullopt;
    return RoundToSteps(inches, Format.RoundTo);
}

std::optional<std::string> TextShowingLength(double Inches, const FieldFormat& Format) {
    if (!ShowsALength(Format) || Format.RoundTo < 1)
        return std::nullopt;
    if (ShowsFeetAndInches(Format) || ShowsInchesAndFraction(Format)) {
        // The entry text is the length itself (a third may differ from
        // Inches by the ulps of the arithmetic that made it); it must
        // still be one the reader takes under RoundTo.
        Result<std::string> text = WriteFeetInchEntryOf(Inches, Format.RoundTo, Format.ShowFeet);
        if (!text || !ReadBack(*text, Format))
            return std::nullopt;
        return *text;
    }
    const double held = RoundToSteps(Inches, Format.RoundTo);
    if (DisplayRefusal(held, Format.RoundTo))
        return std::nullopt;
    std::string text = RefreshedText(held, Format);
    const std::optional<double> read = ReadBack(text, Format);
    if (!read || *read != held)
        return std::nullopt;
    return text;
}

} // namespace lengthedit
