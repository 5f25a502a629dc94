// The pieces as the table shows them: sorted by a column once its header is
// clicked, in the order they were entered otherwise (sort column -1). The
// row headers count the pieces as shown, 1 at the top, whatever the order:
// a row's number says where it is, not where it was entered, and the header
// stays a handle for selecting whole rows.
#pragma once

#include <QSortFilterProxyModel>

class TPiecesShown : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override {
        if (orientation == Qt::Vertical && role == Qt::DisplayRole)
            return section + 1;
        return QSortFilterProxyModel::headerData(section, orientation, role);
    }
};
