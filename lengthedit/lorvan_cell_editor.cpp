#include "lengthedit/lorvan_cell_editor.h"

#include "lengthedit/core/lorvan_error.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

TLorvanCellEditor::TLorvanCellEditor(QWidget* parent) : TMaskLorvan(parent) {
    // The cell gives the size; the field's own width would stick out.
    setFrame(false);
    // OnChange follows the user's edits only, never the field's own writes.
    connect(this, &TMaskLorvan::OnChange, this, [this] { FTyped = true; });
}

void TLorvanCellEditor::Open(double inches) {
    ShowDecInch(inches);
    FOpened = DecInch();
    FOpenedText = EditText();
    FCellLength = FOpened;
    FTyped = false;
    FChanged = false;
}

bool TLorvanCellEditor::Edited() const {
    return FTyped || EditText() != FOpenedText || TypedEntryOpen();
}

std::exception_ptr TLorvanCellEditor::TakeIn() {
    if (!Edited()) {
        FChanged = false;
        return nullptr;
    }
    try {
        CommitText();
        const bool changed = FTyped || DecInch() != FOpened;
        if (changed)
            FCellLength = FCheck ? FCheck(DecInch()) : DecInch();
        FChanged = changed;
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

void TLorvanCellEditor::KillFocus(QFocusEvent* event) {
    if (FDismissed || !Edited() || CalculatorTakesFocus()) {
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

std::optional<std::string> TLorvanCellEditor::CalculatorRefusal(double inches) const {
    if (!FCheck)
        return std::nullopt;
    try {
        FCheck(inches);
    } catch (const lengthedit::ELorvanError& refusal) {
        return refusal.Message();
    }
    return std::nullopt;
}

void TLorvanCellEditor::CalculatorTookIn() {
    QKeyEvent commit(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &commit);
}
