/*
 * Holds a field's state and routes each user action to the editing functions. Results are
 * committed through Apply, which records undo steps; program writes go through Replace, which
 * drops the history. FMove carries an automatic move between Type calls: Apply, Replace and a
 * non-empty Undo or Redo clear it, and Type sets it again after Apply.
 */
#include "platform/mask/mask_engine.h"

#include "platform/exceptions.h"
#include "platform/mask/mask_text.h"

#include <algorithm>
#include <utility>

namespace platform::mask {

bool MaskEngine::SetEditMask(std::string_view mask) {
    if (mask == FMaskText)
        return false;
    // Parsing comes before any member changes, so a throw leaves the field as it was.
    std::optional<ParsedMask> parsed;
    if (!mask.empty())
        parsed = ParsedMask::Parse(mask);

    // These characters are read under the old mask, which Mask() still returns until FMask is
    // assigned below.
    const std::string characters = InputCharacters(Mask(), FShown);
    std::string shown;
    if (parsed) {
        // Without a mask every character is one the user meant, "_" included.
        shown = LayOut(*parsed, characters, FMask ? FMask->Blank() : ' ');
        // Removing the mask later leaves this length in place as the typing limit.
        FMaxLength = static_cast<int>(parsed->Length());
    } else {
        // Without a mask the field keeps what its text was.
        shown = Text();
    }
    FMaskText = std::string(mask);
    FMask = std::move(parsed);
    // The history is cleared here because Replace clears it only when the shown characters differ.
    // A new mask that shows the same characters still loses it.
    FUndo.clear();
    FRedo.clear();
    return Replace(std::move(shown));
}

void MaskEngine::SetMaxLength(int length) {
    if (FMask)
        return;
    FMaxLength = length < 0 ? 0 : length;
}

std::string MaskEngine::Text() const {
    return FMask ? ReadText(*FMask, FShown) : FShown;
}

bool MaskEngine::SetText(std::string_view text) {
    return Replace(FMask ? PlaceText(*FMask, text) : std::string(text));
}

bool MaskEngine::SetEditText(std::string_view text) {
    if (FMask && text.size() != FMask->Length())
        throw EMaskError("The text \"%s\" has %d characters, but the edit mask \"%s\" has %d",
                         {std::string(text), static_cast<long long>(text.size()), FMaskText,
                          static_cast<long long>(FMask->Length())});
    return Replace(std::string(text));
}

bool MaskEngine::Replace(std::string shown) {
    FMove.reset();
    // Equal characters report no change and keep the history, though the move is already gone.
    if (shown == FShown)
        return false;
    FShown = std::move(shown);
    FUndo.clear();
    FRedo.clear();
    return true;
}

Outcome MaskEngine::Type(Selection selection, std::string_view typed, Typing typing) {
    if (!FMask)
        return Apply(selection,
                     TypePlain(FShown, selection, typed, static_cast<std::size_t>(FMaxLength)));
    // TypeMasked updates this local copy, which is stored after Apply because Apply clears FMove.
    std::optional<AutomaticMove> move = FMove;
    const Outcome outcome =
        Apply(selection, TypeMasked(*FMask, FShown, selection, typed, typing, move));
    FMove = move;
    return outcome;
}

Outcome MaskEngine::EraseBackward(Selection selection) {
    return Apply(selection, FMask ? EraseMasked(*FMask, FShown, selection, Erase::Backward)
                                  : ErasePlain(FShown, selection, Erase::Backward));
}

Outcome MaskEngine::EraseForward(Selection selection) {
    return Apply(selection, FMask ? EraseMasked(*FMask, FShown, selection, Erase::Forward)
                                  : ErasePlain(FShown, selection, Erase::Forward));
}

Outcome MaskEngine::ShowEdited(Selection selection, std::string_view shown, std::size_t cursor) {
    if (!FMask || shown.size() != FMask->Length())
        return {};
    return Apply(selection, {true, std::string(shown), std::min(cursor, shown.size())});
}

Outcome MaskEngine::Apply(Selection selection, Edit edit) {
    FMove.reset();
    if (!edit.accepted)
        return {};
    const Selection after{edit.cursor, 0};
    // An edit that is accepted without a change pushes no undo step and keeps the redo list.
    if (edit.shown == FShown)
        return {true, false, after};
    // Undo restores the selection from before the edit; Redo restores a cursor where the edit left
    // it.
    FUndo.push_back({FShown, edit.shown, selection, edit.cursor});
    FRedo.clear();
    FShown = std::move(edit.shown);
    return {true, true, after};
}

Outcome MaskEngine::Undo() {
    // With nothing to undo, a pending move stays, as after a refused key.
    if (FUndo.empty())
        return {};
    FMove.reset();
    Step step = std::move(FUndo.back());
    FUndo.pop_back();
    FShown = step.before;
    const Selection selection = step.selectionBefore;
    // The step moves to the redo list whole, so Redo can reapply its after text.
    FRedo.push_back(std::move(step));
    return {true, true, selection};
}

Outcome MaskEngine::Redo() {
    // With nothing to redo, a pending move stays, as after a refused key.
    if (FRedo.empty())
        return {};
    FMove.reset();
    Step step = std::move(FRedo.back());
    FRedo.pop_back();
    FShown = step.after;
    const Selection selection{step.cursorAfter, 0};
    FUndo.push_back(std::move(step));
    return {true, true, selection};
}

} // namespace platform::mask
