#include "lengthedit/lorvan_cell_editor.h"

#include <QKeyEvent>

TLorvanCellEditor::TLorvanCellEditor(QWidget* parent) : TMaskLorvan(parent) {
    // The cell gives the size; the field's own width would stick out.
    setFrame(false);
    // OnChange follows the user's edits only, never the field's own writes.
    connect(this, &TMaskLorvan::OnChange, this, [this] { typed_ = true; });
}

void TLorvanCellEditor::Open(double inches) {
    SetDecInch(inches);
    typed_ = false;
}

std::exception_ptr TLorvanCellEditor::TakeIn() {
    try {
        CommitText();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

void TLorvanCellEditor::KillFocus(QFocusEvent* event) {
    if (dismissed_) {
        InheritedKillFocus(event);
        return;
    }
    TMaskLorvan::KillFocus(event);
}

void TLorvanCellEditor::keyPressEvent(QKeyEvent* event) {
    TMaskLorvan::keyPressEvent(event);
    if (!event->isAccepted() && TakeIn())
        event->accept();
}
