// The quantity column: a spin box from 0 up, nothing negative.
#pragma once

#include <QStyledItemDelegate>

class TQuantityDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};
