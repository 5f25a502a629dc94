#include "lengthedit/lorvan_cell_editor.h"

#include "lengthedit/core/lorvan_error.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {

// The editor that is taking the focus back after a refused check: the one
// losing the focus to it meanwhile must not claim it in turn.
TLorvanCellEditor* gReclaimingFocus = nullptr;

} // namespace

TLorvanCellEditor::TLorvanCellEditor(QWidget* parent) : TMaskLorvan(parent) {
    // The cell gives the size; the field's own width would stick out.
    setFrame(false);
    // OnChange follows the user's edits only, never the field's own writes.
    connect(this, &TMaskLorvan::OnChange, this, [this] { typed_ = true; });
}

void TLorvanCellEditor::Open(double inches) {
    SetDecInch(inches);
    opened_ = DecInch();
    openedText_ = EditText();
    cellLength_ = opened_;
    typed_ = false;
    changed_ = false;
}

bool TLorvanCellEditor::Edited() const {
    return typed_ || EditText() != openedText_;
}

std::exception_ptr TLorvanCellEditor::TakeIn() {
    if (!Edited()) {
        changed_ = false;
        return nullptr;
    }
    try {
        CommitText();
        const bool changed = typed_ || DecInch() != opened_;
        if (changed)
            cellLength_ = check_ ? check_(DecInch()) : DecInch();
        changed_ = changed;
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

void TLorvanCellEditor::KillFocus(QFocusEvent* event) {
    if (dismissed_ || !Edited()) {
        InheritedKillFocus(event);
        return;
    }
    // The field's own refusals first, reported as the field reports them.
    TMaskLorvan::KillFocus(event);
    // Then the cell's: a length it does not take.
    TakeFocusBack(event);
}

void TLorvanCellEditor::TakeFocusBack(QFocusEvent* event) {
    const std::exception_ptr refusal = TakeIn();
    if (!refusal)
        return;
    // As the field does: only when the focus went to another control of this
    // window, so that one entry gives one box.
    const QWidget* next = QApplication::focusWidget();
    const bool withinWindow = event->reason() != Qt::ActiveWindowFocusReason &&
                              event->reason() != Qt::PopupFocusReason && next != nullptr &&
                              next != this && next->window() == window();
    if (withinWindow && gReclaimingFocus == nullptr && CanFocus() && !Destroying()) {
        gReclaimingFocus = this;
        SetFocus();
        gReclaimingFocus = nullptr;
        std::rethrow_exception(refusal);
    }
}

void TLorvanCellEditor::keyPressEvent(QKeyEvent* event) {
    TMaskLorvan::keyPressEvent(event);
    if (!event->isAccepted() && TakeIn())
        event->accept();
}
