/*
 * Builds the cut list's main window and carries out its editing and file commands. The table shows
 * FPieces through a sorting proxy, so commands map the shown cells back to the model's rows with
 * SourceIndex before changing anything. Every change goes through FPieces, which records it on
 * FUndo, and the undo stack's clean state drives the title's modified mark. Undo, redo, adding,
 * removing, clearing, file and print commands first call TakeInEditors, so an entry still being
 * typed goes in, or the command stops while that entry is refused. Opening and saving convert
 * between model pieces and cutlist::ListedPiece and pass the text through ReadCutList and
 * WriteCutList with the locale's decimal separator.
 */
#include "cut_list_form.h"

#include "cut_list_file.h"
#include "cut_list_totals.h"
#include "cutting_plan_pages.h"
#include "cutting_plan_view.h"
#include "listed_piece.h"
#include "piece_totals.h"
#include "pieces_shown.h"
#include "quantity_delegate.h"
#include "size_delegate.h"
#include "totals_bar.h"

#include "lengthedit/core/lorvan_error.h"
#include "platform/regional_settings.h"
#include "platform/widgets/beep.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Lengths are kept to 1/16 inch: this is the roundTo given to the model, the size editors, the
// file and the totals, and 1/16 = 0.0625 inch is the smallest size an editor takes.
constexpr int kRoundTo = 16;

// The name alone, without its folders, as the message boxes and the title show it.
QString FileName(const QString& path) {
    return QFileInfo(path).fileName();
}

} // namespace

// FUndo is declared before FPieces, so the stack is built before the model that records its
// changes on it.
TfrmCutList::TfrmCutList(QWidget* parent)
    : QMainWindow(parent), undoStack(&FUndo), FPieces(&FUndo, kRoundTo) {
    FPieces.setHorizontalHeaderLabels({tr("Name"), tr("Width"), tr("Length"), tr("Quantity")});
    FPieces.horizontalHeaderItem(kQuantity)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* sorted = new TPiecesShown(this);
    sorted->setSourceModel(&FPieces);
    // Lengths sort as lengths, not as the text they show.
    sorted->setSortRole(Qt::EditRole);

    gridPieces = new QTableView;
    gridPieces->setModel(sorted);
    widths = new TSizeDelegate(tr("Width"), gridPieces);
    lengths = new TSizeDelegate(tr("Length"), gridPieces);
    widths->SetRoundTo(kRoundTo);
    lengths->SetRoundTo(kRoundTo);
    // A piece is at least one step of the grid: the editors refuse less on
    // every way in, a step with the keys or the wheel included.
    widths->SetMinimum(1.0 / kRoundTo);
    lengths->SetMinimum(1.0 / kRoundTo);
    gridPieces->setItemDelegateForColumn(kWidth, widths);
    gridPieces->setItemDelegateForColumn(kLength, lengths);
    gridPieces->setItemDelegateForColumn(kQuantity, new TQuantityDelegate(gridPieces));
    // After the delegates' own filters, so that it sees a paste first.
    gridPieces->installEventFilter(this);
    gridPieces->setSortingEnabled(true);
    gridPieces->sortByColumn(-1, Qt::AscendingOrder); // as entered until a header is clicked
    gridPieces->horizontalHeader()->setStretchLastSection(true);
    gridPieces->setColumnWidth(kName, 160);
    gridPieces->setColumnWidth(kWidth, 120);
    gridPieces->setColumnWidth(kLength, 120);

    CreateActions();
    CreateMenusAndTools();
    viewCuttingPlan = new TCuttingPlanView(&FPieces, lengths);
    actCuttingPlan = AddCuttingPlanDock(this, viewCuttingPlan);
    // The plan is printed and exported after the list.
    extraPrintedPages = [this](const QPagedPaintDevice& device) {
        return CuttingPlanPages(viewCuttingPlan->UpToDatePlan(), viewCuttingPlan->Format(), device);
    };

    lblArea = new QLabel;
    lblLength = new QLabel;
    // On one line while both fit, else one below the other.
    auto* totals = new TTotalsBar(lblArea, lblLength);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(gridPieces);
    layout->addWidget(totals);
    setCentralWidget(central);
    resize(620, 420);

    lblLeftOut = new QLabel;
    // Hidden until UpdateTotals finds a piece that the total area leaves out.
    lblLeftOut->setVisible(false);
    statusBar()->addPermanentWidget(lblLeftOut);

    // The totals take in each change by what it touches, then show once.
    FTotals = new TPieceTotals(&FPieces, kRoundTo, this);
    connect(FTotals, &TPieceTotals::Changed, this, &TfrmCutList::UpdateTotals);
    connect(&FUndo, &QUndoStack::cleanChanged, this, &TfrmCutList::UpdateTitle);
    // Run once now because Changed and cleanChanged fire only on later changes; without these
    // calls the labels and the title would stay empty until then.
    UpdateTotals();
    UpdateTitle();
    FinishWindow();
}

