// The quantity column: a spin box from 0 up, nothing negative; quantities
// right-aligned, as numbers are.
#pragma once

#include <QStyledItemDelegate>

class TQuantityDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // Digits alone, as the editor, the file and a paste of rows write them:
    // no group separator ("9999", not "9,999").
    QString displayText(const QVariant& value, const QLocale& locale) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
