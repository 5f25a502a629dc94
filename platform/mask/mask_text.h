// How a mask lays characters out: the empty field, the text read from and
// written to it, and the layout of the characters when the mask changes.
#pragma once

#include "platform/mask/mask_language.h"

#include <string>
#include <string_view>

namespace platform::mask {

// An empty position holds the blank character or a space.
inline bool IsEmptyCharacter(char c, char blank) {
    return c == ' ' || c == blank;
}

// The characters of an empty field: literals in place, blanks elsewhere.
std::string BlankTemplate(const ParsedMask& mask);

// The text of the shown characters: every literal of the mask in its place
// (when literals belong to the text), every empty position a space.
std::string ReadText(const ParsedMask& mask, std::string_view shown);

// The shown characters for a text assigned to the field. With literals in the
// text, each literal is looked for in order and the fields between them are
// padded or cut to the mask's fields; without, the characters fill the input
// positions in order.
std::string PlaceText(const ParsedMask& mask, std::string_view text);

// The characters in the input positions of `shown`, in order (all of them
// when there is no mask).
std::string InputCharacters(const ParsedMask* mask, std::string_view shown);

// `characters` placed in order into the input positions of `mask`; empty ones
// (a space or `oldBlank`) and missing ones become the mask's blank.
std::string LayOut(const ParsedMask& mask, std::string_view characters, char oldBlank);

} // namespace platform::mask
