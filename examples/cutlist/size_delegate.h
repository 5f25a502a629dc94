// The width and length columns: lengths through TLorvanDelegate, a piece's
// size only, more than 0" (cutlist::SizeRefusal). The form also gives them a
// Minimum of one step, which the editors and a paste check first; this hook
// stays for the rule itself, whatever bounds a form sets.
#pragma once

#include "lengthedit/lorvan_delegate.h"

#include <QString>

class TSizeDelegate : public TLorvanDelegate {
    Q_OBJECT
public:
    // what names the size in a refusal: "Width must be more than 0\"." (the
    // full stop written here, as none is added after a closing inch mark).
    TSizeDelegate(const QString& what, QObject* parent);

protected:
    void CheckLength(double inches, const QModelIndex& index) const override;

private:
    QString FWhat;
};
