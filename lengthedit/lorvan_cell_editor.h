// The editor that TLorvanDelegate opens in a table cell: a length field that
// tells whether its entry reads, whether the user changed it, and that can be
// closed without its entry and without a word.
#pragma once

#include "lengthedit/mask_lorvan.h"

#include <exception>

class TLorvanCellEditor : public TMaskLorvan {
public:
    explicit TLorvanCellEditor(QWidget* parent);

    // Shows the length of the cell; nothing typed yet. Throws ELorvanError,
    // changing nothing, for a length the field cannot hold.
    void Open(double inches);
    // Takes in the text as leaving the field would; the refusal when it does
    // not read (the length then keeps its last valid value), else nothing.
    std::exception_ptr TakeIn();
    // The user changed the length since Open (typing, deleting, pasting or a
    // step with Up or Down, each raising OnChange).
    bool Typed() const { return typed_; }
    // The cell closes without this entry: losing the focus no longer takes
    // the text in, reports a refusal or takes the focus back.
    void Dismiss() { dismissed_ = true; }

protected:
    void KillFocus(QFocusEvent* event) override;
    // A key the field has no use for goes on to the view, which would move
    // to another cell and close this one; not while the entry is refused.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool typed_ = false;
    bool dismissed_ = false;
};
