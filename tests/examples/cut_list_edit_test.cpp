// The cut list's Edit menu, its context menu and the paste of whole rows,
// through real key and mouse events: rows from a spreadsheet or from the
// table's own copy added as one step, grids that do not fit refused with
// the reason in the status bar, and the status bar's word on refused entries
// and pastes and on a saved file.
#include "beep_counter.h"
#include "cut_list_running.h"
#include "message_box_watcher.h"

#include "lengthedit/lorvan_delegate.h"
#include "lengthedit/mask_lorvan.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// Drives the cut-list window through RunningCutList with clicks, keys, menus and the clipboard,
// then reads rows back with Name and Held, counts undo steps with Steps and reads the status bar's
// current message. Most tests start from WithBookcase's two pieces with no undo history, so step
// counts are compared from zero. MessageBoxWatcher records the boxes that open, which most tests
// expect to stay empty. A BeepCounter made just before an action counts only that action's beeps.
// The constants name TfrmCutList's columns.
constexpr int kName = TfrmCutList::kName;
constexpr int kWidth = TfrmCutList::kWidth;
constexpr int kLength = TfrmCutList::kLength;
constexpr int kQuantity = TfrmCutList::kQuantity;
// Where the feet-inch template keeps its inches: "   0 -  0  0/ 0".
constexpr int kInches = 7;

// The status bar's temporary message; it is empty before anything is shown and after clearMessage.
QString Status(const RunningCutList& list) {
    return list.form->statusBar()->currentMessage();
}

// Side, 11.25 × 72 in, quantity 2, goes in row 0, and Shelf, 11.25 × 34.5 in, quantity 4, in row
// 1. Clearing the undo stack keeps these additions out of the steps that Ctrl+Z could remove.
void WithBookcase(RunningCutList& list) {
    list.form->AddPiece("Side", 11.25, 72.0, 2);
    list.form->AddPiece("Shelf", 11.25, 34.5, 4);
    list.form->undoStack->clear();
}

// A right click on a cell: the press makes it current, and the window
// system follows the click with a context menu event, as on the desktop.
void RightClick(RunningCutList& list, const QModelIndex& index) {
    list.Click(index, Qt::RightButton);
    QWidget* viewport = list.Grid()->viewport();
    const QPoint at = list.Grid()->visualRect(index).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport, &menu);
}

// Compares each action's text with its '&' mnemonic markers removed, so a text such as "&Paste"
// matches "Paste"; returns the first match, or nullptr when the menu has none.
QAction* Entry(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text().remove('&') == text)
            return action;
    return nullptr;
}

} // namespace

class CutListEditTest : public QObject {
    Q_OBJECT

private slots:
    // init runs before each test slot, so every test starts with a point as the separator whatever
    // an earlier test set; the 35.25 in the third pasted case depends on it.
    void init() { platform::SetDecimalSeparator('.'); }

