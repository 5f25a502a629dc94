/*
 * Fills a form with four bookcase pieces, then clears its undo stack so that none of them can be
 * undone.
 */
#include "sample_list.h"

#include "cut_list_form.h"

void AddSampleBookcase(TfrmCutList& form) {
    form.AddPiece(QObject::tr("Side"), 11.25, 72.0, 2);
    form.AddPiece(QObject::tr("Shelf"), 11.25, 34.5, 4);
    form.AddPiece(QObject::tr("Top"), 11.25, 36.0, 1);
    form.AddPiece(QObject::tr("Back"), 35.25, 71.25, 1);
    form.undoStack->clear();
}
