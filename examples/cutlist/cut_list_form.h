// TfrmCutList: the pieces of a job, each with a name, a width, a length and
// a quantity, and below them the total area and the total length. Every
// change can be undone (Ctrl+Z) and redone (Ctrl+Shift+Z, Ctrl+Y); the list
// is opened from and saved to a comma-separated file (cut_list_file.h).
#pragma once

#include "cut_list_printout.h"
#include "piece_model.h"

#include <QMainWindow>
#include <QUndoStack>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPagedPaintDevice;
class QTableView;
class TCuttingPlanView;
class TLorvanDelegate;
class TPieceTotals;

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

    // File > Print and Export PDF (cut_list_form_print.cpp). The list as it
    // is printed: the pieces in the table's order, each cell as the table
    // writes it, the totals, the list's name as the title calls it and
    // today's date.
    cutlist::PrintedList Printout() const;
    // Writes the printout as a PDF in full or not at all, on Letter or A4 as
    // the locale measures; a failure is told in a message box, a success in
    // the status bar.
    bool ExportPdf(const QString& path);
    // The pages printed after the list, asked for at each print and export
    // with the device they go to; none while it is empty. The form sets it
    // to the pages of the cutting plan.
    std::function<std::vector<cutlist::PagePainter>(const QPagedPaintDevice& device)>
        extraPrintedPages;

    QUndoStack* undoStack;
    QTableView* gridPieces;
    QAction* actNew;
    QAction* actOpen;
    QAction* actSave;
    QAction* actSaveAs;
    QAction* actClose;
    QAction* actPrint;
    QAction* actExportPdf;
    QAction* actUndo;
    QAction* actRedo;
    QAction* actAddPiece;
    QAction* actRemovePiece;
    QAction* actClearCells;
    // The Edit menu's clipboard actions and Select All, also the table's
    // context menu (cut_list_edit.cpp); File's Quit and recent files, View's
    // Unsorted (cut_list_window.cpp).
    QAction* actCut;
    QAction* actCopy;
    QAction* actPaste;
    QAction* actSelectAll;
    QAction* actQuit;
    QAction* actUnsorted;
    QMenu* mnuRecent;
    QMenu* mnuContext;
    QLabel* lblArea;
    QLabel* lblLength;
    // In the status bar: the pieces the total area leaves out, if any.
    QLabel* lblLeftOut;
    TLorvanDelegate* widths;
    TLorvanDelegate* lengths;
    // The pieces laid out on boards, in a dock; View > Cutting plan shows it.
    TCuttingPlanView* viewCuttingPlan;
    QAction* actCuttingPlan;

protected:
    // Asks first about unsaved changes; a refused entry keeps the window.
    void closeEvent(QCloseEvent* event) override;
    // A paste of cells is one step to undo; rows of pieces pasted on a name
    // are added as one (PasteKindHere).
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenusAndTools();
    void CreateEditActions();
    void CreateWindowActions();
    // Icons, columns, the status bar's messages and the recent files, once
    // the menus and the table are there.
    void FinishWindow();
    void FitColumns();
    void UpdateRecentMenu();
    void OpenRecent(const QString& path);
    void RememberFile(const QString& path);
    // Tells why something was refused in the status bar, for a while.
    void TellRefusal(const QString& message);
    void TellDone(const QString& message);
    QString BoxTitle() const;

    // Ctrl+V: rows of pieces on the Name column (one cell there is the
    // name), on an empty row or on no row; else the cells' own paste, as one
    // step.
    enum class PasteKind { Rows, Name, Cells, RowsMisplaced };
    PasteKind PasteKindHere() const;
    void PasteRows();
    void PasteHere();
    void CopyCells();
    void CutCells();
    void ShowContextMenu(const QPoint& position);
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
    void PrintPreview();
    std::vector<cutlist::PagePainter> ExtraPrintedPages(const QPagedPaintDevice& device) const;
    void ExportPdfChosen();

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
    // The file's name, or "Untitled" for a list never saved.
    QString ListName() const;
    void UpdateTitle();
    void ShowFileError(const QString& text);

    QUndoStack FUndo;
    TPieceModel FPieces;
    TPieceTotals* FTotals;
    QString FPath;
    int FNamed = 0;
    bool FPasting = false;
};
