#include "lengthedit/field/paste_reading.h"

#include "lengthedit/core/rounding.h"
#include "lengthedit/field/field_display.h"
#include "lengthedit/written/length_notation.h"
#include "platform/mask/mask_text.h"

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

// The text in Latin-1, the field's own characters, when every character of
// the UTF-8 text is one; nothing otherwise.
std::optional<std::string> Latin1Of(std::string_view utf8) {
    std::string latin1;
    latin1.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) {
            latin1 += static_cast<char>(byte);
            continue;
        }
        // Two bytes, 0xC2 or 0xC3 first: U+0080 to U+00FF.
        if ((byte != 0xC2 && byte != 0xC3) || at + 1 == utf8.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[++at]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        latin1 += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
    }
    return latin1;
}

} // namespace

std::optional<double> PastedLength(std::string_view utf8Text, const FieldFormat& format) {
    const BareNumbers bare = ShowsDecimalFeet(format)     ? BareNumbers::Feet
                             : ShowsDecimalInches(format) ? BareNumbers::Inches
                                                          : BareNumbers::Refused;
    return ReadLengthNotation(utf8Text, format.DecimalSeparator, bare);
}

std::optional<std::string> PastedShownText(std::string_view utf8Text, const ParsedMask& mask,
                                           const FieldFormat& format) {
    if (!ShowsALength(format))
        return std::nullopt;
    std::optional<std::string> shown;
    // A display text holds the separator as the mask does, in Latin-1.
    const std::optional<std::string> latin1 = Latin1Of(utf8Text);
    if (const std::optional<double> inches = PastedLength(utf8Text, format)) {
        // A metric length is hardly ever a fraction the template shows: it is
        // rounded to the field's grid, as the decimal modes round any length.
        const bool template_shown = ShowsFeetAndInches(format) || ShowsInchesAndFraction(format);
        const double length = template_shown && WritesAMetricLength(utf8Text)
                                  ? RoundToSteps(*inches, format.RoundTo)
                                  : *inches;
        shown = TextShowingLength(length, format);
    } else if (latin1 && LaidOutLike(mask, *latin1) && OnlyDigitsSignsAndBlanks(mask, *latin1)) {
        if (const std::optional<double> read = ReadBack(AsText(mask, *latin1), format))
            shown = TextShowingLength(*read, format);
        else
            shown = PositionByPosition(mask, *latin1);
    }
    // What the field shows must fit the mask it has (a field's own mask may
    // differ from the mode's).
    if (shown && !LaidOutLike(mask, *shown))
        return std::nullopt;
    return shown;
}

} // namespace lengthedit
