/*
 * Converts between a mask's shown characters and the field's text. Shown characters have one
 * character per position, with literals in place and empty positions blank. ReadText turns shown
 * characters into text. PlaceText goes the other way, either by matching the literals
 * (PlaceWithLiterals) or by filling the input positions in order (LayOut). InputCharacters and
 * LayOut together carry typed characters over from one mask to another. Every shown string built
 * here has exactly the mask's length.
 */
#include "platform/mask/mask_text.h"

namespace platform::mask {

namespace {

// Every space in an input position becomes the blank character.
void BlankSpaces(const ParsedMask& mask, std::string& shown) {
    for (std::size_t at = 0; at < mask.Length(); ++at) {
        // `shown` must hold at least the mask's length; PlaceWithLiterals resizes before calling.
        // A space in a literal position stays a space.
        if (!mask.IsLiteral(at) && shown[at] == ' ')
            shown[at] = mask.Blank();
    }
}

std::string PlaceWithLiterals(const ParsedMask& mask, std::string_view text) {
    std::string result(text);
    // Everything before `fieldStart` already stands where the mask wants it.
    std::size_t fieldStart = 0;
    for (std::size_t at = 0; at < mask.Length(); ++at) {
        if (!mask.IsLiteral(at))
            continue;
        // Each literal is searched for from the end of the previous field. For example, with mask
        // "99-99" and text "1-234", '-' is found at 1, so have 1 and want 2. One blank is inserted
        // to give "1_-234", and the resize below cuts that to "1_-23".
        std::size_t found = result.find(mask.LiteralAt(at), fieldStart);
        // A literal missing from the text is appended, so everything after the previous field
        // becomes this field and is padded or cut.
        if (found == std::string::npos) {
            result.push_back(mask.LiteralAt(at));
            found = result.size() - 1;
        }
        const std::size_t have = found - fieldStart;
        const std::size_t want = at - fieldStart;
        if (have < want)
            result.insert(found, want - have, mask.Blank());
        else if (have > want)
            result.erase(fieldStart + want, have - want);
        fieldStart = at + 1;
    }
    // Characters after the last literal are cut or padded to the mask's length.
    result.resize(mask.Length(), mask.Blank());
    BlankSpaces(mask, result);
    return result;
}

} // namespace

std::string BlankTemplate(const ParsedMask& mask) {
    // With no characters, every input position gets the blank.
    return LayOut(mask, {}, mask.Blank());
}

std::string ReadText(const ParsedMask& mask, std::string_view shown) {
    std::string text;
    text.reserve(mask.Length());
    for (std::size_t at = 0; at < mask.Length(); ++at) {
        if (mask.IsLiteral(at)) {
            if (mask.LiteralsInText())
                text += mask.LiteralAt(at);
            continue;
        }
        // Positions beyond the end of `shown` read as empty.
        const char c = at < shown.size() ? shown[at] : ' ';
        // Both the blank and a space read as a space, so the text never carries the blank in an
        // input position.
        text += IsEmptyCharacter(c, mask.Blank()) ? ' ' : c;
    }
    return text;
}

std::string PlaceText(const ParsedMask& mask, std::string_view text) {
    if (mask.LiteralsInText())
        return PlaceWithLiterals(mask, text);
    // Without literals, the text holds only the input characters. Passing ' ' as the old blank
    // makes spaces become the mask's blank.
    return LayOut(mask, text, ' ');
}

std::string InputCharacters(const ParsedMask* mask, std::string_view shown) {
    // Without a mask, every shown character counts as input.
    if (mask == nullptr)
        return std::string(shown);
    std::string characters;
    // Stops at the shorter of the mask and `shown`.
    for (std::size_t at = 0; at < mask->Length() && at < shown.size(); ++at) {
        if (!mask->IsLiteral(at))
            characters += shown[at];
    }
    return characters;
}

std::string LayOut(const ParsedMask& mask, std::string_view characters, char oldBlank) {
    std::string shown;
    shown.reserve(mask.Length());
    std::size_t next = 0;
    for (std::size_t at = 0; at < mask.Length(); ++at) {
        if (mask.IsLiteral(at)) {
            shown += mask.LiteralAt(at);
        } else if (next < characters.size()) {
            const char c = characters[next++];
            // `oldBlank` lets the blanks of a previous mask be recognised. For example, "1*" shown
            // under a mask whose blank is '*' becomes "1_" under one whose blank is '_'.
            shown += IsEmptyCharacter(c, oldBlank) ? mask.Blank() : c;
        } else {
            shown += mask.Blank();
        }
    }
    return shown;
}

} // namespace platform::mask
