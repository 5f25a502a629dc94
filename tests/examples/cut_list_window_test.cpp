// The cut list's window through real key and mouse events: toolbar buttons
// that keep their place, recent files, Quit, the program's name and icon,
// columns that fit, totals that never run together, a quantity editor that
// shows only what is typed, and the order pieces are shown in.
#include "cut_list_running.h"
#include "message_box_watcher.h"

#include "lengthedit/lorvan_delegate.h"
#include "lengthedit/mask_lorvan.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace {

// Short names for the form's column numbers, used with Cell and the header.
constexpr int kName = TfrmCutList::kName;
constexpr int kWidth = TfrmCutList::kWidth;
constexpr int kLength = TfrmCutList::kLength;
constexpr int kQuantity = TfrmCutList::kQuantity;

// Writes a list file with the header row and the given rows, by default one piece "Top". A failed
// open returns from this helper only.
void WriteList(const QString& path, const QByteArray& pieces = "Top,1',3',1\r\n") {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Name,Width,Length,Quantity\r\n" + pieces);
}

// Opens File > Open Recent with the mouse; its entries.
QList<QAction*> OpenRecentMenu(RunningCutList& list) {
    // Returns an empty list when the File menu or the submenu does not open, so comparisons fail
    // on contents rather than crash.
    QMenu* file = list.OpenMenu("File");
    if (file == nullptr)
        return {};
    QMenu* recent = list.form->mnuRecent;
    // Clicks the submenu's entry where the File menu draws it, as a user would; qWaitFor then
    // gives the submenu time to appear.
    QTest::mouseClick(file, Qt::LeftButton, {},
                      file->actionGeometry(recent->menuAction()).center());
    if (!QTest::qWaitFor([&] { return recent->isVisible(); }))
        return {};
    return recent->actions();
}

void CloseMenus() {
    // The open submenu is the active popup first; closing it leaves the File menu active, so the
    // loop runs until none is left.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

QStringList EntryTexts(const QList<QAction*>& entries) {
    QStringList texts;
    for (const QAction* entry : entries)
        texts.push_back(entry->text());
    return texts;
}

// How many columns of `image` hold a pixel other than `paper`.
int InkedColumns(const QImage& image, QRgb paper) {
    // Each column is counted once: the inner loop stops at its first pixel that differs from
    // paper.
    int inked = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != paper) {
                ++inked;
                break;
            }
    return inked;
}

} // namespace

class CutListWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Clearing settings before each test keeps recent files from one test out of the next.
    void init() {
        platform::SetDecimalSeparator('.');
        QSettings().clear();
    }

    void toolbarButtonsKeepTheirPlaceAndSize() {
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        list.form->undoStack->clear();
        auto* tools = list.form->findChild<QToolBar*>();
        // With text beside icon, each button's width follows its text, which is why the geometries
        // below must not move when Undo and Redo change what they describe.
        QCOMPARE(tools->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QList<QAction*> actions;
        QList<QRect> before;
        for (QAction* action : tools->actions()) {
            if (action->isSeparator())
                continue;
            actions.push_back(action);
            // Geometry of every button, kept to compare after each undo or redo.
            before.push_back(list.ToolButton(action)->geometry());
            QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
            QVERIFY(!action->icon().pixmap(16).isNull());
        }
        QVERIFY(actions.contains(list.form->actUndo) && actions.contains(list.form->actRedo));

        // An undoable edit, an undo, and the buttons stay where they were.
        list.Click(list.Cell(0, kQuantity));
        // Delete on the quantity cell is one undoable clear, and processEvents lets the actions
        // update. The command's name goes into the tooltip while the text stays "&Undo", so button
        // sizes stay put.
        QTest::keyClick(list.Grid(), Qt::Key_Delete);
        QCoreApplication::processEvents();
        QCOMPARE(list.form->actUndo->toolTip(), QString("Undo Clear Quantity (Ctrl+Z)"));
        QCOMPARE(list.form->actUndo->text(), QString("&Undo"));
        for (int at = 0; at < actions.size(); ++at)
            QCOMPARE(list.ToolButton(actions[at])->geometry(), before[at]);
        // Clicking Undo puts the quantity back. Insert then adds a piece and Escape closes its
        // editor, leaving the addition as the command to undo.
        QTest::mouseClick(list.ToolButton(list.form->actUndo), Qt::LeftButton);
        QTest::keyClick(list.Grid(), Qt::Key_Insert);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(list.form->actUndo->toolTip(), QString("Undo Add piece (Ctrl+Z)"));
        QCOMPARE(list.form->actRedo->text(), QString("&Redo"));
        QCOMPARE(static_cast<QToolButton*>(list.ToolButton(list.form->actUndo))->text(),
                 QString("Undo"));
        for (int at = 0; at < actions.size(); ++at)
            QCOMPARE(list.ToolButton(actions[at])->geometry(), before[at]);
        // Ctrl+Z undoes the addition, so Redo now names it.
        list.Keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(list.form->actRedo->toolTip(), QString("Redo Add piece (Ctrl+Shift+Z)"));
        for (int at = 0; at < actions.size(); ++at)
            QCOMPARE(list.ToolButton(actions[at])->geometry(), before[at]);
    }

    void recentFilesAreNewestFirstAndAtMostEight() {
        QTemporaryDir folder;
        MessageBoxWatcher boxes;
        RunningCutList list;
        // The test's own settings, not the user's.
        QVERIFY(!SettingsFolder().isEmpty());
        // Settings are written under SettingsFolder, set for the run in main, so the user's recent
        // files are neither read nor changed.
        QVERIFY2(QSettings().fileName().startsWith(SettingsFolder() + "/"),
                 qPrintable(QSettings().fileName()));
        // With settings cleared there are no recent files, and the submenu is disabled.
        QVERIFY(!list.form->mnuRecent->isEnabled());
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        QVERIFY(list.form->SaveFile(folder.filePath("a.csv")));
        QVERIFY(list.form->SaveFile(folder.filePath("b.csv")));
        // Saving adds a file too: the newest save comes first, numbered &1.
        QCOMPARE(EntryTexts(OpenRecentMenu(list)), QStringList({"&1 b.csv", "&2 a.csv"}));
        CloseMenus();

        // Opened, a list goes first; a list saved again does not come twice.
        WriteList(folder.filePath("c.csv"));
        QVERIFY(list.form->OpenFile(folder.filePath("c.csv")));
        // Saving a.csv again moves it to the front rather than adding a second entry.
        QVERIFY(list.form->SaveFile(folder.filePath("a.csv")));
        QCOMPARE(EntryTexts(OpenRecentMenu(list)),
                 QStringList({"&1 a.csv", "&2 c.csv", "&3 b.csv"}));
        CloseMenus();
        // Ten more saves push the list past eight; the oldest drop off, leaving list9 down to
        // list2.
        for (int file = 0; file < 10; ++file)
            QVERIFY(list.form->SaveFile(folder.filePath(QString("list%1.csv").arg(file))));
        const QStringList texts = EntryTexts(OpenRecentMenu(list));
        CloseMenus();
        QCOMPARE(texts.size(), 8);
        QCOMPARE(texts.front(), QString("&1 list9.csv"));
        QCOMPARE(texts.back(), QString("&8 list2.csv"));
        QVERIFY(boxes.Boxes().isEmpty());
        // Kept from one run to the next: a window of its own finds them.
        RunningCutList another;
        // A second window reads the same settings and lists the same eight.
        QCOMPARE(EntryTexts(OpenRecentMenu(another)), texts);
        CloseMenus();
    }

    void recentFileOpensWhenChosenAndAMissingOneIsDropped() {
        QTemporaryDir folder;
        const QString top = folder.filePath("top.csv");
        const QString gone = folder.filePath("gone.csv");
        const QString later = folder.filePath("later.csv");
        WriteList(top, "Top,1',3',1\r\n");
        WriteList(gone);
        WriteList(later);
        RunningCutList list;
        QVERIFY(list.form->OpenFile(top));
        QVERIFY(list.form->OpenFile(gone));
        QVERIFY(list.form->OpenFile(later));
        QVERIFY(list.form->NewList());

        // A file gone before the menu opens is not in it.
        QVERIFY(QFile::remove(gone));
        // The files were opened as top, gone, later and are listed newest first. gone.csv is left
        // out because its file was removed.
        QList<QAction*> entries = OpenRecentMenu(list);
        QCOMPARE(EntryTexts(entries), QStringList({"&1 later.csv", "&2 top.csv"}));
        // The second entry is top.csv; opening it moves it to the front for the next look.
        RunningCutList::ClickEntry(list.form->mnuRecent, entries[1]);
        QTRY_COMPARE(list.form->FilePath(), top);
        QCOMPARE(list.Rows(), 1);
        QCOMPARE(list.Name(0), QString("Top"));

        // One that goes while the menu is open is refused when chosen, and
        // dropped.
        entries = OpenRecentMenu(list);
        QCOMPARE(EntryTexts(entries), QStringList({"&1 top.csv", "&2 later.csv"}));
        // The file is removed after the menu was built, so its entry is still offered. Choosing it
        // raises a box, answered Ok, leaves top.csv open and takes the entry off the list.
        QVERIFY(QFile::remove(later));
        BoxAnswerer ok(QMessageBox::Ok);
        RunningCutList::ClickEntry(list.form->mnuRecent, entries[1]);
        QTRY_COMPARE(ok.Texts().size(), 1);
        QCOMPARE(ok.Texts()[0], QString("\"%1\" is no longer there.").arg(later));
        QCOMPARE(list.form->FilePath(), top);
        QCOMPARE(EntryTexts(OpenRecentMenu(list)), QStringList({"&1 top.csv"}));
        CloseMenus();
    }

    void ctrlQQuitsAskingAboutUnsavedChanges() {
        RunningCutList list;
        // Every standard Quit binding the platform has must be kept, and Ctrl+Q is required
        // whatever that list holds.
        for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Quit))
            QVERIFY(list.form->actQuit->shortcuts().contains(keys));
        QVERIFY(list.form->actQuit->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
        QVERIFY(list.OpenMenu("File")->actions().contains(list.form->actQuit));
        CloseMenus();
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        {
            BoxAnswerer cancel(QMessageBox::Cancel);
            // With changes unsaved, Ctrl+Q asks first, and Cancel keeps the window open.
            list.Keys(Qt::CTRL | Qt::Key_Q);
            QTRY_COMPARE(cancel.Texts().size(), 1);
            QCOMPARE(cancel.Texts()[0], QString("The cut list has changes that are not saved."));
            QVERIFY(list.form->isVisible());
        }
        {
            // As the desktop does once the box is gone.
            QApplication::setActiveWindow(list.form.get());
            // Ctrl+Q reaches the action only while the form is the active window, so it is made
            // active again before the second press.
            QVERIFY(QTest::qWaitForWindowActive(list.form.get()));
            BoxAnswerer discard(QMessageBox::Discard);
            list.Keys(Qt::CTRL | Qt::Key_Q);
            QTRY_VERIFY(!list.form->isVisible());
            QCOMPARE(discard.Texts().size(), 1);
        }
        // Nothing unsaved: no question.
        RunningCutList saved;
        MessageBoxWatcher boxes;
        saved.Keys(Qt::CTRL | Qt::Key_Q);
        // A fresh window has no changes, so Ctrl+Q closes it with no box.
        QTRY_VERIFY(!saved.form->isVisible());
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void theWindowHasAnIconAndTheProgramItsName() {
        RunningCutList list;
        QCOMPARE(QGuiApplication::applicationDisplayName(), QString("Cut list"));
        const QPixmap icon = list.form->windowIcon().pixmap(32);
        QVERIFY(!icon.isNull());
        QVERIFY(!QIcon(":/cutlist/cutlist.png").availableSizes().isEmpty());
        // The icon's middle pixel at 32 px is not wholly transparent, so something is drawn, not
        // just an empty pixmap of that size.
        QVERIFY(icon.toImage().pixelColor(16, 16).alpha() > 0);
    }

    void everyBoxSaysCutList() {
        QTemporaryDir folder;
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        {
            // Unsaved changes, then a file that is not there.
            BoxAnswerer discard(QMessageBox::Discard);
            // Opening a missing file with changes unsaved shows two boxes: the question, answered
            // Discard, and then the missing file. Both carry the title "Cut list".
            QVERIFY(!list.form->OpenFile(folder.filePath("missing.csv")));
            QCOMPARE(discard.Titles(), QStringList({"Cut list", "Cut list"}));
        }
        // A refused entry, told by the library's box.
        MessageBoxWatcher boxes;
        list.Click(list.Cell(0, kLength));
        QTest::keyClick(list.Grid(), Qt::Key_F2);
        // F2 puts a TMaskLorvan editor over the length cell. Typing at position 7 and pressing
        // Return gives an entry that the library refuses with its own box.
        auto* field = qobject_cast<TMaskLorvan*>(list.Grid()->indexWidget(list.Cell(0, kLength)));
        QVERIFY(field != nullptr);
        field->setCursorPosition(7);
        QTest::keyClicks(field, "13");
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].caption, QString("Cut list"));
        // Escape drops the refused entry and closes the editor.
        QTest::keyClick(field, Qt::Key_Escape);
    }

    void nameStretchesAndNumbersFit() {
        RunningCutList list;
        // Sizes of 9999' 11 15/16" and a quantity of 9999 give long texts for every number column.
        list.form->AddPiece("Rail", 12 * 9999 + 11 + 15.0 / 16, 12 * 9999 + 11 + 15.0 / 16, 9999);
        QHeaderView* header = list.Grid()->horizontalHeader();
        const QFontMetrics metrics = list.Grid()->fontMetrics();
        // Every size and quantity shows whole: its text fits its column.
        for (int column : {kWidth, kLength, kQuantity}) {
            QStyleOptionViewItem option;
            option.initFrom(list.Grid());
            option.widget = list.Grid();
            option.font = list.Grid()->font();
            const QModelIndex cell = list.Cell(0, column);
            // The delegate's own size hint for this cell, measured as the grid would paint it.
            const int needed =
                list.Grid()->itemDelegateForIndex(cell)->sizeHint(option, cell).width();
            QVERIFY2(header->sectionSize(column) >= needed,
                     qPrintable(QString("%1: %2 < %3")
                                    .arg(column)
                                    .arg(header->sectionSize(column))
                                    .arg(needed)));
            QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
        }
        QVERIFY(header->sectionSize(kQuantity) >= metrics.horizontalAdvance("9999"));
        // Fixed: the quantity column keeps its width as the window grows.
        QCOMPARE(header->sectionResizeMode(kQuantity), QHeaderView::Fixed);

        // A wider window widens the name alone.
        const QList<int> before = {header->sectionSize(kWidth), header->sectionSize(kLength),
                                   header->sectionSize(kQuantity)};
        const int name = header->sectionSize(kName);
        const int room = list.Grid()->viewport()->width();
        QCOMPARE(header->length(), room);
        // 200 px more window; once the layout settles, the viewport should have grown by more than
        // 150.
        list.form->resize(list.form->width() + 200, list.form->height());
        QTRY_VERIFY(list.Grid()->viewport()->width() > room + 150);
        // All of the new room goes to the name column.
        QCOMPARE(header->sectionSize(kName), name + list.Grid()->viewport()->width() - room);
        QCOMPARE(QList<int>({header->sectionSize(kWidth), header->sectionSize(kLength),
                             header->sectionSize(kQuantity)}),
                 before);
        // The columns fill the table: no empty band beside the quantity.
        QCOMPARE(header->length(), list.Grid()->viewport()->width());
    }

    void totalsNeverRunTogether_data() {
        QTest::addColumn<int>("width");
        // 0 asks for a width below any the window allows; 900 asks for one with room to spare.
        QTest::newRow("narrow") << 0;
        QTest::newRow("wide") << 900;
    }
    void totalsNeverRunTogether() {
        QFETCH(int, width);
        RunningCutList list;
        list.form->AddPiece("Beam", 12 * 9999.0, 12 * 9999 + 11 + 15.0 / 16, 9999);
        QLabel* area = list.form->lblArea;
        QLabel* length = list.form->lblLength;
        // As narrow as the window goes.
        list.form->resize(width, list.form->height());
        // The window keeps room for the wider total, once the labels have
        // asked for it.
        QTRY_VERIFY(list.form->width() >=
                    std::max(area->sizeHint().width(), length->sizeHint().width()));
        // The window takes the asked width or its minimum, whichever is larger; at 0 that is the
        // minimum.
        QTRY_COMPARE(list.form->width(), std::max(width, list.form->minimumSizeHint().width()));
        const int side = area->sizeHint().width() + length->sizeHint().width();
        // At its narrowest the window is narrower than the two totals side by side, so they must
        // stack to stay apart.
        if (width == 0)
            QVERIFY2(list.form->width() < side,
                     qPrintable(QString("%1 >= %2").arg(list.form->width()).arg(side)));
        auto placed = [&](QLabel* label) {
            // Each label's rectangle in the form's coordinates, so labels under different parents
            // can be compared.
            return QRect(label->mapTo(list.form.get(), QPoint(0, 0)), label->size());
        };
        QVERIFY(!placed(area).intersects(placed(length)));
        for (QLabel* label : {area, length}) {
            QVERIFY(label->isVisible());
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            QVERIFY(label->height() >= label->sizeHint().height());
            QVERIFY(list.form->rect().contains(placed(label)));
            QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
        }
        // Wide, one line: the area left, the length right.
        if (width != 0) {
            QCOMPARE(placed(area).top(), placed(length).top());
            QVERIFY(placed(area).right() < placed(length).left());
        } else {
            // Narrow: the area sits above the length.
            QVERIFY(placed(area).bottom() < placed(length).top());
        }
    }

    void quantityEditorShowsOnlyWhatIsTyped() {
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 4);
        list.form->AddPiece("Top", 11.25, 36.0, 1);
        // The second one has no quantity: nothing beneath to show through.
        list.Click(list.Cell(1, kQuantity));
        // Deleting row 1's quantity leaves that cell empty, so its editor has nothing beneath it.
        QTest::keyClick(list.Grid(), Qt::Key_Delete);
        // Opens the quantity editor on a row, replaces its text with "3" and grabs what the form
        // shows where the editor sits. An empty image means no spin box appeared.
        auto typed = [&](int row) {
            list.Click(list.Cell(row, kQuantity));
            QTest::keyClick(list.Grid(), Qt::Key_F2);
            auto* box =
                qobject_cast<QSpinBox*>(list.Grid()->indexWidget(list.Cell(row, kQuantity)));
            if (box == nullptr)
                return QImage();
            box->selectAll();
            QTest::keyClicks(box, "3");
            QCoreApplication::processEvents();
            // What the window shows there: the editor over its cell.
            const QImage shown =
                list.form->grab(QRect(box->mapTo(list.form.get(), QPoint(0, 0)), box->size()))
                    .toImage();
            QTest::keyClick(box, Qt::Key_Escape);
            return shown;
        };
        const QImage overFour = typed(0);
        const QImage overNothing = typed(1);
        QVERIFY(!overFour.isNull() && !overNothing.isNull());
        QCOMPARE(overFour.size(), overNothing.size());
        // The 3 is there, and nothing else of the cell.
        QVERIFY(InkedColumns(overFour, overFour.pixel(1, 1)) > 0);
        // The same typed text over a cell holding 4 and over an empty one: equal images mean the 4
        // did not show through.
        QVERIFY2(overFour == overNothing, "the old quantity shows beside the typed one");
    }

    void sortedRowsAreNumberedAsShownAndUnsortedComesBack() {
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        list.form->AddPiece("Back", 35.25, 71.25, 1);
        list.form->AddPiece("Shelf", 11.25, 34.5, 4);
        QHeaderView* header = list.Grid()->horizontalHeader();
        // Clicking the name section sorts by name, ascending.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(kName) + 5, header->height() / 2));
        QCOMPARE(QStringList({list.Name(0), list.Name(1), list.Name(2)}),
                 QStringList({"Back", "Shelf", "Side"}));
        QCOMPARE(header->sortIndicatorSection(), kName);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(list.Grid()->model()->headerData(row, Qt::Vertical).toInt(), row + 1);

        QMenu* view = list.OpenMenu("View");
        QVERIFY(view != nullptr);
        QVERIFY(view->actions().contains(list.form->actUnsorted));
        // Unsorted brings back the entry order and clears the sort indicator to -1.
        RunningCutList::ClickEntry(view, list.form->actUnsorted);
        QTRY_COMPARE(list.Name(0), QString("Side"));
        QCOMPARE(QStringList({list.Name(0), list.Name(1), list.Name(2)}),
                 QStringList({"Side", "Back", "Shelf"}));
        QCOMPARE(header->sortIndicatorSection(), -1);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(list.Grid()->model()->headerData(row, Qt::Vertical).toInt(), row + 1);
        // A piece added now goes where it is entered.
        list.Click(list.Cell(0, kName));
        // With row 0 chosen, Insert puts the new piece at row 1 of the shown order, and Escape
        // leaves it there.
        QTest::keyClick(list.Grid(), Qt::Key_Insert);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(list.Name(1), QString("Piece 1"));
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    // The settings folder lives for the whole run, so every window in every test reads and writes
    // the same temporary settings. StartAsTheProgram is given it before any test runs.
    QTemporaryDir settings;
    StartAsTheProgram(settings);
    CutListWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "cut_list_window_test.moc"
