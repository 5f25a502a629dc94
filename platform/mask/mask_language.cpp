/*
 * Parses a mask into positions and tests characters against them. Before the first ";", "9" is a
 * digit, "#" a digit or sign, a backslash makes the next character a literal, and anything else is
 * a literal. An optional "1" or "0" field follows, then an optional blank character.
 */
#include "platform/mask/mask_language.h"

#include "platform/exceptions.h"

#include <algorithm>

namespace platform::mask {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The characters that mean something before the first ";".
bool IsElement(char c) {
    return c == '#' || c == '9' || c == '\\' || c == ';';
}

} // namespace

// "#" gives a backslash followed by "#", which Parse reads back as a literal "#"; "a" stays "a".
std::string LiteralMaskText(char c) {
    return IsElement(c) ? std::string{'\\', c} : std::string(1, c);
}

bool ParsedMask::Accepts(std::size_t at, char c) const {
    switch (FPositions[at].slot) {
    case Slot::Digit:
        return IsDigit(c);
    case Slot::DigitOrSign:
        // A "#" position takes a space, so a space can be typed there.
        return IsDigit(c) || c == ' ' || c == '+' || c == '-';
    case Slot::Literal:
        break;
    }
    return false;
}

std::optional<std::size_t> ParsedMask::NextEditable(std::size_t from) const {
    for (std::size_t at = from; at < FPositions.size(); ++at) {
        if (!IsLiteral(at))
            return at;
    }
    return std::nullopt;
}

std::optional<std::size_t> ParsedMask::PreviousEditable(std::size_t before) const {
    // The search starts just before `before`, clamped to the length. In "99-99", before 3 skips
    // the "-" at 2 and returns 1.
    for (std::size_t at = std::min(before, FPositions.size()); at > 0; --at) {
        if (!IsLiteral(at - 1))
            return at - 1;
    }
    return std::nullopt;
}

ParsedMask ParsedMask::Parse(std::string_view mask) {
    ParsedMask parsed;
    std::size_t at = 0;
    for (; at < mask.size() && mask[at] != ';'; ++at) {
        const char c = mask[at];
        if (c == '\\') {
            if (at + 1 == mask.size())
                throw EMaskError("The edit mask \"%s\" ends in \"\\\" with no character after it",
                                 {std::string(mask)});
            // The escaped character is consumed here, so an escaped ";" does not end the
            // positions.
            parsed.FPositions.push_back({Slot::Literal, mask[++at]});
        } else if (c == '#') {
            parsed.FPositions.push_back({Slot::DigitOrSign, c});
        } else if (c == '9') {
            parsed.FPositions.push_back({Slot::Digit, c});
        } else {
            parsed.FPositions.push_back({Slot::Literal, c});
        }
    }
    // An empty mask, or one that starts with ";", has no positions.
    if (parsed.FPositions.empty())
        throw EMaskError("The edit mask \"%s\" has no positions before its first \";\"",
                         {std::string(mask)});

    if (at < mask.size()) {
        const std::string_view fields = mask.substr(at + 1);
        const std::size_t separator = fields.find(';');
        const std::string_view literals = fields.substr(0, separator);
        // Only exactly "1" or "0" is read; an empty field, as in "99;;_" or "99;", throws.
        if (literals == "1")
            parsed.FLiteralsInText = true;
        else if (literals == "0")
            parsed.FLiteralsInText = false;
        else
            throw EMaskError("The edit mask \"%s\" has \"%s\" where \"1\" or \"0\" must say "
                             "whether its literals belong to the text",
                             {std::string(mask), std::string(literals)});
        if (separator != std::string_view::npos) {
            // Everything after the second ";" is the blank, so "99;1;_;" has two characters there
            // and throws.
            const std::string_view blank = fields.substr(separator + 1);
            if (blank.size() != 1)
                throw EMaskError("The edit mask \"%s\" must end in exactly one character to "
                                 "show in empty positions",
                                 {std::string(mask)});
            parsed.FBlank = blank[0];
        }
    }

    // A blank that could also be typed would make typed characters read back
    // as empty positions.
    if (parsed.FBlank != ' ') {
        for (std::size_t position = 0; position < parsed.Length(); ++position) {
            // A blank of "5" fails on any "9" position, while "+" fails only if the mask has a
            // "#".
            if (parsed.Accepts(position, parsed.FBlank))
                throw EMaskError("The edit mask \"%s\" shows empty positions as \"%s\", which "
                                 "can also be typed into it",
                                 {std::string(mask), std::string(1, parsed.FBlank)});
        }
    }
    return parsed;
}

} // namespace platform::mask