    // The same two pieces in three forms: line feeds or CR LF, with or without a last break, and
    // in the third row inches only, where 36" equals 3' and 71.25" equals 5' 11 1/4" (60 + 11.25).
    void rowsFromASpreadsheetGoAfterTheCurrentRowAsOneStep_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("LF") << "Top\t11 1/4\"\t3'\t1\nBack\t35 1/4\"\t5' 11 1/4\"\t1";
        QTest::newRow("CR LF, a final break")
            << "Top\t11 1/4\"\t3'\t1\r\nBack\t35 1/4\"\t5' 11 1/4\"\t1\r\n";
        QTest::newRow("LF, a final break") << "Top\t11 1/4\"\t36\"\t1\nBack\t35.25\"\t71.25\"\t1\n";
    }
    // The paste lands on row 0's name, so both pieces go between Side and Shelf. The total follows
    // from all four rows: 72 × 2 + 34.5 × 4 + 36 + 71.25 = 389.25 in, which is 32' (384 in) and 5
    // 1/4".
    void rowsFromASpreadsheetGoAfterTheCurrentRowAsOneStep() {
        QFETCH(QString, text);
        MessageBoxWatcher boxes;
        RunningCutList list;
        WithBookcase(list);
        QGuiApplication::clipboard()->setText(text);
        list.Click(list.Cell(0, kName));
        list.Keys(Qt::CTRL | Qt::Key_V);
        QCOMPARE(list.Rows(), 4);
        QCOMPARE(list.Name(0), QString("Side"));
        QCOMPARE(list.Name(1), QString("Top"));
        QCOMPARE(list.Held(1, kWidth).toDouble(), 11.25);
        QCOMPARE(list.Held(1, kLength).toDouble(), 36.0);
        QCOMPARE(list.Held(1, kQuantity).toInt(), 1);
        QCOMPARE(list.Name(2), QString("Back"));
        QCOMPARE(list.Held(2, kWidth).toDouble(), 35.25);
        QCOMPARE(list.Held(2, kLength).toDouble(), 71.25);
        QCOMPARE(list.Name(3), QString("Shelf"));
        QCOMPARE(list.Steps(), 1);
        QCOMPARE(list.form->lblLength->text(), QString("Total length: 32' 5 1/4\""));

        // One undo removes both pasted rows, and Ctrl+Shift+Z puts both back with their sizes.
        list.Keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(list.Rows(), 2);
        QCOMPARE(list.Name(1), QString("Shelf"));
        list.Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QCOMPARE(list.Rows(), 4);
        QCOMPARE(list.Name(2), QString("Back"));
        QCOMPARE(list.Held(2, kLength).toDouble(), 71.25);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void rowsGoIntoAnEmptyListAndAfterAnEmptyRow() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        // No row at all: the pieces are the list.
        QGuiApplication::clipboard()->setText("Side\t11 1/4\"\t6'\t2\n");
        list.Keys(Qt::CTRL | Qt::Key_V);
        QCOMPARE(list.Rows(), 1);
        QCOMPARE(list.Name(0), QString("Side"));
        QCOMPARE(list.Held(0, kLength).toDouble(), 72.0);

        // A new piece, no sizes yet, its width current.
        QTest::keyClick(list.Grid(), Qt::Key_Insert);
        // Insert opened an editor on the new row; Escape closes it, and the QTRY waits until focus
        // is back on the grid before the next click.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), list.Grid());
        QCOMPARE(list.Rows(), 2);
        // A width cell of a piece without sizes takes rows. They go after that piece, which keeps
        // its name and its empty width.
        list.Click(list.Cell(1, kWidth));
        QGuiApplication::clipboard()->setText("Top\t11 1/4\"\t3'\t1\nBottom\t11 1/4\"\t3'\t1");
        // Taken here so that the comparison covers the paste alone, not the insert before it.
        const int steps = list.Steps();
        list.Keys(Qt::CTRL | Qt::Key_V);
        QCOMPARE(list.Rows(), 4);
        QCOMPARE(list.Name(1), QString("Piece 1"));
        QVERIFY(!list.Held(1, kWidth).isValid());
        QCOMPARE(list.Name(2), QString("Top"));
        QCOMPARE(list.Name(3), QString("Bottom"));
        QCOMPARE(list.Steps(), steps + 1);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void theTablesOwnCopyOfWholeRowsPastesBackTheSamePieces() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        list.form->AddPiece("Shelf, upper", 11.25, 34.5, 4);
        list.form->AddPiece("Rail", 3 + 3.0 / 16, 89 + 13.0 / 16, 9999);
        // A piece with empty cells: a new one, its quantity cleared.
        QTest::keyClick(list.Grid(), Qt::Key_Insert);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), list.Grid());
        // Delete on the quantity leaves all three sizes of row 2 empty.
        list.Click(list.Cell(2, kQuantity));
        QTest::keyClick(list.Grid(), Qt::Key_Delete);
        QVERIFY(!list.Held(2, kQuantity).isValid());

        list.Click(list.Cell(0, kName));
        list.ShiftClick(list.Cell(2, kQuantity));
        list.Keys(Qt::CTRL | Qt::Key_C);
        // Lengths copy as feet and inches: 34.5 in is 2' 10 1/2" and 89 13/16 in is 7' 5 13/16",
        // while widths under a foot stay in inches. Empty cells leave nothing between the tabs,
        // and no break follows the last row.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("Shelf, upper\t11 1/4\"\t2' 10 1/2\"\t4\n"
                         "Rail\t3 3/16\"\t7' 5 13/16\"\t9999\n"
                         "Piece 1\t\t\t"));
        // Row 2 has no sizes, so pasting on its name adds the three copied rows after it, as rows
        // 3 to 5, in one step.
        list.Click(list.Cell(2, kName));
        const int steps = list.Steps();
        list.Keys(Qt::CTRL | Qt::Key_V);
        QCOMPARE(list.Rows(), 6);
        QCOMPARE(list.Steps(), steps + 1);
        // Each copied row must come back cell for cell, empty cells included.
        for (int row = 0; row < 3; ++row)
            for (int column = kName; column <= kQuantity; ++column)
                QCOMPARE(list.Held(row + 3, column), list.Held(row, column));
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void gridThatDoesNotFitIsRefusedWithTheReason_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Row numbers count the pasted rows: here the second pasted row has only three cells.
        QTest::newRow("three columns")
            << "Top\t1'\t3'\t1\nBack\t1'\t3'"
            << "Nothing pasted. Row 2: 4 columns expected (Name, Width, Length, Quantity), 3 "
               "found.";
        QTest::newRow("width") << "Top\ta foot\t3'\t1"
                               << "Nothing pasted. Row 1, Width: \"a foot\" does not read as a "
                                  "length.";
        QTest::newRow("zero length") << "Top\t1'\t3'\t1\r\nBack\t1'\t0\"\t1\r\n"
                                     << "Nothing pasted. Row 2, Length: Length must be more than "
                                        "0\".";
        QTest::newRow("quantity") << "Top\t1'\t3'\t1.5"
                                  << "Nothing pasted. Row 1, Quantity: \"1.5\" is not a whole "
                                     "number from 0 to 9999.";
        // 12000 is a whole number but above the 9999 that a quantity allows.
        QTest::newRow("too many") << "Top\t1'\t3'\t12000"
                                  << "Nothing pasted. Row 1, Quantity: \"12000\" is not a whole "
                                     "number from 0 to 9999.";
    }
    // Pasted on row 1's name, so each grid is read as rows of pieces. A refusal must beep once and
    // give its reason, and it must leave the rows, the undo history and the total length as they
    // were.
    void gridThatDoesNotFitIsRefusedWithTheReason() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        MessageBoxWatcher boxes;
        RunningCutList list;
        WithBookcase(list);
        const QString length = list.form->lblLength->text();
        QGuiApplication::clipboard()->setText(text);
        list.Click(list.Cell(1, kName));
        BeepCounter beeps;
        list.Keys(Qt::CTRL | Qt::Key_V);
        QCOMPARE(beeps.Beeps(), 1);
        QCOMPARE(Status(list), message);
        QCOMPARE(list.Rows(), 2);
        QCOMPARE(list.Steps(), 0);
        QCOMPARE(list.form->lblLength->text(), length);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    // The same row pasted on the width of Side, a piece that has sizes, is refused rather than
    // spread over its cells.
    void rowsOnTheSizesOfAPieceAreRefusedWithTheReason() {
        RunningCutList list;
        WithBookcase(list);
        QGuiApplication::clipboard()->setText("Top\t1'\t3'\t1");
        list.Click(list.Cell(0, kWidth));
        BeepCounter beeps;
        list.Keys(Qt::CTRL | Qt::Key_V);
        QCOMPARE(beeps.Beeps(), 1);
        QCOMPARE(Status(list),
                 QString("Rows of pieces are pasted on a name, or on a piece without sizes."));
        QCOMPARE(list.Rows(), 2);
        QCOMPARE(list.Held(0, kWidth).toDouble(), 11.25);
        QCOMPARE(list.Steps(), 0);
    }

    void oneCellOnANameIsTheName() {
        RunningCutList list;
        WithBookcase(list);
        // One cell with a line break, pasted on a name, renames that piece instead of adding a
        // row, and the break is not kept in the name.
        QGuiApplication::clipboard()->setText("Shelf, lower\n");
        list.Click(list.Cell(1, kName));
        list.Keys(Qt::CTRL | Qt::Key_V);
        QCOMPARE(list.Rows(), 2);
        QCOMPARE(list.Name(1), QString("Shelf, lower"));
        QCOMPARE(list.Steps(), 1);
        list.Keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(list.Name(1), QString("Shelf"));
    }

    void refusedCellPastesSayWhy_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Pasted on a width, the cells are lengths, so zero is refused by the cell's own 1/16"
        // minimum, with different words from the rows' rule.
        QTest::newRow("no length") << "a foot"
                                   << "\"a foot\" does not read as a length.";
        QTest::newRow("zero") << "0\""
                              << "The length must be at least 1/16\".";
        // Rows and columns here count the pasted grid: "long" would land on row 1's length.
        QTest::newRow("grid") << "1'\t2'\n3'\tlong"
                              << "Pasted row 2, column 2: \"long\" does not read as a length.";
        // Counted from the width, the third column falls on Quantity, which takes no length.
        QTest::newRow("past the lengths")
            << "1'\t2'\t3'"
            << "Pasted row 1, column 3: There is no length cell there to paste "
               "into.";
    }
    void refusedCellPastesSayWhy() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        MessageBoxWatcher boxes;
        RunningCutList list;
        WithBookcase(list);
        QGuiApplication::clipboard()->setText(text);
        list.Click(list.Cell(0, kWidth));
        BeepCounter beeps;
        list.Keys(Qt::CTRL | Qt::Key_V);
        QCOMPARE(beeps.Beeps(), 1);
        QCOMPARE(Status(list), message);
        // The grid's first and last target cells, row 0's width and row 1's length, must keep
        // their values.
        QCOMPARE(list.Held(0, kWidth).toDouble(), 11.25);
        QCOMPARE(list.Held(1, kLength).toDouble(), 34.5);
        QCOMPARE(list.Steps(), 0);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void refusedEntriesAreToldInTheStatusBar_data() {
        QTest::addColumn<int>("key");
        // Return and Tab both end the edit, so each must report the refusal.
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }
    void refusedEntriesAreToldInTheStatusBar() {
        QFETCH(int, key);
        MessageBoxWatcher boxes;
        RunningCutList list;
        WithBookcase(list);
        list.Click(list.Cell(0, kLength));
        QTest::keyClick(list.Grid(), Qt::Key_F2);
        // F2 opened the cell's editor, a TMaskLorvan set on the index. Typing 13 at the inches
        // position gives an inch value above 11.
        auto* field = qobject_cast<TMaskLorvan*>(list.Grid()->indexWidget(list.Cell(0, kLength)));
        QVERIFY(field != nullptr);
        field->setCursorPosition(kInches);
        QTest::keyClicks(field, "13");
        QTest::keyClick(field, Qt::Key(key));
        // Runs the event loop until the watcher has seen the box. The status bar must then carry
        // the box's own text, and the length stays 72.
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(Status(list), QString("Inch cannot be greater than 11."));
        QCOMPARE(Status(list), boxes.Boxes()[0].text);
        QCOMPARE(list.Held(0, kLength).toDouble(), 72.0);
        // Escape leaves the editor, so the test does not end with the refused edit still open.
        QTest::keyClick(field, Qt::Key_Escape);
    }

    void savingIsToldInTheStatusBar() {
        QTemporaryDir folder;
        // The file lives in a temporary folder removed when the test returns; the status message
        // names the file alone, not its folder.
        const QString path = folder.filePath("bookcase.csv");
        MessageBoxWatcher boxes;
        RunningCutList list;
        WithBookcase(list);
        QVERIFY(Status(list).isEmpty());
        QVERIFY(list.form->SaveFile(path));
        QCOMPARE(Status(list), QString("Saved bookcase.csv"));
        // Cleared so that the check after Ctrl+S proves the message is shown again.
        list.form->statusBar()->clearMessage();
        // Ctrl+S once the list has its file.
        list.Click(list.Cell(0, kQuantity));
        QTest::keyClick(list.Grid(), Qt::Key_Delete);
        QVERIFY(list.form->isWindowModified());
        // With a file already chosen, Ctrl+S saves to it without a box and clears the window's
        // modified mark.
        list.Keys(Qt::CTRL | Qt::Key_S);
        QCOMPARE(Status(list), QString("Saved bookcase.csv"));
        QVERIFY(!list.form->isWindowModified());
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void editMenuHasTheClipboardActions() {
        RunningCutList list;
        WithBookcase(list);
        // Each Edit entry, matched by its text without '&', must be that very action and must
        // carry the platform's standard shortcut.
        const struct {
            QAction* action;
            const char* text;
            QKeySequence::StandardKey keys;
        } expected[] = {{list.form->actCut, "Cut", QKeySequence::Cut},
                        {list.form->actCopy, "Copy", QKeySequence::Copy},
                        {list.form->actPaste, "Paste", QKeySequence::Paste},
                        {list.form->actClearCells, "Delete", QKeySequence::Delete},
                        {list.form->actSelectAll, "Select All", QKeySequence::SelectAll}};
        QMenu* edit = list.OpenMenu("Edit");
        QVERIFY(edit != nullptr);
        for (const auto& item : expected) {
            QCOMPARE(Entry(edit, item.text), item.action);
            QVERIFY(item.action->shortcuts().contains(QKeySequence(item.keys)));
        }
        // Select All from the menu, then Ctrl+X: copied, then emptied as one
        // step; the names stay.
        RunningCutList::ClickEntry(edit, list.form->actSelectAll);
        QTRY_VERIFY(!edit->isVisible());
        // Two rows of four columns make 8 selected cells.
        QCOMPARE(list.Grid()->selectionModel()->selectedIndexes().size(), 8);
        // Cut copies all eight cells, with 72 in shown as 6' 0". It then empties only the sizes,
        // in one step, and the names stay.
        list.Keys(Qt::CTRL | Qt::Key_X);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("Side\t11 1/4\"\t6' 0\"\t2\nShelf\t11 1/4\"\t2' 10 1/2\"\t4"));
        QCOMPARE(list.Steps(), 1);
        for (int row = 0; row < 2; ++row)
            for (int column : {kWidth, kLength, kQuantity})
                QVERIFY(!list.Held(row, column).isValid());
        QCOMPARE(list.Name(1), QString("Shelf"));
        list.Keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(list.Held(1, kLength).toDouble(), 34.5);
        QCOMPARE(list.Held(0, kQuantity).toInt(), 2);

        // Paste from the menu on a name: the cut rows come back as pieces.
        list.Click(list.Cell(1, kName));
        edit = list.OpenMenu("Edit");
        QVERIFY(edit != nullptr);
        RunningCutList::ClickEntry(edit, list.form->actPaste);
        // QTRY_COMPARE because the menu's action runs only once events are processed.
        QTRY_COMPARE(list.Rows(), 4);
        QCOMPARE(list.Name(2), QString("Side"));
        QCOMPARE(list.Held(3, kLength).toDouble(), 34.5);
    }

    void contextMenuHasTheSameActions() {
        RunningCutList list;
        WithBookcase(list);
        // A right click on Shelf's length makes that cell current and opens the form's context
        // menu.
        RightClick(list, list.Cell(1, kLength));
        QTRY_VERIFY(list.form->mnuContext->isVisible());
        QCOMPARE(list.Grid()->currentIndex(), list.Cell(1, kLength));
        for (QAction* action : {list.form->actCut, list.form->actCopy, list.form->actPaste,
                                list.form->actClearCells, list.form->actSelectAll})
            QVERIFY(list.form->mnuContext->actions().contains(action));
        RunningCutList::ClickEntry(list.form->mnuContext, list.form->actCopy);
        QTRY_VERIFY(!list.form->mnuContext->isVisible());
        // A single cell copies as its text alone, with no tab or break.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("2' 10 1/2\""));

        // Cut from the menu on the other length: copied and emptied, one step.
        RightClick(list, list.Cell(0, kLength));
        QTRY_VERIFY(list.form->mnuContext->isVisible());
        RunningCutList::ClickEntry(list.form->mnuContext, list.form->actCut);
        QTRY_VERIFY(!list.form->mnuContext->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("6' 0\""));
        QVERIFY(!list.Held(0, kLength).isValid());
        QCOMPARE(list.Steps(), 1);

        // Paste it into the shelf's length, then Delete the shelf's width.
        RightClick(list, list.Cell(1, kLength));
        QTRY_VERIFY(list.form->mnuContext->isVisible());
        RunningCutList::ClickEntry(list.form->mnuContext, list.form->actPaste);
        QTRY_COMPARE(list.Held(1, kLength).toDouble(), 72.0);
        RightClick(list, list.Cell(1, kWidth));
        QTRY_VERIFY(list.form->mnuContext->isVisible());
        RunningCutList::ClickEntry(list.form->mnuContext, list.form->actClearCells);
        QTRY_VERIFY(!list.Held(1, kWidth).isValid());
        // Three steps: the cut, the paste and the delete.
        QCOMPARE(list.Steps(), 3);
    }
};

// The settings folder is made in main so that it outlives every test. StartAsTheProgram receives
// it after the application object exists and before the tests run.
int main(int argc, char** argv) {
    TApplication app(argc, argv);
    QTemporaryDir settings;
    StartAsTheProgram(settings);
    CutListEditTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "cut_list_edit_test.moc"
