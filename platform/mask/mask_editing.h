// The edits a user makes to the shown characters of a field, with a mask
// (overwriting input positions; literals never move) or without one (plain
// insertion, up to a maximum length).
#pragma once

#include "platform/mask/mask_language.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::mask {

// The selected characters, or the cursor when `length` is 0.
struct Selection {
    std::size_t start = 0;
    std::size_t length = 0;
};

// Typing that fills the last input position of a part moves the cursor on
// by itself, past the literals that follow, onto the next part. A separator
// the user types next belongs to that move and is absorbed, so that "0 11 1/4"
// typed in turn lands as it reads.
struct AutomaticMove {
    std::size_t runStart = 0; // the first literal moved past
    std::size_t next = 0;     // the literal a typed character still matches
    std::size_t cursor = 0;   // where the move left the cursor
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
// Typed keys (not a pasted text) that fill a part make an automatic move;
// right after one, at its cursor, the literals moved past are matched in turn
// and, before any is, a space, "-" or "/" is taken too: each is accepted and
// changes nothing. `move` holds the move the previous edit left and receives
// the one this edit leaves (kept as it was when the edit is refused).
Edit TypeMasked(const ParsedMask& mask, std::string_view shown, Selection selection,
                std::string_view typed, Typing typing, std::optional<AutomaticMove>& move);
// The same, for an edit with no move before it.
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
