#include "lengthedit/core/paste_reading.h"

#include "lengthedit/core/field_display.h"
#include "lengthedit/core/length_notation.h"
#include "platform/mask/mask_text.h"
#include "platform/regional_settings.h"

namespace lengthedit {
namespace {

using platform::mask::IsEmptyCharacter;
using platform::mask::ParsedMask;

// A text of the field's length with the mask's literals where they belong.
bool LaidOutLike(const ParsedMask& mask, std::string_view text) {
    if (text.size() != mask.Length())
        return false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (mask.IsLiteral(at) && text[at] != mask.LiteralAt(at))
            return false;
    }
    return true;
}

// Digits, signs and blanks only in the input positions: a letter or a point
// in a field would read as 0 and change what the text says.
bool OnlyDigitsSignsAndBlanks(const ParsedMask& mask, std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (!mask.IsLiteral(at) && !IsEmptyCharacter(c, mask.Blank()) && c != '-' && c != '+' &&
            (c < '0' || c > '9'))
            return false;
    }
    return true;
}

// The characters of `text` in their positions, or nothing when one of them
// is not what its position takes.
std::optional<std::string> PositionByPosition(const ParsedMask& mask, std::string_view text) {
    std::string shown(text);
    for (std::size_t at = 0; at < shown.size(); ++at) {
        if (mask.IsLiteral(at))
            continue;
        if (IsEmptyCharacter(shown[at], mask.Blank()))
            shown[at] = mask.Blank();
        else if (!mask.Accepts(at, shown[at]))
            return std::nullopt;
    }
    return shown;
}

// A display text reads back with its empty positions as spaces.
std::string AsText(const ParsedMask& mask, std::string_view shown) {
    return platform::mask::ReadText(mask, shown);
}

} // namespace

std::optional<std::string> PastedShownText(std::string_view Utf8Text, const ParsedMask& Mask,
                                           const FieldFormat& Format) {
    if (!ShowsALength(Format))
        return std::nullopt;
    const BareNumbers bare = ShowsDecimalFeet(Format)     ? BareNumbers::Feet
                             : ShowsDecimalInches(Format) ? BareNumbers::Inches
                                                          : BareNumbers::Refused;
    std::optional<std::string> shown;
    if (const std::optional<double> inches =
            ReadLengthNotation(Utf8Text, platform::DecimalSeparator(), bare)) {
        shown = TextShowingLength(*inches, Format);
    } else if (LaidOutLike(Mask, Utf8Text) && OnlyDigitsSignsAndBlanks(Mask, Utf8Text)) {
        if (const std::optional<double> read = ReadBack(AsText(Mask, Utf8Text), Format))
            shown = TextShowingLength(*read, Format);
        else
            shown = PositionByPosition(Mask, Utf8Text);
    }
    // What the field shows must fit the mask it has (a field's own mask may
    // differ from the mode's).
    if (shown && !LaidOutLike(Mask, *shown))
        return std::nullopt;
    return shown;
}

} // namespace lengthedit
