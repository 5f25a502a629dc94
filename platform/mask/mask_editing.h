// The edits a user makes to the shown characters of a field, with a mask
// (overwriting input positions; literals never move) or without one (plain
// insertion, up to a maximum length).
#pragma once

#include "platform/mask/mask_language.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::mask {

// The selected characters, or the cursor when `length` is 0.
struct Selection {
    std::size_t start = 0;
    std::size_t length = 0;
};

struct Edit {
    bool accepted = false; // false: refused; nothing changes, not even the cursor
    std::string shown;     // the characters after the edit
    std::size_t cursor = 0;
};

enum class Erase { Backward, Forward };

// Whether characters come from keys or from a pasted text, which differ in
// what a space means where the position takes none.
enum class Typing { Keys, Pasted };

// Typing (or pasting) `typed` over `selection`. A selection is blanked first.
// Each character goes into the next input position that accepts it; one equal
// to the literal at hand or to a literal ahead moves on past that literal; a
// space where the position takes none moves on to the next field (past the
// next literals) when typed, and empties the position when pasted, so that a
// pasted display text lands position by position; the blank character
// empties the position; any other is dropped. The edit is refused when every
// character is dropped.
Edit TypeMasked(const ParsedMask& mask, std::string_view shown, Selection selection,
                std::string_view typed, Typing typing = Typing::Keys);

// Backspace (Backward) or Delete (Forward): blanks the input positions of a
// selection, or else the input position before or after the cursor.
Edit EraseMasked(const ParsedMask& mask, std::string_view shown, Selection selection, Erase erase);

// Without a mask: `typed` replaces the selection, as far as `maxLength`
// (0: no limit) leaves room.
Edit TypePlain(std::string_view shown, Selection selection, std::string_view typed,
               std::size_t maxLength);
Edit ErasePlain(std::string_view shown, Selection selection, Erase erase);

} // namespace platform::mask
