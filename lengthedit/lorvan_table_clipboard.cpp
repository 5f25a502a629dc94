#include "lengthedit/lorvan_table_clipboard.h"

#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/lorvan_delegate.h"
#include "lengthedit/table/cell_grid_text.h"
#include "platform/widgets/application.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/guarded_call.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The text of a cell as the view shows it, through whichever delegate.
QString ShownText(const QAbstractItemView& view, const QModelIndex& index) {
    QAbstractItemDelegate* delegate = view.itemDelegateForIndex(index);
    if (const auto* lengths = qobject_cast<const TLorvanDelegate*>(delegate)) {
        if (const std::optional<QString> text = lengths->WrittenLength(index.data(Qt::EditRole)))
            return *text;
    }
    const QVariant shown = index.data(Qt::DisplayRole);
    if (const auto* styled = qobject_cast<const QStyledItemDelegate*>(delegate))
        return styled->displayText(shown, view.locale());
    return shown.toString();
}

// A paste refused: the bell, and why, told through the delegate it was for.
void RefusePaste(const TLorvanDelegate* cells, bool grid, std::size_t row, std::size_t column,
                 const QString& why) {
    platform::widgets::Beep();
    const QString message =
        grid ? QStringLiteral("Pasted row %1, column %2: %3").arg(row + 1).arg(column + 1).arg(why)
             : why;
    // The delegate's signal, emitted on its behalf: the paste is its own.
    platform::widgets::GuardedCall(
        [&] { emit const_cast<TLorvanDelegate*>(cells)->Refused(message); });
}

} // namespace

TLorvanTableClipboard::TLorvanTableClipboard(QAbstractItemView* view, TLorvanDelegate* cells)
    : QObject(cells), FView(view), FCells(cells) {
    FView->installEventFilter(this);
}

bool TLorvanTableClipboard::eventFilter(QObject* object, QEvent* event) {
    // A view that is being destroyed is no view any more (its focus goes
    // while ~QWidget runs): nothing of it may be used then.
    auto* view = qobject_cast<QAbstractItemView*>(object);
    if (view != nullptr && view == FView)
        return ViewEvent(event);
    return false;
}

bool TLorvanTableClipboard::ViewEvent(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool copy = key->matches(QKeySequence::Copy) && SelectionHasLengths();
    const bool paste = key->matches(QKeySequence::Paste) && ServesCurrentCell();
    if (!copy && !paste)
        return false;
    // Ours to handle, even where a shortcut of the window has the same keys.
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        if (copy)
            CopyCells();
        else
            PasteIntoCells();
    }
    return true;
}

bool TLorvanTableClipboard::SelectionHasLengths() const {
    const QItemSelectionModel* selection = FView->selectionModel();
    if (selection == nullptr)
        return false;
    for (const QModelIndex& index : selection->selectedIndexes())
        if (qobject_cast<TLorvanDelegate*>(FView->itemDelegateForIndex(index)) != nullptr)
            return true;
    return false;
}

bool TLorvanTableClipboard::ServesCurrentCell() const {
    const QModelIndex current = FView->currentIndex();
    return current.isValid() && FView->itemDelegateForIndex(current) == FCells;
}

QPoint TLorvanTableClipboard::ShownPosition(const QModelIndex& index) const {
    // Where a table shows a cell: its columns and rows may have been moved.
    if (const auto* table = qobject_cast<const QTableView*>(FView.data()))
        return {table->horizontalHeader()->visualIndex(index.column()),
                table->verticalHeader()->visualIndex(index.row())};
    return {index.column(), index.row()};
}

QModelIndex TLorvanTableClipboard::CellBeside(const QModelIndex& anchor, int rows,
                                              int columns) const {
    if (rows == 0 && columns == 0)
        return anchor;
    const QAbstractItemModel* model = anchor.model();
    if (const auto* table = qobject_cast<const QTableView*>(FView.data())) {
        const QPoint at = ShownPosition(anchor);
        const int row = table->verticalHeader()->logicalIndex(at.y() + rows);
        const int column = table->horizontalHeader()->logicalIndex(at.x() + columns);
        if (row < 0 || column < 0)
            return {};
        return model->index(row, column, anchor.parent());
    }
    return model->index(anchor.row() + rows, anchor.column() + columns, anchor.parent());
}

