// A few pieces and their lengths in a table: shown as 5' 6 1/2", typed into
// a length field, sorted by length.
#include "lengthedit/lorvan_delegate.h"

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStandardItemModel pieces;
    pieces.setHorizontalHeaderLabels({"Piece", "Length"});
    const QList<QPair<QString, double>> rows = {{"Side", 72.0}, {"Shelf", 34.5}, {"Rail", 66.5}};
    for (const auto& [name, inches] : rows) {
        auto* length = new QStandardItem;
        length->setData(inches, Qt::EditRole); // a double number of inches
        pieces.appendRow({new QStandardItem(name), length});
    }
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&pieces);
    sorted.setSortRole(Qt::EditRole); // lengths sort as numbers, not as text
    QTableView view;
    view.setModel(&sorted);
    auto* lengths = new TLorvanDelegate(&view); // the view as parent: Ctrl+C and Ctrl+V too
    lengths->SetRoundTo(32);
    view.setItemDelegateForColumn(1, lengths);
    view.setSortingEnabled(true);
    view.show();
    return app.exec();
}
