/// @class TLorvanDelegate
/// TLorvanDelegate: lengths in Qt's item views. The model holds a length as a
/// number of inches in its edit role; the cell shows it as a written length
/// (5' 6 1/2", 66.5", 5.541667') and edits it in a TMaskLorvan. A cell lives
/// on the grid of 1/RoundTo inch: whatever goes in (the editor's entry, a
/// paste) is rounded to it as it is written, so what the cell shows, copies
/// and holds is one length.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include <QStyledItemDelegate>

#include <memory>
#include <optional>

class TLorvanCellEditor;
/// What the delegate holds, in lengthedit/lorvan_delegate_p.h (not installed).
class TLorvanDelegatePrivate;

class LENGTHEDIT_EXPORT TLorvanDelegate : public QStyledItemDelegate {
    Q_OBJECT
    /// The format and the bounds of the cells, as their readers and writers
    /// give and take them.
    ///@{
    Q_PROPERTY(int RoundTo READ RoundTo WRITE SetRoundTo)
    Q_PROPERTY(int Mode READ Mode WRITE SetMode)
    Q_PROPERTY(double Minimum READ Minimum WRITE SetMinimum)
    Q_PROPERTY(double Maximum READ Maximum WRITE SetMaximum)
    Q_PROPERTY(bool ShowFeet READ ShowFeet WRITE SetShowFeet)
    ///@}

public:
    /// With a view as parent, Ctrl+C on the view copies the selected cells
    /// that the view shows as text (the written lengths for the cells of
    /// length delegates) and Ctrl+V on a cell of this delegate pastes written
    /// lengths: one into the current cell, or a grid of them (cells parted by
    /// tabs, rows by line breaks) cell by cell rightwards and downwards from
    /// the top-left cell of the selection. All or nothing: any cell that is
    /// not there, hidden, read-only, of no length delegate, or that does not
    /// take its text beeps and writes nothing (Refused says why). The keys are handled by a
    /// TLorvanTableClipboard the delegate makes and owns.
    ///@{
    explicit TLorvanDelegate(QObject* parent = nullptr);
    ~TLorvanDelegate() override;
    ///@}

    /// Lengths are shown, edited and pasted to the nearest 1/RoundTo inch;
    /// 1 to 99, default 16.
    int RoundTo() const;
    /// The editor's mode, and the unit cells are written in: 0 feet and
    /// inches (default), 1 decimal inches, 2 decimal feet.
    int Mode() const;
    /// Off: the editor's feet-inch mode shows all of a length in inches and a
    /// fraction, and cells of that mode are written so (66 1/2"). On by
    /// default.
    bool ShowFeet() const;
    /// Writers: a value out of range is refused with ELorvanError and
    /// changes nothing.
    ///@{
    void SetRoundTo(int value);
    void SetMode(int value);
    ///@}
    /// The smallest and the largest length a cell takes, in inches, both
    /// included; as TMaskLorvan's, and given to every editor. Checked on the
    /// editor's entry and on a paste; a cell only looked at keeps whatever
    /// it holds.
    ///@{
    double Minimum() const;
    double Maximum() const;
    void SetMinimum(double value);
    void SetMaximum(double value);
    void SetShowFeet(bool value);
    ///@}

    /// The written length of a model value: nothing for a value that is no
    /// number, or a length the field cannot hold. Numbers of every integer
    /// and floating type are inches, and so is a text that is exactly a
    /// number ("66.5", "-3", with "." or the user's decimal separator, and
    /// nothing else: lengthedit::ReadPlainNumber). A bool, a character and
    /// any other text are no number: shown as they are, they open no editor
    /// and say why. An empty cell (no value) opens at 0 to be filled in.
    std::optional<QString> WrittenLength(const QVariant& value) const;
    /// The length a pasted text writes, as a cell holds it (rounded to
    /// 1/RoundTo inch, lengthedit::CellLength); nothing when it is no written
    /// length or one the field cannot hold.
    std::optional<double> ReadLength(const QString& text) const;

    /// Takes in the entry of an open editor of this delegate as Return would,
    /// for a program about to do what would close the editor (adding or
    /// removing rows, saving). True when no editor is open, or its entry reads
    /// and the cell takes it: then it is written (if changed) and the editor
    /// closes. False when it is refused: the message is shown once and the
    /// editor stays open with its text and the focus.
    bool TakeInOpenEditor();

    /// The cell's length as a written length.
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    /// As the style paints a cell; a written length that fits is drawn from
    /// text laid out once and kept, since a screen is painted again and again.
    ///@{
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    ///@}
    /// Writes the editor's length in inches to the edit role, if the user
    /// changed it; a refused entry writes nothing.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

signals:
    /// An entry of one of this delegate's editors was refused (on Return,
    /// Tab, leaving the editor or TakeInOpenEditor), with the text of the box
    /// that reports it; or a paste into its cells was refused, with why (the
    /// paste only beeps). Nothing was written.
    void Refused(const QString& message);

protected:
    /// Refuses a length this table does not take by throwing
    /// lengthedit::ELorvanError with the message to show; the default takes
    /// every length the field can hold. `inches` is on the grid, as the cell
    /// would hold it, and within Minimum and Maximum, which are checked
    /// first. Asked on every way a changed length goes into a cell:
    /// the editor's commit (refused as a refused entry is: the message once,
    /// the editor open with its text and the focus, nothing written) and a
    /// paste (a beep, nothing written). A cell only looked at is not asked.
    virtual void CheckLength(double inches, const QModelIndex& index) const;

    /// The text comes from the edit role, right-aligned like any number.
    ///@{
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;
    ///@}

private:
    /// Pastes ask every length delegate they write into for CheckLength.
    friend class TLorvanTableClipboard;

    bool EditorEvent(TLorvanCellEditor* editor, QEvent* event);
    bool ViewportEvent(QWidget* viewport, QEvent* event) const;
    /// The length the cell at `index` takes for a length the editor read, or
    /// ELorvanError.
    double TakenLength(double inches, const QModelIndex& index) const;
    /// Minimum and Maximum, then CheckLength, for a length on the grid.
    void CheckTaken(double inches, const QModelIndex& index) const;

    /// Behind a pointer, so that what the delegate holds may change without
    /// changing the size or the layout of this class.
    const std::unique_ptr<TLorvanDelegatePrivate> d;
};