void TfrmCutList::CreateActions() {
    // Each action is parented to the form, which deletes it, and runs work when triggered.
    auto action = [this](const QString& text, const QList<QKeySequence>& keys, const QString& tip,
                         const std::function<void()>& work) {
        auto* made = new QAction(text, this);
        made->setShortcuts(keys);
        made->setToolTip(tip);
        connect(made, &QAction::triggered, this, work);
        return made;
    };
    actNew = action(tr("&New"), {QKeySequence::New}, tr("Start a new cut list (Ctrl+N)"),
                    [this] { NewList(); });
    actOpen = action(tr("&Open..."), {QKeySequence::Open}, tr("Open a cut list (Ctrl+O)"),
                     [this] { OpenChosen(); });
    actSave = action(tr("&Save"), {QKeySequence::Save}, tr("Save the cut list (Ctrl+S)"),
                     [this] { Save(); });
    actSaveAs = action(tr("Save &As..."), {QKeySequence::SaveAs},
                       tr("Save the cut list in another file"), [this] { SaveAs(); });
    actClose =
        action(tr("&Close"), {QKeySequence::Close}, tr("Close the cut list"), [this] { close(); });
    actPrint = action(tr("&Print..."), {QKeySequence::Print}, tr("Print the cut list (Ctrl+P)"),
                      [this] { PrintPreview(); });
    actExportPdf = action(tr("&Export PDF..."), {}, tr("Write the printed cut list to a PDF file"),
                          [this] { ExportPdfChosen(); });

    actUndo = action(tr("&Undo"), {QKeySequence::Undo}, tr("Undo the last change (Ctrl+Z)"),
                     [this] { Undo(); });
    // Ctrl+Y as well, where the desktop's redo is Ctrl+Shift+Z alone.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Appended only when missing, so Ctrl+Y is never bound twice where the desktop already has it.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.push_back(QKeySequence(Qt::CTRL | Qt::Key_Y));
    actRedo = action(tr("&Redo"), redoKeys, tr("Redo what was undone (Ctrl+Shift+Z)"),
                     [this] { Redo(); });
    // Off at first because the stack starts empty; after that, the stack's canUndoChanged and
    // canRedoChanged signals switch them.
    actUndo->setEnabled(false);
    actRedo->setEnabled(false);
    connect(&FUndo, &QUndoStack::canUndoChanged, actUndo, &QAction::setEnabled);
    connect(&FUndo, &QUndoStack::canRedoChanged, actRedo, &QAction::setEnabled);
    // What a step undoes goes in the tooltip: a text that changed the
    // button's width would move the buttons beside it.
    connect(&FUndo, &QUndoStack::undoTextChanged, this, [this](const QString& step) {
        actUndo->setToolTip(step.isEmpty() ? tr("Undo the last change (Ctrl+Z)")
                                           : tr("Undo %1 (Ctrl+Z)").arg(step));
    });
    connect(&FUndo, &QUndoStack::redoTextChanged, this, [this](const QString& step) {
        actRedo->setToolTip(step.isEmpty() ? tr("Redo what was undone (Ctrl+Shift+Z)")
                                           : tr("Redo %1 (Ctrl+Shift+Z)").arg(step));
    });

    actAddPiece =
        action(tr("Add piece"), {QKeySequence(Qt::Key_Insert)},
               tr("Add a piece after the current one (Insert)"), [this] { AddPieceHere(); });
    actRemovePiece = action(
        tr("Remove piece"),
        {QKeySequence(Qt::CTRL | Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        tr("Remove the pieces of the selected rows (Ctrl+Delete)"), [this] { RemovePieces(); });
    actClearCells =
        action(tr("&Delete"), {QKeySequence::Delete},
               tr("Empty the selected sizes and quantities (Delete)"), [this] { ClearCells(); });
    CreateEditActions();
    CreateWindowActions();
}

// Adds the actions that CreateActions made, so it has to run after it. Undo, redo and the piece
// actions appear in both the menus and the toolbar as the same QAction objects, so they share
// their enabled state and shortcuts.
void TfrmCutList::CreateMenusAndTools() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(actNew);
    file->addAction(actOpen);
    file->addMenu(mnuRecent);
    file->addAction(actSave);
    file->addAction(actSaveAs);
    file->addSeparator();
    file->addAction(actPrint);
    file->addAction(actExportPdf);
    file->addSeparator();
    file->addAction(actClose);
    file->addAction(actQuit);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(actUndo);
    edit->addAction(actRedo);
    edit->addSeparator();
    edit->addAction(actCut);
    edit->addAction(actCopy);
    edit->addAction(actPaste);
    edit->addAction(actClearCells);
    edit->addAction(actSelectAll);
    edit->addSeparator();
    edit->addAction(actAddPiece);
    edit->addAction(actRemovePiece);
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(actUnsorted);

    QToolBar* tools = addToolBar(tr("Pieces"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->addAction(actUndo);
    tools->addAction(actRedo);
    tools->addSeparator();
    tools->addAction(actAddPiece);
    tools->addAction(actRemovePiece);
}

// Appended at the model's last row whatever the view's sort. Unlike the menu commands, it leaves
// an open editor as it is.
void TfrmCutList::AddPiece(const QString& name, double widthInches, double lengthInches,
                           int quantity) {
    FPieces.InsertPiece(FPieces.rowCount(), {name, widthInches, lengthInches, quantity});
}

// Maps a cell of the view, which shows the sorting proxy, to the same cell of FPieces; once a
// column is sorted, shown row 0 may be model row 5.
QModelIndex TfrmCutList::SourceIndex(const QModelIndex& shown) const {
    return static_cast<QSortFilterProxyModel*>(gridPieces->model())->mapToSource(shown);
}

// Width and length editors go first: either may refuse its entry and stay open, and then nothing
// else is closed. For any other editor on the current cell, commitData writes its text into the
// model and closeEditor with NoHint closes it without moving the current cell.
bool TfrmCutList::TakeInEditors() {
    if (!widths->TakeInOpenEditor() || !lengths->TakeInOpenEditor())
        return false;
    // A name or a quantity being edited goes in as it stands.
    const QModelIndex current = gridPieces->currentIndex();
    if (QWidget* editor = gridPieces->indexWidget(current)) {
        QAbstractItemDelegate* delegate = gridPieces->itemDelegateForIndex(current);
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    return true;
}

void TfrmCutList::AddPieceHere() {
    if (!TakeInEditors())
        return;
    const QModelIndex current = gridPieces->currentIndex();
    // Inserted in the model after the current cell's model row. A current shown row 0 that holds
    // model row 4 puts the piece at row 4 + 1 = 5; with no current cell, the piece goes at the
    // end.
    const int at = current.isValid() ? SourceIndex(current).row() + 1 : FPieces.rowCount();
    // No size yet: the cells stay empty until one is typed.
    FPieces.InsertPiece(at, {tr("Piece %1").arg(++FNamed), QVariant(), QVariant(), 1});
    const auto* sorted = static_cast<QSortFilterProxyModel*>(gridPieces->model());
    // Mapped back through the proxy because a sorted view may show the new row somewhere other
    // than at.
    const QModelIndex name = sorted->mapFromSource(FPieces.index(at, kName));
    gridPieces->setCurrentIndex(name);
    gridPieces->setFocus();
    gridPieces->edit(name);
}

void TfrmCutList::RemovePieces() {
    if (!TakeInEditors())
        return;
    // One entry per selected cell, so a row with three selected cells is listed three times.
    std::vector<int> rows;
    for (const QModelIndex& index : gridPieces->selectionModel()->selectedIndexes())
        rows.push_back(SourceIndex(index).row());
    // With no selection, the current cell's row is used; with neither, there is only a beep.
    if (rows.empty() && gridPieces->currentIndex().isValid())
        rows.push_back(SourceIndex(gridPieces->currentIndex()).row());
    if (rows.empty()) {
        platform::widgets::Beep();
        return;
    }
    FPieces.RemovePieces(rows);
}

void TfrmCutList::ClearCells() {
    if (!TakeInEditors())
        return;
    QModelIndexList cells;
    for (const QModelIndex& index : gridPieces->selectionModel()->selectedIndexes())
        if (index.column() != kName)
            cells.push_back(SourceIndex(index));
    // Names are not cleared: a piece keeps one.
    if (cells.isEmpty()) {
        platform::widgets::Beep();
        return;
    }
    FPieces.ClearCells(cells);
}

void TfrmCutList::Undo() {
    // Open editors are taken in first, so a typed entry becomes a step of its own before the stack
    // moves, and no editor stays open over a cell the step changes.
    if (TakeInEditors())
        FUndo.undo();
}

void TfrmCutList::Redo() {
    if (TakeInEditors())
        FUndo.redo();
}

bool TfrmCutList::eventFilter(QObject* object, QEvent* event) {
    // Only a paste key on the table itself is handled here. While FPasting is set, the paste
    // re-sent below passes through to the view.
    if (object != gridPieces || event->type() != QEvent::KeyPress || FPasting ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return QMainWindow::eventFilter(object, event);
    // Rows and names are pasted by PasteHere. The event is eaten so the view does not paste it a
    // second time.
    if (PasteKindHere() != PasteKind::Cells) {
        PasteHere();
        return true;
    }
    // The paste goes on to the view and its delegates as it would have,
    // its cells gathered into one step.
    struct Pasting {
        TfrmCutList& form;
        // BeginStep in the constructor and EndStep in the destructor bracket the re-sent paste, so
        // the step is ended and FPasting is reset even if the paste throws. The re-sent event runs
        // this filter again, and FPasting lets it through; returning true keeps the first delivery
        // from pasting twice.
        explicit Pasting(TfrmCutList& form) : form(form) {
            form.FPasting = true;
            form.FPieces.BeginStep(TfrmCutList::tr("Paste"));
        }
        ~Pasting() {
            form.FPieces.EndStep();
            form.FPasting = false;
        }
    } pasting(*this);
    QCoreApplication::sendEvent(gridPieces, event);
    return true;
}

void TfrmCutList::closeEvent(QCloseEvent* event) {
    // TakeInEditors comes first, so a refused length keeps the window open without asking about
    // saving.
    if (TakeInEditors() && MaySetListAside())
        event->accept();
    else
        event->ignore();
}

bool TfrmCutList::MaySetListAside() {
    if (FUndo.isClean())
        return true;
    QMessageBox box(QMessageBox::Warning, BoxTitle(),
                    tr("The cut list has changes that are not saved."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setInformativeText(tr("Save them first?"));
    box.setDefaultButton(QMessageBox::Save);
    box.exec();
    // Cancel, and any way of leaving the box without choosing Save or Discard, keeps the list.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Save:
        // A save that is refused, cancelled in its dialog or fails keeps the list as well.
        return Save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool TfrmCutList::NewList() {
    if (!TakeInEditors() || !MaySetListAside())
        return false;
    // The stack is cleared after the list is replaced, so the empty list is the clean state and
    // nothing before it can be undone.
    FPieces.ReplacePieces({});
    FUndo.clear();
    FPath.clear();
    FNamed = 0;
    UpdateTitle();
    return true;
}

bool TfrmCutList::OpenFile(const QString& path) {
    // Each step runs only if the one before it succeeded: there is no question while an entry is
    // refused, and no read if the user cancels.
    return TakeInEditors() && MaySetListAside() && ReadFile(path);
}

void TfrmCutList::OpenChosen() {
    if (!TakeInEditors() || !MaySetListAside())
        return;
    // The dialog opens in the folder of the current file.
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open cut list"), QFileInfo(FPath).path(), tr("Cut lists (*.csv);;All files (*)"));
    if (!path.isEmpty())
        ReadFile(path);
}

bool TfrmCutList::ReadFile(const QString& path) {
    QFile file(path);
    // Each refusal below returns before ReplacePieces, so the list, its path and its undo steps
    // stay as they were.
    if (!file.open(QIODevice::ReadOnly)) {
        ShowFileError(tr("Cannot open \"%1\": %2.").arg(FileName(path), file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns no status of its own; the device's error after it tells whether the read
    // stopped short.
    if (file.error() != QFileDevice::NoError) {
        ShowFileError(tr("Cannot read \"%1\": %2.").arg(FileName(path), file.errorString()));
        return false;
    }
    // The bytes go to ReadCutList as they are, since it checks the UTF-8 and the byte order mark
    // itself.
    const cutlist::CutListReading reading = cutlist::ReadCutList(
        std::string_view(bytes.constData(), bytes.size()), kRoundTo, platform::DecimalSeparator());
    if (reading.refusal) {
        ShowFileError(tr("\"%1\" is not a cut list.\n%2")
                          .arg(FileName(path), QString::fromStdString(reading.refusal->Text())));
        return false;
    }
    std::vector<TPieceModel::Piece> pieces;
    for (const cutlist::ListedPiece& listed : reading.pieces)
        pieces.push_back(PieceOf(listed));
    FPieces.ReplacePieces(pieces);
    // Cleared after the replacement, so the opened file is the clean state and the title shows no
    // change.
    FUndo.clear();
    FPath = path;
    FNamed = 0;
    UpdateTitle();
    // Added to the recent files only once the file has been read as a cut list.
    RememberFile(path);
    return true;
}

bool TfrmCutList::Save() {
    // A list that has never been saved goes through the dialog first; SaveAs and SaveFile take in
    // open editors themselves.
    return FPath.isEmpty() ? SaveAs() : SaveFile(FPath);
}

bool TfrmCutList::SaveAs() {
    if (!TakeInEditors())
        return false;
    QString path = QFileDialog::getSaveFileName(this, tr("Save cut list"), FPath,
                                                tr("Cut lists (*.csv);;All files (*)"));
    if (path.isEmpty())
        return false;
    // "job" becomes "job.csv", while "job.txt" keeps its own suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += ".csv";
    return SaveFile(path);
}

bool TfrmCutList::SaveFile(const QString& path) {
    if (!TakeInEditors())
        return false;
    std::vector<cutlist::ListedPiece> listed;
    // Rows are written in the model's order, not the order a sorted column shows.
    for (int row = 0; row < FPieces.rowCount(); ++row)
        listed.push_back(ListedOf(FPieces.PieceAt(row)));
    std::string text;
    try {
        // A length that no cell can write is refused here, before any file is touched.
        text = cutlist::WriteCutList(listed, kRoundTo, platform::DecimalSeparator());
    } catch (const std::invalid_argument& error) {
        ShowFileError(tr("Cannot save \"%1\": %2.").arg(FileName(path), error.what()));
        return false;
    }
    // A write shorter than the text fails the save before commit, so the uncommitted file is
    // discarded and never put in place.
    QSaveFile file(path);
    const auto size = static_cast<qint64>(text.size());
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), size) != size ||
        !file.commit()) {
        ShowFileError(tr("Cannot save \"%1\": %2.").arg(FileName(path), file.errorString()));
        return false;
    }
    FPath = path;
    // setClean marks this state as saved. UpdateTitle still runs directly, because a save under a
    // new name changes the title while the stack may already have been clean.
    FUndo.setClean();
    UpdateTitle();
    RememberFile(path);
    TellDone(tr("Saved %1").arg(FileName(path)));
    return true;
}

void TfrmCutList::ShowFileError(const QString& text) {
    QMessageBox::warning(this, BoxTitle(), text);
}

QString TfrmCutList::ListName() const {
    return FPath.isEmpty() ? tr("Untitled") : FileName(FPath);
}

void TfrmCutList::UpdateTitle() {
    setWindowTitle(tr("%1[*] - Cut list").arg(ListName()));
    // The [*] in the title shows only while the list differs from its last opened, saved or new
    // state.
    setWindowModified(!FUndo.isClean());
}

void TfrmCutList::UpdateTotals() {
    const char separator = platform::DecimalSeparator();
    lblArea->setText(
        tr("Total area: %1")
            .arg(QString::fromStdString(cutlist::AreaText(FTotals->AreaSquareFeet(), separator))));
    lblLength->setText(tr("Total length: %1")
                           .arg(QString::fromStdString(
                               cutlist::LengthText(FTotals->LengthInches(), kRoundTo, separator))));
    // The label gives how many pieces the total area leaves out and names the first kNamesShown of
    // them; it is hidden when there are none.
    const std::size_t leftOut = FTotals->Tally().LeftOutCount();
    lblLeftOut->setText(
        TPieceTotals::LeftOutNote(leftOut, FTotals->FirstLeftOutNames(TPieceTotals::kNamesShown)));
    lblLeftOut->setVisible(leftOut > 0);
}
