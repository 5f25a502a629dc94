// The cut list of a small bookcase, to start from.
#include "cut_list_application.h"
#include "cut_list_form.h"

#include "platform/widgets/application.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    cutlist::NameApplication();
    TfrmCutList form;
    form.AddPiece(QObject::tr("Side"), 11.25, 72.0, 2);
    form.AddPiece(QObject::tr("Shelf"), 11.25, 34.5, 4);
    form.AddPiece(QObject::tr("Top"), 11.25, 36.0, 1);
    form.AddPiece(QObject::tr("Back"), 35.25, 71.25, 1);
    // Where the user starts: nothing to undo, nothing unsaved.
    form.undoStack->clear();
    form.show();
    return application.exec();
}
