#include "lengthedit/lorvan_cell_editor.h"

#include "lengthedit/core/lorvan_error.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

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
    if (const std::exception_ptr refusal = TakeIn())
        ReclaimFocus(event, refusal);
}

void TLorvanCellEditor::keyPressEvent(QKeyEvent* event) {
    TMaskLorvan::keyPressEvent(event);
    if (!event->isAccepted() && TakeIn())
        event->accept();
}
