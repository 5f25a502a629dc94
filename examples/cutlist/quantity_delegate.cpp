#include "quantity_delegate.h"

#include <QSpinBox>

namespace {

constexpr int kMostPieces = 9999;

} // namespace

QWidget* TQuantityDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const {
    auto* box = new QSpinBox(parent);
    box->setRange(0, kMostPieces);
    box->setFrame(false);
    return box;
}
