#include "platform/mask/mask_engine.h"

#include "platform/mask/mask_error.h"
#include "platform/mask/mask_text.h"

#include <algorithm>
#include <utility>

namespace platform::mask {

bool MaskEngine::SetEditMask(std::string_view mask) {
    if (mask == maskText_)
        return false;
    std::optional<ParsedMask> parsed;
    if (!mask.empty())
        parsed = ParsedMask::Parse(mask);

    const std::string characters = InputCharacters(Mask(), shown_);
    std::string shown;
    if (parsed) {
        // Without a mask every character is one the user meant, "_" included.
        shown = LayOut(*parsed, characters, mask_ ? mask_->Blank() : ' ');
        maxLength_ = static_cast<int>(parsed->Length());
    } else {
        // Without a mask the field keeps what its text was.
        shown = Text();
    }
    maskText_ = std::string(mask);
    mask_ = std::move(parsed);
    undo_.clear();
    redo_.clear();
    return Replace(std::move(shown));
}

void MaskEngine::SetMaxLength(int length) {
    if (mask_)
        return;
    maxLength_ = length < 0 ? 0 : length;
}

std::string MaskEngine::Text() const {
    return mask_ ? ReadText(*mask_, shown_) : shown_;
}

bool MaskEngine::SetText(std::string_view text) {
    return Replace(mask_ ? PlaceText(*mask_, text) : std::string(text));
}

bool MaskEngine::SetEditText(std::string_view text) {
    if (mask_ && text.size() != mask_->Length())
        throw EMaskError("The text \"%s\" has %d characters, but the edit mask \"%s\" has %d",
                         {std::string(text), static_cast<long long>(text.size()), maskText_,
                          static_cast<long long>(mask_->Length())});
    return Replace(std::string(text));
}

bool MaskEngine::Replace(std::string shown) {
    move_.reset();
    if (shown == shown_)
        return false;
    shown_ = std::move(shown);
    undo_.clear();
    redo_.clear();
    return true;
}

Outcome MaskEngine::Type(Selection selection, std::string_view typed, Typing typing) {
    if (!mask_)
        return Apply(selection,
                     TypePlain(shown_, selection, typed, static_cast<std::size_t>(maxLength_)));
    std::optional<AutomaticMove> move = move_;
    const Outcome outcome =
        Apply(selection, TypeMasked(*mask_, shown_, selection, typed, typing, move));
    move_ = move;
    return outcome;
}

Outcome MaskEngine::EraseBackward(Selection selection) {
    return Apply(selection, mask_ ? EraseMasked(*mask_, shown_, selection, Erase::Backward)
                                  : ErasePlain(shown_, selection, Erase::Backward));
}

Outcome MaskEngine::EraseForward(Selection selection) {
    return Apply(selection, mask_ ? EraseMasked(*mask_, shown_, selection, Erase::Forward)
                                  : ErasePlain(shown_, selection, Erase::Forward));
}

Outcome MaskEngine::ShowEdited(Selection selection, std::string_view shown, std::size_t cursor) {
    if (!mask_ || shown.size() != mask_->Length())
        return {};
    return Apply(selection, {true, std::string(shown), std::min(cursor, shown.size())});
}

Outcome MaskEngine::Apply(Selection selection, Edit edit) {
    move_.reset();
    if (!edit.accepted)
        return {};
    const Selection after{edit.cursor, 0};
    if (edit.shown == shown_)
        return {true, false, after};
    undo_.push_back({shown_, edit.shown, selection, edit.cursor});
    redo_.clear();
    shown_ = std::move(edit.shown);
    return {true, true, after};
}

Outcome MaskEngine::Undo() {
    move_.reset();
    if (undo_.empty())
        return {};
    Step step = std::move(undo_.back());
    undo_.pop_back();
    shown_ = step.before;
    const Selection selection = step.selectionBefore;
    redo_.push_back(std::move(step));
    return {true, true, selection};
}

Outcome MaskEngine::Redo() {
    move_.reset();
    if (redo_.empty())
        return {};
    Step step = std::move(redo_.back());
    redo_.pop_back();
    shown_ = step.after;
    const Selection selection{step.cursorAfter, 0};
    undo_.push_back(std::move(step));
    return {true, true, selection};
}

} // namespace platform::mask
