// TfrmCutList: the pieces of a job, each with a name, a width, a length and
// a quantity, and below them the total area and the total length. Every
// change can be undone (Ctrl+Z) and redone (Ctrl+Shift+Z, Ctrl+Y); the list
// is opened from and saved to a comma-separated file (cut_list_file.h).
#pragma once

#include "piece_model.h"

#include <QMainWindow>
#include <QUndoStack>

class QAction;
class QLabel;
class QTableView;
class TCuttingPlanView;
class TLorvanDelegate;

class TfrmCutList : public QMainWindow {
    Q_OBJECT
public:
    enum Column {
        kName = TPieceModel::kName,
        kWidth = TPieceModel::kWidth,
        kLength = TPieceModel::kLength,
        kQuantity = TPieceModel::kQuantity
    };

    explicit TfrmCutList(QWidget* parent = nullptr);

    // Adds a piece at the end, as a step that can be undone; lengths in
    // inches. Throws lengthedit::ELorvanError, adding nothing, for a size
    // that is not more than 0" or a quantity not from 0 to 9999.
    void AddPiece(const QString& name, double widthInches, double lengthInches, int quantity);

    // The File menu's work once a file is chosen. Each first takes in the
    // entry of an open cell editor and does nothing (false) while it is
    // refused. NewList and OpenFile then ask whether to save unsaved changes
    // (Save, Discard, Cancel). A file that cannot be read or is no cut list
    // is refused with a message box saying why, the list as it was.
    // Opening replaces the list and forgets what could be undone.
    bool NewList();
    bool OpenFile(const QString& path);
    // Writes the file in full or not at all (through a temporary file
    // renamed into place); a failure is told in a message box. On success
    // the list is the file's: no unsaved changes.
    bool SaveFile(const QString& path);
    // The file the list was opened from or saved to; empty for a new list.
    QString FilePath() const { return FPath; }

    QUndoStack* undoStack;
    QTableView* gridPieces;
    QAction* actNew;
    QAction* actOpen;
    QAction* actSave;
    QAction* actSaveAs;
    QAction* actClose;
    QAction* actUndo;
    QAction* actRedo;
    QAction* actAddPiece;
    QAction* actRemovePiece;
    QAction* actClearCells;
    QLabel* lblArea;
    QLabel* lblLength;
    TLorvanDelegate* widths;
    TLorvanDelegate* lengths;
    // The pieces laid out on boards, in a dock; View > Cutting plan shows it.
    TCuttingPlanView* viewCuttingPlan;
    QAction* actCuttingPlan;

protected:
    // Asks first about unsaved changes; a refused entry keeps the window.
    void closeEvent(QCloseEvent* event) override;
    // A paste of cells is one step to undo.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenusAndTools();
    // An open editor's entry goes into its cell, the editor closing; false
    // when a length editor's entry is refused (it stays open, said once).
    bool TakeInEditors();
    // True when there is nothing unsaved, or the user saved it or chose to
    // discard it; false for Cancel or a save that did not happen.
    bool MaySetListAside();
    bool ReadFile(const QString& path);
    bool Save();
    bool SaveAs();
    void OpenChosen();

    // A new piece after the current one, its name being edited.
    void AddPieceHere();
    // The pieces of every selected cell, or else the current one.
    void RemovePieces();
    // Empties the selected sizes and quantities; names stay.
    void ClearCells();
    void Undo();
    void Redo();

    QModelIndex SourceIndex(const QModelIndex& shown) const;
    void UpdateTotals();
    void UpdateTitle();
    void ShowFileError(const QString& text);

    QUndoStack FUndo;
    TPieceModel FPieces;
    QString FPath;
    int FNamed = 0;
    bool FPasting = false;
};
