// The form's window around the table: icons, Quit, the recent files, View's
// Unsorted, the columns' widths and the status bar's messages.
#include "cut_list_form.h"

#include "cut_list_application.h"
#include "cut_list_file.h"
#include "recent_files.h"

#include "lengthedit/lorvan_delegate.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace {

// How long a message stays in the status bar, in milliseconds.
constexpr int kRefusalShown = 10000;
constexpr int kDoneShown = 5000;

// The desktop theme's icon, or the style's where there is no theme.
QIcon Icon(const QWidget& widget, const char* name, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QString::fromLatin1(name), widget.style()->standardIcon(fallback));
}

// The longest length a cell writes: 9999' 11 15/16".
constexpr double kLongestInches = 12.0 * 9999 + 11 + 15.0 / 16;

} // namespace

void TfrmCutList::CreateWindowActions() {
    actQuit = new QAction(tr("&Quit"), this);
    // Ctrl+Q as well, where the desktop's keys have no Quit.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (!quitKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Q)))
        quitKeys.push_back(QKeySequence(Qt::CTRL | Qt::Key_Q));
    actQuit->setShortcuts(quitKeys);
    actQuit->setToolTip(tr("Quit the program (Ctrl+Q)"));
    // As closing the window: unsaved changes are asked about first.
    connect(actQuit, &QAction::triggered, this, [this] { close(); });

    actUnsorted = new QAction(tr("&Unsorted"), this);
    actUnsorted->setToolTip(tr("Show the pieces in the order they were entered"));
    connect(actUnsorted, &QAction::triggered, this,
            [this] { gridPieces->sortByColumn(-1, Qt::AscendingOrder); });

    mnuRecent = new QMenu(tr("Open &Recent"), this);
    connect(mnuRecent, &QMenu::aboutToShow, this, &TfrmCutList::UpdateRecentMenu);
}

void TfrmCutList::FinishWindow() {
    setWindowIcon(cutlist::ApplicationIcon());
    actNew->setIcon(Icon(*this, "document-new", QStyle::SP_FileIcon));
    actOpen->setIcon(Icon(*this, "document-open", QStyle::SP_DialogOpenButton));
    actSave->setIcon(Icon(*this, "document-save", QStyle::SP_DialogSaveButton));
    actSaveAs->setIcon(QIcon::fromTheme("document-save-as"));
    actClose->setIcon(Icon(*this, "window-close", QStyle::SP_DialogCloseButton));
    actQuit->setIcon(QIcon::fromTheme("application-exit"));
    actUndo->setIcon(Icon(*this, "edit-undo", QStyle::SP_ArrowBack));
    actRedo->setIcon(Icon(*this, "edit-redo", QStyle::SP_ArrowForward));
    actAddPiece->setIcon(Icon(*this, "list-add", QStyle::SP_FileIcon));
    actRemovePiece->setIcon(Icon(*this, "list-remove", QStyle::SP_TrashIcon));
    actCut->setIcon(QIcon::fromTheme("edit-cut"));
    actCopy->setIcon(QIcon::fromTheme("edit-copy"));
    actPaste->setIcon(QIcon::fromTheme("edit-paste"));
    actClearCells->setIcon(QIcon::fromTheme("edit-delete"));
    actSelectAll->setIcon(QIcon::fromTheme("edit-select-all"));

    connect(widths, &TLorvanDelegate::Refused, this, &TfrmCutList::TellRefusal);
    connect(lengths, &TLorvanDelegate::Refused, this, &TfrmCutList::TellRefusal);
    FitColumns();
    UpdateRecentMenu();
}

void TfrmCutList::FitColumns() {
    QHeaderView* header = gridPieces->horizontalHeader();
    header->setStretchLastSection(false);
    // The name takes what the numbers leave.
    header->setSectionResizeMode(kName, QHeaderView::Stretch);
    // The sizes as wide as the longest a cell writes, the quantity as its
    // editor with 9999 in it; neither less than its header.
    const int margins =
        2 * (gridPieces->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, gridPieces) +
             1) +
        gridPieces->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 2;
    const int sizes = gridPieces->fontMetrics().horizontalAdvance(
                          widths->WrittenLength(kLongestInches).value_or("9999' 11 15/16\"")) +
                      margins;
    for (int column : {kWidth, kLength})
        gridPieces->setColumnWidth(column, std::max(sizes, header->sectionSizeHint(column)));
    QSpinBox most;
    most.setRange(0, cutlist::kMostPieces);
    most.setValue(cutlist::kMostPieces);
    most.setFrame(false);
    header->setSectionResizeMode(kQuantity, QHeaderView::Fixed);
    gridPieces->setColumnWidth(
        kQuantity, std::max(most.sizeHint().width(), header->sectionSizeHint(kQuantity)));
}

void TfrmCutList::UpdateRecentMenu() {
    cutlist::TRecentFiles recent;
    recent.DropMissing();
    mnuRecent->clear();
    const QStringList files = recent.Files();
    int number = 0;
    for (const QString& path : files) {
        ++number;
        QAction* entry =
            mnuRecent->addAction(tr("&%1 %2").arg(number).arg(QFileInfo(path).fileName()));
        entry->setToolTip(path);
        entry->setStatusTip(path);
        connect(entry, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    mnuRecent->setEnabled(!files.isEmpty());
}

void TfrmCutList::OpenRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        // Gone since the menu was made: said, and left out from now on.
        cutlist::TRecentFiles().Remove(path);
        UpdateRecentMenu();
        ShowFileError(tr("\"%1\" is no longer there.").arg(path));
        return;
    }
    OpenFile(path);
}

void TfrmCutList::RememberFile(const QString& path) {
    cutlist::TRecentFiles().Add(path);
    UpdateRecentMenu();
}

void TfrmCutList::TellRefusal(const QString& message) {
    statusBar()->showMessage(message, kRefusalShown);
}

void TfrmCutList::TellDone(const QString& message) {
    statusBar()->showMessage(message, kDoneShown);
}

QString TfrmCutList::BoxTitle() const {
    return QGuiApplication::applicationDisplayName();
}
