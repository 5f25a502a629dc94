// The state of a masked edit without its window: the mask, the shown
// characters, the length limit and the user's undo history. Every operation
// tells whether the shown characters changed, so that the caller can report
// each real change exactly once.
#pragma once

#include "platform/mask/mask_editing.h"
#include "platform/mask/mask_language.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::mask {

// The result of a user's edit: whether it was taken (a refused keystroke
// leaves even the cursor alone), whether the shown characters changed, and
// the selection to show afterwards (a cursor when its length is 0).
struct Outcome {
    bool accepted = false;
    bool changed = false;
    Selection selection;
};

class MaskEngine {
public:
    // The mask as written; empty when the field has none.
    const std::string& EditMask() const { return FMaskText; }
    // The same mask does nothing. Another one lays the characters in the
    // current input positions out anew and sets MaxLength to its length. An
    // unreadable mask throws EMaskError and changes nothing. Returns whether
    // the shown characters changed.
    bool SetEditMask(std::string_view mask);
    bool IsMasked() const { return FMask.has_value(); }
    const ParsedMask* Mask() const { return FMask ? &*FMask : nullptr; }

    // With a mask, its length; without, the limit on typing (0: none).
    int MaxLength() const { return FMaxLength; }
    // Ignored while a mask sets the length; negative means no limit.
    void SetMaxLength(int length);

    char BlankChar() const { return FMask ? FMask->Blank() : kDefaultBlank; }

    std::string Text() const;
    bool SetText(std::string_view text);
    const std::string& EditText() const { return FShown; }
    // The characters exactly as written; with a mask they must be as many as
    // its positions (EMaskError otherwise, nothing changed).
    bool SetEditText(std::string_view text);

    // The user's edits. Typing and pasting go through Type; Backspace,
    // Delete and cutting through Erase.
    Outcome Type(Selection selection, std::string_view typed, Typing typing = Typing::Keys);
    Outcome EraseBackward(Selection selection);
    Outcome EraseForward(Selection selection);
    // A user's edit that shows exactly `shown` (as many characters as the
    // mask has positions, or it is refused), for an edit worked out as a
    // whole, such as a pasted length; undone in one step.
    Outcome ShowEdited(Selection selection, std::string_view shown, std::size_t cursor);
    // The user put the cursor somewhere by keys or mouse: a separator typed
    // next is the user's own, not the end of a part the typing filled.
    void CursorMoved() { FMove.reset(); }
    bool CanUndo() const { return !FUndo.empty(); }
    bool CanRedo() const { return !FRedo.empty(); }
    Outcome Undo();
    Outcome Redo();

private:
    struct Step {
        std::string before;
        std::string after;
        Selection selectionBefore;
        std::size_t cursorAfter;
    };

    Outcome Apply(Selection selection, Edit edit);
    // A write by the program: replaces the characters and forgets the history.
    bool Replace(std::string shown);

    std::string FMaskText;
    std::optional<ParsedMask> FMask;
    std::string FShown;
    int FMaxLength = 0;
    std::vector<Step> FUndo;
    std::vector<Step> FRedo;
    // Left by typing that filled a part; every other edit, write or cursor
    // move forgets it.
    std::optional<AutomaticMove> FMove;
};

} // namespace platform::mask