void TLorvanTableClipboard::CopyCells() const {
    std::vector<lengthedit::CellText> cells;
    for (const QModelIndex& index : FView->selectionModel()->selectedIndexes()) {
        // Hidden rows and columns (and the children of a collapsed branch)
        // have no place on the screen: what is not shown is not copied.
        if (!FView->visualRect(index).isValid())
            continue;
        const QPoint at = ShownPosition(index);
        cells.push_back({at.y(), at.x(), ShownText(*FView, index).toStdString()});
    }
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(lengthedit::CellGridText(std::move(cells))));
}

QModelIndex TLorvanTableClipboard::PasteAnchor(bool grid) const {
    const QModelIndex current = FView->currentIndex();
    const QItemSelectionModel* selection = FView->selectionModel();
    if (!grid || selection == nullptr || !selection->isSelected(current))
        return current;
    // A grid goes where a spreadsheet puts it: the top-left selected cell.
    QModelIndex anchor = current;
    QPoint corner = ShownPosition(current);
    for (const QModelIndex& index : selection->selectedIndexes()) {
        const QPoint at = ShownPosition(index);
        if (at.y() < corner.y() || (at.y() == corner.y() && at.x() < corner.x())) {
            anchor = index;
            corner = at;
        }
    }
    return anchor;
}

void TLorvanTableClipboard::PasteIntoCells() const {
    const std::vector<std::vector<std::string>> grid =
        lengthedit::SplitCellGrid(QGuiApplication::clipboard()->text().toStdString());
    const bool several = grid.size() > 1 || grid.front().size() > 1;
    const QModelIndex anchor = PasteAnchor(several);
    const bool editing = FView->editTriggers() != QAbstractItemView::NoEditTriggers;

    // Every cell is checked before any is written. Persistent indexes follow
    // their rows when a write sorts the view anew.
    std::vector<std::pair<QPersistentModelIndex, double>> writes;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t column = 0; column < grid[row].size(); ++column) {
            const QModelIndex cell =
                CellBeside(anchor, static_cast<int>(row), static_cast<int>(column));
            const auto* lengths =
                cell.isValid()
                    ? qobject_cast<const TLorvanDelegate*>(FView->itemDelegateForIndex(cell))
                    : nullptr;
            const bool open = lengths != nullptr && editing &&
                              (cell.flags() & Qt::ItemIsEditable) &&
                              FView->visualRect(cell).isValid();
            if (!open) {
                RefusePaste(FCells, several, row, column,
                            QStringLiteral("There is no length cell there to paste into."));
                return;
            }
            const QString text = QString::fromStdString(grid[row][column]);
            const std::optional<double> inches = lengths->ReadLength(text);
            if (!inches) {
                RefusePaste(FCells, several, row, column,
                            QStringLiteral("\"%1\" does not read as a length.").arg(text));
                return;
            }
            try {
                lengths->CheckTaken(*inches, cell);
            } catch (const lengthedit::ELorvanError&) {
                RefusePaste(FCells, several, row, column,
                            TApplication::ErrorText(std::current_exception()).value_or(QString()));
                return;
            }
            writes.emplace_back(cell, *inches);
        }
    }
    QAbstractItemModel* model = FView->model();
    std::vector<std::pair<QPersistentModelIndex, QVariant>> before;
    for (const auto& [cell, inches] : writes)
        before.emplace_back(cell, cell.data(Qt::EditRole));
    for (std::size_t at = 0; at < writes.size(); ++at) {
        if (!model->setData(writes[at].first, writes[at].second, Qt::EditRole)) {
            // A model that refuses a write gets back what it held.
            for (std::size_t written = 0; written < at; ++written)
                model->setData(before[written].first, before[written].second, Qt::EditRole);
            RefusePaste(FCells, false, 0, 0,
                        QStringLiteral("The table did not take the pasted lengths."));
            return;
        }
    }
}

// Compiled here rather than with the rest of the library's meta-object code,
// so that a program without tables does not link it (only the delegate's
// object file refers to this class).
#include "moc_lorvan_table_clipboard.cpp"
