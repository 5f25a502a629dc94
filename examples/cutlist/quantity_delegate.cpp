#include "quantity_delegate.h"

#include "cut_list_file.h"

#include <QSpinBox>

QWidget* TQuantityDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const {
    auto* box = new QSpinBox(parent);
    box->setRange(0, cutlist::kMostPieces);
    box->setFrame(false);
    // Without a frame the box paints only its text and arrows: the cell
    // painted beneath, the old quantity in it, would show beside them.
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

void TQuantityDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

QString TQuantityDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    if (value.metaType().id() == QMetaType::Int)
        return QString::number(value.toInt());
    return QStyledItemDelegate::displayText(value, locale);
}
