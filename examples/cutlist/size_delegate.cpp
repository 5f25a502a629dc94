/*
 * Edits width and length cells, refusing a size that cutlist::SizeRefusal rejects before the base
 * delegate's own checks run.
 */
#include "size_delegate.h"

#include "piece_size.h"

#include "lengthedit/core/lorvan_error.h"

TSizeDelegate::TSizeDelegate(const QString& what, QObject* parent)
    : TLorvanDelegate(parent), FWhat(what) {}

void TSizeDelegate::CheckLength(double inches, const QModelIndex& index) const {
    if (const std::optional<std::string> refusal =
            cutlist::SizeRefusal(FWhat.toStdString(), inches, RoundTo()))
        throw lengthedit::ELorvanError(*refusal + ".");
    TLorvanDelegate::CheckLength(inches, index);
}
