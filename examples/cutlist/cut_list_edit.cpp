// The form's Edit menu and the table's context menu: cut, copy, paste,
// delete and select all, and the paste of whole rows of pieces.
#include "cut_list_form.h"

#include "listed_piece.h"
#include "piece_rows.h"

#include "lengthedit/lorvan_delegate.h"
#include "lengthedit/table/cell_grid_text.h"
#include "platform/regional_settings.h"
#include "platform/widgets/beep.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <algorithm>

namespace {

std::string ClipboardText() {
    const QByteArray utf8 = QGuiApplication::clipboard()->text().toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// The keys of a standard action, sent to the table as if typed there.
void SendKeys(QWidget* target, QKeySequence::StandardKey standard) {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (keys.isEmpty())
        return;
    const QKeyCombination combination = keys.front()[0];
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    QCoreApplication::sendEvent(target, &press);
}

} // namespace

void TfrmCutList::CreateEditActions() {
    auto action = [this](const QString& text, QKeySequence::StandardKey keys, const QString& tip,
                         void (TfrmCutList::*work)()) {
        auto* made = new QAction(text, this);
        made->setShortcut(keys);
        made->setToolTip(tip);
        connect(made, &QAction::triggered, this, work);
        return made;
    };
    actCut = action(tr("Cu&t"), QKeySequence::Cut,
                    tr("Copy the selected cells and empty their sizes and quantities (Ctrl+X)"),
                    &TfrmCutList::CutCells);
    actCopy = action(tr("&Copy"), QKeySequence::Copy, tr("Copy the selected cells (Ctrl+C)"),
                     &TfrmCutList::CopyCells);
    actPaste = action(tr("&Paste"), QKeySequence::Paste,
                      tr("Paste lengths into the cells, or rows of pieces on a name (Ctrl+V)"),
                      &TfrmCutList::PasteHere);
    actSelectAll = new QAction(tr("Select &All"), this);
    actSelectAll->setShortcut(QKeySequence::SelectAll);
    actSelectAll->setToolTip(tr("Select every cell (Ctrl+A)"));
    connect(actSelectAll, &QAction::triggered, this, [this] { gridPieces->selectAll(); });

    mnuContext = new QMenu(this);
    mnuContext->addAction(actCut);
    mnuContext->addAction(actCopy);
    mnuContext->addAction(actPaste);
    mnuContext->addAction(actClearCells);
    mnuContext->addSeparator();
    mnuContext->addAction(actSelectAll);
    mnuContext->addSeparator();
    mnuContext->addAction(actAddPiece);
    mnuContext->addAction(actRemovePiece);
    gridPieces->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gridPieces, &QWidget::customContextMenuRequested, this, &TfrmCutList::ShowContextMenu);
}

void TfrmCutList::ShowContextMenu(const QPoint& position) {
    // The position is the viewport's, as for every scroll area.
    mnuContext->popup(gridPieces->viewport()->mapToGlobal(position));
}

TfrmCutList::PasteKind TfrmCutList::PasteKindHere() const {
    const QModelIndex current = gridPieces->currentIndex();
    if (!current.isValid())
        return PasteKind::Rows;
    const std::vector<std::vector<std::string>> grid = lengthedit::SplitCellGrid(ClipboardText());
    if (current.column() == kName)
        return grid.size() == 1 && grid.front().size() == 1 ? PasteKind::Name : PasteKind::Rows;
    // Rows of four cells go nowhere among the sizes and quantities (a grid
    // of lengths from a width has three columns at most).
    const bool rows = std::all_of(grid.begin(), grid.end(), [](const auto& row) {
        return row.size() == TPieceModel::kColumns;
    });
    if (!rows)
        return PasteKind::Cells;
    const int row = SourceIndex(current).row();
    const bool empty = !FPieces.index(row, kWidth).data(Qt::EditRole).isValid() &&
                       !FPieces.index(row, kLength).data(Qt::EditRole).isValid();
    return empty ? PasteKind::Rows : PasteKind::RowsMisplaced;
}

void TfrmCutList::PasteHere() {
    if (!TakeInEditors())
        return;
    switch (PasteKindHere()) {
    case PasteKind::Rows:
        PasteRows();
        return;
    case PasteKind::Name: {
        const QString name = QGuiApplication::clipboard()->text().remove('\r').remove('\n');
        if (name.isEmpty()) {
            platform::widgets::Beep();
            TellRefusal(tr("There is nothing to paste."));
            return;
        }
        gridPieces->model()->setData(gridPieces->currentIndex(), name, Qt::EditRole);
        return;
    }
    case PasteKind::RowsMisplaced:
        platform::widgets::Beep();
        TellRefusal(tr("Rows of pieces are pasted on a name, or on a piece without sizes."));
        return;
    case PasteKind::Cells:
        // Ctrl+V as typed on the table: the cells' own paste, one step.
        SendKeys(gridPieces, QKeySequence::Paste);
        return;
    }
}

void TfrmCutList::PasteRows() {
    const cutlist::PieceRowsReading reading =
        cutlist::ReadPieceRows(ClipboardText(), widths->RoundTo(), platform::DecimalSeparator());
    if (reading.refusal) {
        // The bell for those who listen, the reason for everyone.
        platform::widgets::Beep();
        TellRefusal(tr("Nothing pasted. %1").arg(QString::fromStdString(reading.refusal->Text())));
        return;
    }
    std::vector<TPieceModel::Piece> pieces;
    for (const cutlist::ListedPiece& listed : reading.pieces)
        pieces.push_back(PieceOf(listed));
    const QModelIndex current = gridPieces->currentIndex();
    const int at = current.isValid() ? SourceIndex(current).row() + 1 : FPieces.rowCount();
    FPieces.InsertPieces(at, pieces);

    // The new pieces selected, the first one current.
    const auto* sorted = static_cast<QSortFilterProxyModel*>(gridPieces->model());
    QItemSelection added;
    for (int row = at; row < at + static_cast<int>(pieces.size()); ++row)
        added.select(sorted->mapFromSource(FPieces.index(row, kName)),
                     sorted->mapFromSource(FPieces.index(row, kQuantity)));
    gridPieces->setCurrentIndex(sorted->mapFromSource(FPieces.index(at, kName)));
    gridPieces->selectionModel()->select(added, QItemSelectionModel::ClearAndSelect);
    TellDone(pieces.size() == 1 ? tr("Pasted 1 piece") : tr("Pasted %1 pieces").arg(pieces.size()));
}

void TfrmCutList::CopyCells() {
    if (!TakeInEditors())
        return;
    // As Ctrl+C on the table copies them: the lengths as the cells write them.
    SendKeys(gridPieces, QKeySequence::Copy);
}

void TfrmCutList::CutCells() {
    if (!TakeInEditors())
        return;
    SendKeys(gridPieces, QKeySequence::Copy);
    // Clearing is one step already; names stay, as Delete leaves them.
    ClearCells();
}
