/// @class TLorvanCellEditor
/// The editor that TLorvanDelegate opens in a table cell: a length field that
/// tells whether its entry reads and whether the user changed it, checks a
/// changed length against what the cell takes, and can be closed without its
/// entry and without a word.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "lengthedit/mask_lorvan.h"

#include <exception>
#include <functional>

class LENGTHEDIT_EXPORT TLorvanCellEditor : public TMaskLorvan {
public:
    /// Gives the length the cell takes for a length the field reads, or throws
    /// ELorvanError with the message of its refusal.
    using CellCheck = std::function<double(double inches)>;

    /// An editor in `parent`, the view's viewport.
    explicit TLorvanCellEditor(QWidget* parent);

    /// Shows the length of the cell; nothing changed yet. Throws ELorvanError,
    /// changing nothing, for a length the field cannot hold. A length outside
    /// Minimum and Maximum opens as well: an entry is refused only once the
    /// user changed it.
    void Open(double inches);
    /// Sets the check of what the cell takes.
    void SetCellCheck(CellCheck check) { FCheck = std::move(check); }
    /// Takes in the text as leaving the field would and, when the user changed
    /// the length, passes it through the cell's check: the refusal, else
    /// nothing. A display left as it was opened is no entry and never refused.
    std::exception_ptr TakeIn();
    /// The user changed the length since Open (typing, deleting, pasting or a
    /// step with Up or Down, each raising OnChange, or an entry that reads as
    /// another length), as of the last TakeIn.
    bool Changed() const { return FChanged; }
    /// The text is not the one Open showed, or the user typed since.
    bool Edited() const;
    /// The length the cell takes, as of the last TakeIn that passed.
    double CellLength() const { return FCellLength; }
    /// The cell closes without this entry: losing the focus no longer takes
    /// the text in, reports a refusal or takes the focus back.
    void Dismiss() { FDismissed = true; }

protected:
    /// Leaving the field refuses what TakeIn refuses, as the field does: the
    /// focus comes back and the refusal is shown.
    void KillFocus(QFocusEvent* event) override;
    /// A key the field has no use for goes on to the view, which would move
    /// to another cell and close this one; not while the entry is refused.
    void keyPressEvent(QKeyEvent* event) override;
    /// The calculator's result is checked as the cell checks an entry, and
    /// once taken in it goes on into the cell, as Return in the field would.
    ///@{
    std::optional<std::string> CalculatorRefusal(double inches) const override;
    void CalculatorTookIn() override;
    ///@}

private:
    void TakeFocusBack(QFocusEvent* event);

    CellCheck FCheck;
    double FOpened = 0.0;
    QString FOpenedText;
    double FCellLength = 0.0;
    bool FTyped = false;
    bool FChanged = false;
    bool FDismissed = false;
};
