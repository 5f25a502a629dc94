/// @class TLorvanTableClipboard
/// TLorvanTableClipboard: Ctrl+C and Ctrl+V of a view whose cells include
/// lengths. Ctrl+C copies the selected cells the view shows, as text (the
/// written lengths for the cells of length delegates); Ctrl+V on a cell of
/// its delegate pastes written lengths: one into the current cell, or a grid
/// of them (cells parted by tabs, rows by line breaks) cell by cell rightwards
/// and downwards from the top-left cell of the selection. All or nothing: any
/// cell that is not there, hidden, read-only, of no length delegate, or that
/// does not take its text beeps and writes nothing, and the delegate's
/// Refused says which cell of the paste and why.
///
/// A TLorvanDelegate constructed with a view as parent makes one and owns it.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QAbstractItemView;
class TLorvanDelegate;

class LENGTHEDIT_EXPORT TLorvanTableClipboard : public QObject {
    Q_OBJECT

public:
    /// Filters the keys of `view` for as long as `cells`, its parent, lives;
    /// Ctrl+V serves the cells of `cells` only.
    TLorvanTableClipboard(QAbstractItemView* view, TLorvanDelegate* cells);

protected:
    /// Takes Ctrl+C and Ctrl+V of the view.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool ViewEvent(QEvent* event);
    /// The text of the selected cells, and a paste into the cells.
    ///@{
    void CopyCells() const;
    void PasteIntoCells() const;
    bool SelectionHasLengths() const;
    bool ServesCurrentCell() const;
    ///@}
    /// Where the paste of a grid begins.
    QModelIndex PasteAnchor(bool grid) const;
    /// The cell `rows` below and `columns` right of `anchor` as the view
    /// shows them; invalid when there is none.
    ///@{
    QModelIndex CellBeside(const QModelIndex& anchor, int rows, int columns) const;
    QPoint ShownPosition(const QModelIndex& index) const;
    ///@}

    QPointer<QAbstractItemView> FView;
    const TLorvanDelegate* FCells;
};
