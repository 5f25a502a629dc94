#include "cut_list_form.h"

#include "cut_list_totals.h"
#include "quantity_delegate.h"

#include "lengthedit/lorvan_delegate.h"
#include "platform/regional_settings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <vector>

namespace {

constexpr int kRoundTo = 16;

QList<QStandardItem*> PieceRow(const QString& name, const QVariant& width, const QVariant& length,
                               int quantity) {
    auto* widthItem = new QStandardItem;
    widthItem->setData(width, Qt::EditRole);
    auto* lengthItem = new QStandardItem;
    lengthItem->setData(length, Qt::EditRole);
    auto* quantityItem = new QStandardItem;
    quantityItem->setData(quantity, Qt::EditRole);
    return {new QStandardItem(name), widthItem, lengthItem, quantityItem};
}

} // namespace

TfrmCutList::TfrmCutList(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(tr("Cut list"));
    pieces_.setHorizontalHeaderLabels({tr("Name"), tr("Width"), tr("Length"), tr("Quantity")});

    auto* sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(&pieces_);
    // Lengths sort as lengths, not as the text they show.
    sorted->setSortRole(Qt::EditRole);

    gridPieces = new QTableView;
    gridPieces->setModel(sorted);
    widths = new TLorvanDelegate(gridPieces);
    lengths = new TLorvanDelegate(gridPieces);
    widths->SetRoundTo(kRoundTo);
    lengths->SetRoundTo(kRoundTo);
    gridPieces->setItemDelegateForColumn(kWidth, widths);
    gridPieces->setItemDelegateForColumn(kLength, lengths);
    gridPieces->setItemDelegateForColumn(kQuantity, new TQuantityDelegate(gridPieces));
    gridPieces->setSortingEnabled(true);
    gridPieces->sortByColumn(-1, Qt::AscendingOrder); // as entered until a header is clicked
    gridPieces->horizontalHeader()->setStretchLastSection(true);
    gridPieces->setColumnWidth(kName, 160);
    gridPieces->setColumnWidth(kWidth, 120);
    gridPieces->setColumnWidth(kLength, 120);

    actAddPiece = new QAction(tr("Add piece"), this);
    actAddPiece->setShortcut(Qt::Key_Insert);
    actAddPiece->setToolTip(tr("Add a piece after the current one (Insert)"));
    actRemovePiece = new QAction(tr("Remove piece"), this);
    actRemovePiece->setShortcut(QKeySequence::Delete);
    actRemovePiece->setToolTip(tr("Remove the selected pieces (Delete)"));
    connect(actAddPiece, &QAction::triggered, this, &TfrmCutList::AddPieceHere);
    connect(actRemovePiece, &QAction::triggered, this, &TfrmCutList::RemovePieces);
    QToolBar* tools = addToolBar(tr("Pieces"));
    tools->setMovable(false);
    tools->addAction(actAddPiece);
    tools->addAction(actRemovePiece);

    lblArea = new QLabel;
    lblLength = new QLabel;
    auto* totals = new QHBoxLayout;
    totals->addWidget(lblArea);
    totals->addStretch();
    totals->addWidget(lblLength);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(gridPieces);
    layout->addLayout(totals);
    setCentralWidget(central);
    resize(620, 420);

    connect(&pieces_, &QAbstractItemModel::dataChanged, this, &TfrmCutList::UpdateTotals);
    connect(&pieces_, &QAbstractItemModel::rowsInserted, this, &TfrmCutList::UpdateTotals);
    connect(&pieces_, &QAbstractItemModel::rowsRemoved, this, &TfrmCutList::UpdateTotals);
    UpdateTotals();
}

void TfrmCutList::AddPiece(const QString& name, double widthInches, double lengthInches,
                           int quantity) {
    pieces_.appendRow(PieceRow(name, widthInches, lengthInches, quantity));
}

void TfrmCutList::AddPieceHere() {
    QAbstractItemModel* shown = gridPieces->model();
    const QModelIndex current = gridPieces->currentIndex();
    auto* sorted = static_cast<QSortFilterProxyModel*>(shown);
    const int at = current.isValid() ? sorted->mapToSource(current).row() + 1 : pieces_.rowCount();
    // No length yet: the cells stay empty until one is typed.
    pieces_.insertRow(at, PieceRow(tr("Piece %1").arg(++named_), QVariant(), QVariant(), 1));
    const QModelIndex name = sorted->mapFromSource(pieces_.index(at, kName));
    gridPieces->setCurrentIndex(name);
    gridPieces->setFocus();
    gridPieces->edit(name);
}

void TfrmCutList::RemovePieces() {
    auto* sorted = static_cast<QSortFilterProxyModel*>(gridPieces->model());
    std::set<int> rows;
    for (const QModelIndex& index : gridPieces->selectionModel()->selectedIndexes())
        rows.insert(sorted->mapToSource(index).row());
    if (rows.empty() && gridPieces->currentIndex().isValid())
        rows.insert(sorted->mapToSource(gridPieces->currentIndex()).row());
    // From the bottom up, so that the rows still to go keep their numbers.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        pieces_.removeRow(*row);
}

void TfrmCutList::UpdateTotals() {
    std::vector<cutlist::Piece> pieces;
    for (int row = 0; row < pieces_.rowCount(); ++row) {
        pieces.push_back({pieces_.index(row, kWidth).data(Qt::EditRole).toDouble(),
                          pieces_.index(row, kLength).data(Qt::EditRole).toDouble(),
                          pieces_.index(row, kQuantity).data(Qt::EditRole).toInt()});
    }
    const cutlist::Totals totals = cutlist::AddUp(pieces);
    const char separator = platform::DecimalSeparator();
    lblArea->setText(
        tr("Total area: %1")
            .arg(QString::fromStdString(cutlist::AreaText(totals.areaSquareFeet, separator))));
    lblLength->setText(tr("Total length: %1")
                           .arg(QString::fromStdString(
                               cutlist::LengthText(totals.lengthInches, kRoundTo, separator))));
}
