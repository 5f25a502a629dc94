// The cut-list example through real key and mouse events: pieces added and
// removed, lengths edited in the table, refused entries and sizes, undo and
// redo, the list saved and opened again, the totals.
#include "beep_counter.h"
#include "box_answerer.h"
#include "cut_list_form.h"
#include "cut_list_running.h"
#include "message_box_watcher.h"

#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/lorvan_delegate.h"
#include "lengthedit/mask_lorvan.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace {

// Positions of the feet-inch text "   0 -  0  0/ 0".
constexpr int kFeet = 2;
// Each of these positions starts a two-character field of that template. The feet sit at 2 and 3,
// the inches at 7 and 8, the fraction's numerator at 10 and 11, and its denominator at 13 and 14.
constexpr int kInches = 7;
constexpr int kNumerator = 10;
constexpr int kDenominator = 13;

// Puts the cursor at a field's start and types there. The tests send two keys per field, so "02"
// at kFeet, "10" at kInches, then "01" and "02" in the fraction make 2' 10 1/2", or 34.5 inches.
void TypeAt(QLineEdit* field, int at, const char* keys) {
    field->setCursorPosition(at);
    QTest::keyClicks(field, keys);
}

// Reads a whole file as bytes. A file that cannot be opened gives an empty array, so a later
// contains() check simply finds nothing.
QByteArray FileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Creates or truncates the file and checks that it opened and that every byte of `text` was
// written.
void WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

// The actions tried while an entry is refused.
enum class Action {
    // Each value picks one branch of the switch in refusedEntryKeepsItsTextAndTheFocus. Some are
    // keys sent to the open editor, some are toolbar clicks, and two are direct calls on the form.
    InsertKey,
    ToolbarAdd,
    ToolbarRemove,
    RemoveKeys,
    ToolbarUndo,
    NewKeys,
    Save,
    Close
};

} // namespace

// Lets Action be a column type for QTest::addColumn and be read back with QFETCH in the
// data-driven test.
Q_DECLARE_METATYPE(Action)

class CutListTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs init before every test function, so each one starts with '.' as the separator the
    // expected totals such as "2.70 sq ft" are written with.
    void init() { platform::SetDecimalSeparator('.'); }

    // A freshly shown form has no rows, but the totals still show: zero area to two decimals, and
    // zero length in inches alone.
    void startsEmptyWithZeroTotals() {
        RunningCutList list;
        QCOMPARE(list.Rows(), 0);
        QCOMPARE(list.Area(), QString("Total area: 0.00 sq ft"));
        QCOMPARE(list.Length(), QString("Total length: 0\""));
    }

    void keyboardBuildsAPiece() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        // Insert adds a piece and starts on its name.
        QTest::keyClick(list.Grid(), Qt::Key_Insert);
        QCOMPARE(list.Rows(), 1);
        // Insert opens an editor on the new row's name, so the focused widget is that editor and
        // not the grid itself.
        QWidget* name = QApplication::focusWidget();
        QVERIFY(name != nullptr && name != list.Grid());
        QTest::keyClicks(name, "Shelf");
        // Tab to the width: 11 1/4 typed as the template takes it.
        QTest::keyClick(name, Qt::Key_Tab);
        auto* width = qobject_cast<TMaskLorvan*>(QApplication::focusWidget());
        QVERIFY(width != nullptr);
        // The width editor takes keys as its template lays them out: 0 feet, 11 inches, then 1/4,
        // which DecInch reads back as 11.25.
        QTest::keyClicks(width, "0 11 1/4");
        QCOMPARE(width->DecInch(), 11.25);
        QTest::keyClick(width, Qt::Key_Tab);
        auto* length = qobject_cast<TMaskLorvan*>(QApplication::focusWidget());
        QVERIFY(length != nullptr && length != width);
        TypeAt(length, kFeet, "02");
        TypeAt(length, kInches, "10");
        TypeAt(length, kNumerator, "01");
        TypeAt(length, kDenominator, "02");
        QTest::keyClick(length, Qt::Key_Return);
        // Return commits the length and closes the editor. Focus comes back to the grid only after
        // that, so the check retries until it does.
        QTRY_VERIFY(QApplication::focusWidget() == list.Grid());

        QCOMPARE(list.Cell(0, TfrmCutList::kName).data().toString(), QString("Shelf"));
        QCOMPARE(list.Cell(0, TfrmCutList::kWidth).data(Qt::EditRole).toDouble(), 11.25);
        QCOMPARE(list.Cell(0, TfrmCutList::kLength).data(Qt::EditRole).toDouble(), 34.5);
        // 11.25 x 34.5 = 388.125 square inches.
        QCOMPARE(list.Area(), QString("Total area: 2.70 sq ft"));
        // 388.125 / 144 = 2.695 square feet, shown rounded as 2.70. The length total writes 34.5
        // inches as 2' 10 1/2".
        QCOMPARE(list.Length(), QString("Total length: 2' 10 1/2\""));
        // No message box appeared at any step of the typing.
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void quantityMultipliesTheTotals() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        // AddPiece puts a row in directly, without keys. The test then opens the quantity's spin
        // box with F2 and replaces 1 by 4.
        list.form->AddPiece("Shelf", 11.25, 34.5, 1);
        auto* quantity = qobject_cast<QSpinBox*>(list.Edit(0, TfrmCutList::kQuantity));
        QVERIFY(quantity != nullptr);
        quantity->selectAll();
        QTest::keyClicks(quantity, "4");
        QTest::keyClick(quantity, Qt::Key_Return);
        // With 4 pieces the totals grow fourfold: 34.5 x 4 = 138 inches, shown as 11' 6", and
        // 388.125 x 4 = 1552.5 square inches, or 10.78 sq ft.
        QTRY_COMPARE(list.Length(), QString("Total length: 11' 6\""));
        QCOMPARE(list.Area(), QString("Total area: 10.78 sq ft"));
    }

    void refusedEntryChangesNoTotal() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        const QString area = list.Area();
        const QString length = list.Length();
        auto* field = qobject_cast<TMaskLorvan*>(list.Edit(0, TfrmCutList::kLength));
        QVERIFY(field != nullptr);
        // 13 in the inch field is refused when committed, so Return brings a message box instead
        // of writing the cell.
        TypeAt(field, kInches, "13");
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("Inch cannot be greater than 11."));
        // After the refusal the editor still sits on the cell and the model still holds 72 inches,
        // so neither total moves.
        QCOMPARE(list.Grid()->indexWidget(list.Cell(0, TfrmCutList::kLength)), field);
        QCOMPARE(list.Cell(0, TfrmCutList::kLength).data(Qt::EditRole).toDouble(), 72.0);
        QCOMPARE(list.Area(), area);
        QCOMPARE(list.Length(), length);
        // Escape drops the refused entry. The cell keeps 72 inches and the length total is
        // unchanged.
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(list.Grid()->indexWidget(list.Cell(0, TfrmCutList::kLength)) == nullptr);
        QCOMPARE(list.Length(), length);
    }

    void toolbarAndKeysRemovePieces() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        list.form->AddPiece("Shelf", 11.25, 34.5, 4);
        list.form->AddPiece("Top", 11.25, 36.0, 1);
        // Side 72 x 2 = 144, Shelf 34.5 x 4 = 138 and Top 36 x 1 make 318 inches, or 26' 6".
        QCOMPARE(list.Length(), QString("Total length: 26' 6\""));

        // Ctrl+Delete on the selected Shelf.
        list.Click(list.Cell(1, TfrmCutList::kName));
        // Removing Shelf leaves 144 + 36 = 180 inches, or 15' 0", and Top moves up into row 1.
        list.Keys(Qt::CTRL | Qt::Key_Delete);
        QCOMPARE(list.Rows(), 2);
        QCOMPARE(list.Cell(1, TfrmCutList::kName).data().toString(), QString("Top"));
        QCOMPARE(list.Length(), QString("Total length: 15' 0\""));

        // The toolbar on the selected Top, then adds one after Side.
        list.Click(list.Cell(1, TfrmCutList::kWidth));
        // A click on any cell of Top is enough for the toolbar's remove to take that row. 144
        // inches, or 12' 0", are left.
        list.ClickTool(list.form->actRemovePiece);
        QCOMPARE(list.Rows(), 1);
        QCOMPARE(list.Length(), QString("Total length: 12' 0\""));
        list.Click(list.Cell(0, TfrmCutList::kName));
        // Add puts the new piece after the selected row and names it "Piece 1".
        list.ClickTool(list.form->actAddPiece);
        QCOMPARE(list.Rows(), 2);
        QCOMPARE(list.Cell(1, TfrmCutList::kName).data().toString(), QString("Piece 1"));
        // A new piece has no length yet and adds nothing.
        QCOMPARE(list.Shown(1, TfrmCutList::kLength), QString());
        QCOMPARE(list.Length(), QString("Total length: 12' 0\""));

        // Ctrl+- removes the pieces of every selected row.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Escape first leaves the editor the add left open. The click and the shift-click then
        // select cells in both rows, and Ctrl+- removes both pieces.
        list.Click(list.Cell(0, TfrmCutList::kLength));
        list.ShiftClick(list.Cell(1, TfrmCutList::kName));
        list.Keys(Qt::CTRL | Qt::Key_Minus);
        QCOMPARE(list.Rows(), 0);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void deleteClearsCellsAndUndoBringsThemBack() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        list.form->AddPiece("Shelf", 11.25, 34.5, 4);

        // Delete empties the length and keeps the piece; the total skips it.
        list.Click(list.Cell(1, TfrmCutList::kLength));
        // With a length cell selected, Delete empties it without removing the row.
        QTest::keyClick(list.Grid(), Qt::Key_Delete);
        QCOMPARE(list.Rows(), 2);
        QVERIFY(!list.Cell(1, TfrmCutList::kLength).data(Qt::EditRole).isValid());
        QCOMPARE(list.Shown(1, TfrmCutList::kLength), QString());
        // Only Side still counts: 72 x 2 = 144 inches, or 12' 0", and 11.25 x 72 x 2 = 1620 square
        // inches, or 11.25 sq ft.
        QCOMPARE(list.Length(), QString("Total length: 12' 0\""));
        QCOMPARE(list.Area(), QString("Total area: 11.25 sq ft"));
        // One Ctrl+Z brings back 34.5 inches, and the total again adds Shelf's 138, for 282
        // inches, or 23' 6".
        list.Keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(list.Inches(1, TfrmCutList::kLength), 34.5);
        QCOMPARE(list.Length(), QString("Total length: 23' 6\""));

        // The width, length and quantity of Side at once, in one step; the
        // name stays.
        list.Click(list.Cell(0, TfrmCutList::kName));
        // The shift-click selects from the name to the quantity of row 0. Delete then clears the
        // three number cells and leaves the name.
        list.ShiftClick(list.Cell(0, TfrmCutList::kQuantity));
        QTest::keyClick(list.Grid(), Qt::Key_Delete);
        for (int column : {TfrmCutList::kWidth, TfrmCutList::kLength, TfrmCutList::kQuantity})
            QVERIFY(!list.Cell(0, column).data(Qt::EditRole).isValid());
        QCOMPARE(list.Cell(0, TfrmCutList::kName).data().toString(), QString("Side"));
        // With Side cleared only Shelf counts: 138 inches, or 11' 6".
        QCOMPARE(list.Length(), QString("Total length: 11' 6\""));
        // Clearing the three cells was a single step, so one Ctrl+Z restores all three and one
        // Ctrl+Shift+Z clears them again.
        list.Keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(list.Inches(0, TfrmCutList::kWidth), 11.25);
        QCOMPARE(list.Inches(0, TfrmCutList::kLength), 72.0);
        QCOMPARE(list.Cell(0, TfrmCutList::kQuantity).data(Qt::EditRole).toInt(), 2);
        list.Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QVERIFY(!list.Cell(0, TfrmCutList::kLength).data(Qt::EditRole).isValid());

        // Delete on a name alone clears nothing, and says so with the bell.
        BeepCounter beeps;
        // The step count is taken before the key, to show that a Delete with nothing to clear adds
        // no step.
        const int steps = list.Steps();
        list.Click(list.Cell(1, TfrmCutList::kName));
        QTest::keyClick(list.Grid(), Qt::Key_Delete);
        // Exactly one beep is expected from this Delete, and the name is left as it was.
        QCOMPARE(beeps.Beeps(), 1);
        QCOMPARE(list.Steps(), steps);
        QCOMPARE(list.Cell(1, TfrmCutList::kName).data().toString(), QString("Shelf"));
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void undoAndRedoAnEdit() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        auto* field = qobject_cast<TMaskLorvan*>(list.Edit(0, TfrmCutList::kLength));
        QVERIFY(field != nullptr);
        // Typing 05 over the feet of 6' 0" makes 5' 0", or 60 inches. Two pieces then give 120
        // inches, or 10' 0".
        TypeAt(field, kFeet, "05");
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(QApplication::focusWidget() == list.Grid());
        QCOMPARE(list.Inches(0, TfrmCutList::kLength), 60.0);
        QCOMPARE(list.Length(), QString("Total length: 10' 0\""));

        list.Keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(list.Inches(0, TfrmCutList::kLength), 72.0);
        QCOMPARE(list.Length(), QString("Total length: 12' 0\""));
        // Ctrl+Shift+Z and Ctrl+Y both redo. Each is tried after an undo, and each lands on 60
        // inches.
        list.Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QCOMPARE(list.Inches(0, TfrmCutList::kLength), 60.0);
        list.Keys(Qt::CTRL | Qt::Key_Z);
        list.Keys(Qt::CTRL | Qt::Key_Y);
        QCOMPARE(list.Inches(0, TfrmCutList::kLength), 60.0);
        QCOMPARE(list.Length(), QString("Total length: 10' 0\""));
        // Back past the edit: the piece's add is undone too.
        list.Keys(Qt::CTRL | Qt::Key_Z);
        // The first undo takes back the edit and this second one takes back the AddPiece. With the
        // stack at its start, undo is disabled.
        list.Keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(list.Rows(), 0);
        QVERIFY(!list.form->actUndo->isEnabled());
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void undoAndRedoAnAddAndARemove() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        list.form->AddPiece("Shelf", 11.25, 34.5, 4);
        // Clearing the stack makes the two AddPiece calls permanent, so the undo below can only
        // reach the Insert.
        list.form->undoStack->clear();

        QTest::keyClick(list.Grid(), Qt::Key_Insert);
        QCOMPARE(list.Rows(), 3);
        // Escape leaves the name editor that Insert opened, and the new row stays. Focus has to be
        // back on the grid before Ctrl+Z goes to the list instead of to the editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::focusWidget() == list.Grid());
        list.Keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(list.Rows(), 2);
        list.Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        // Redo brings the row back at the end, with the same name.
        QCOMPARE(list.Rows(), 3);
        QCOMPARE(list.Cell(2, TfrmCutList::kName).data().toString(), QString("Piece 1"));

        // Side removed and back where it was, with all it held.
        list.Click(list.Cell(0, TfrmCutList::kWidth));
        // Ctrl+Delete removes the row of the selected cell, here Side. Shelf's 138 inches remain,
        // or 11' 6".
        list.Keys(Qt::CTRL | Qt::Key_Delete);
        QCOMPARE(list.Rows(), 2);
        QCOMPARE(list.Length(), QString("Total length: 11' 6\""));
        // Undo puts Side back at row 0 with its width, length and quantity, and puts Shelf again
        // at row 1.
        list.Keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(list.Rows(), 3);
        QCOMPARE(list.Cell(0, TfrmCutList::kName).data().toString(), QString("Side"));
        QCOMPARE(list.Inches(0, TfrmCutList::kWidth), 11.25);
        QCOMPARE(list.Inches(0, TfrmCutList::kLength), 72.0);
        QCOMPARE(list.Cell(0, TfrmCutList::kQuantity).data(Qt::EditRole).toInt(), 2);
        QCOMPARE(list.Cell(1, TfrmCutList::kName).data().toString(), QString("Shelf"));
        QCOMPARE(list.Length(), QString("Total length: 23' 6\""));
        // Redo removes Side again, so Shelf moves up to row 0.
        list.Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QCOMPARE(list.Rows(), 2);
        QCOMPARE(list.Cell(0, TfrmCutList::kName).data().toString(), QString("Shelf"));
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void undoInAnOpenEditorIsTheFieldsOwn() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        // The stack's index is kept so the test can show that the editor's own undo leaves the
        // list's stack where it was.
        const int index = list.form->undoStack->index();
        auto* field = qobject_cast<TMaskLorvan*>(list.Edit(0, TfrmCutList::kLength));
        QVERIFY(field != nullptr);
        const QString opened = field->text();
        TypeAt(field, kFeet, "05");
        QVERIFY(field->text() != opened);
        // A key at a time, as the field undoes.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), opened);
        QCOMPARE(list.Grid()->indexWidget(list.Cell(0, TfrmCutList::kLength)), field);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(list.form->undoStack->index(), index);
        QCOMPARE(list.Rows(), 1);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void pasteIsOneStep() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        list.form->AddPiece("Shelf", 11.25, 34.5, 4);
        list.form->undoStack->clear();
        // Tab separates columns and a newline separates rows. Pasted at row 0's width, this gives
        // row 0 a width of 1' 1/2" = 12.5 and a length of 3' = 36, and row 1 a width of 2' = 24
        // and a length of 4' = 48.
        QGuiApplication::clipboard()->setText("1' 1/2\"\t3'\n2'\t4'");
        list.Click(list.Cell(0, TfrmCutList::kWidth));
        list.Keys(Qt::CTRL | Qt::Key_V);
        QCOMPARE(list.Inches(0, TfrmCutList::kWidth), 12.5);
        QCOMPARE(list.Inches(1, TfrmCutList::kLength), 48.0);
        // All four cells form one step after the clear, so one Ctrl+Z restores every old value.
        QCOMPARE(list.Steps(), 1);
        list.Keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(list.Inches(0, TfrmCutList::kWidth), 11.25);
        QCOMPARE(list.Inches(0, TfrmCutList::kLength), 72.0);
        QCOMPARE(list.Inches(1, TfrmCutList::kWidth), 11.25);
        QCOMPARE(list.Inches(1, TfrmCutList::kLength), 34.5);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void refusedEntryKeepsItsTextAndTheFocus_data() {
        QTest::addColumn<Action>("action");
        QTest::newRow("Insert") << Action::InsertKey;
        QTest::newRow("toolbar add") << Action::ToolbarAdd;
        QTest::newRow("toolbar remove") << Action::ToolbarRemove;
        QTest::newRow("Ctrl+-") << Action::RemoveKeys;
        QTest::newRow("toolbar undo") << Action::ToolbarUndo;
        QTest::newRow("Ctrl+N") << Action::NewKeys;
        QTest::newRow("save") << Action::Save;
        QTest::newRow("close") << Action::Close;
    }

    void refusedEntryKeepsItsTextAndTheFocus() {
        QFETCH(Action, action);
        // The folder only supplies a path that the test expects never to be created.
        QTemporaryDir folder;
        const QString path = folder.filePath("list.csv");
        MessageBoxWatcher boxes;
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        const int index = list.form->undoStack->index();
        auto* field = qobject_cast<TMaskLorvan*>(list.Edit(0, TfrmCutList::kLength));
        QVERIFY(field != nullptr);
        // 13 inches is refused on commit with the message checked below. The text as typed is kept
        // to compare with afterwards.
        TypeAt(field, kInches, "13");
        const QString typed = field->text();
        // Each action is expected to bring the refusal message once and then do nothing else to
        // the list, the file or the window.
        switch (action) {
        case Action::InsertKey:
            QTest::keyClick(field, Qt::Key_Insert);
            break;
        case Action::ToolbarAdd:
            list.ClickTool(list.form->actAddPiece);
            break;
        case Action::ToolbarRemove:
            list.ClickTool(list.form->actRemovePiece);
            break;
        case Action::RemoveKeys:
            QTest::keyClick(field, Qt::Key_Minus, Qt::ControlModifier);
            break;
        case Action::ToolbarUndo:
            list.ClickTool(list.form->actUndo);
            break;
        case Action::NewKeys:
            QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
            break;
        case Action::Save:
            // SaveFile is expected to return false and to leave no file at `path`.
            QVERIFY(!list.form->SaveFile(path));
            break;
        case Action::Close:
            // close() returning false means the window stays open, which is checked again below.
            QVERIFY(!list.form->close());
            break;
        }
        // Exactly one message is expected, the inch refusal. Afterwards the editor, its text, the
        // held value, the row count, the undo index and the window are as they were before the
        // action. Focus comes back to the editor later, hence the retry.
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("Inch cannot be greater than 11."));
        QCOMPARE(list.Grid()->indexWidget(list.Cell(0, TfrmCutList::kLength)), field);
        QCOMPARE(field->text(), typed);
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QCOMPARE(list.Rows(), 1);
        QCOMPARE(list.Inches(0, TfrmCutList::kLength), 72.0);
        QCOMPARE(list.form->undoStack->index(), index);
        QVERIFY(list.form->isVisible());
        QVERIFY(!QFile::exists(path));
    }

    // The sizes' editors have a minimum of 1/16".
    void sizesNotMoreThanZeroAreRefused_data() {
        // Each row names a size column and the message its refused zero brings.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("message");
        QTest::newRow("width") << int(TfrmCutList::kWidth)
                               << QString("The length must be at least 1/16\".");
        QTest::newRow("length") << int(TfrmCutList::kLength)
                                << QString("The length must be at least 1/16\".");
    }

    void sizesNotMoreThanZeroAreRefused() {
        QFETCH(int, column);
        QFETCH(QString, message);
        MessageBoxWatcher boxes;
        RunningCutList list;
        // Width and length start at 1 inch, so one step down or a typed 00 would make a size of
        // zero.
        list.form->AddPiece("Side", 1.0, 1.0, 2);
        const QString area = list.Area();
        const int steps = list.Steps();

        // 1" cannot be stepped down to 0"; typed, 0" is refused.
        auto* field = qobject_cast<TMaskLorvan*>(list.Edit(0, column));
        QVERIFY(field != nullptr);
        BeepCounter stepped;
        // kInches + 1 is the second inch digit. Down there would step 1" to 0", and the editor
        // answers with a beep and no change to its text or value.
        field->setCursorPosition(kInches + 1);
        const QString one = field->text();
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(stepped.Beeps(), 1);
        QCOMPARE(field->text(), one);
        QCOMPARE(field->DecInch(), 1.0);
        // Typing 00 over the inches gives a zero size. The text is kept to show that the refusal
        // does not change it.
        TypeAt(field, kInches, "00");
        const QString zero = field->text();
        // Return and then Tab are each refused with the same message, so the count goes to 1 and
        // then to 2 while the editor stays on the cell.
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, message);
        QCOMPARE(list.Grid()->indexWidget(list.Cell(0, column)), field);
        QCOMPARE(field->text(), zero);
        QTest::keyClick(field, Qt::Key_Tab);
        QTRY_COMPARE(boxes.Boxes().size(), 2);
        QCOMPARE(boxes.Boxes()[1].text, message);
        QCOMPARE(list.Grid()->indexWidget(list.Cell(0, column)), field);
        // Escape drops the zero, and the cell keeps its 1 inch.
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(list.Grid()->indexWidget(list.Cell(0, column)) == nullptr);

        // Pasted: the bell, nothing written.
        BeepCounter beeps;
        list.Click(list.Cell(0, column));
        // A negative size, a zero one and 1/64", which is under the 1/16" minimum, each bring one
        // beep. No cell, total or undo step changes, and no further box appears.
        for (const char* pasted : {"-1'", "0\"", "1/64\""}) {
            QGuiApplication::clipboard()->setText(pasted);
            list.Keys(Qt::CTRL | Qt::Key_V);
        }
        QCOMPARE(beeps.Beeps(), 3);
        QCOMPARE(list.Inches(0, column), 1.0);
        QCOMPARE(list.Area(), area);
        QCOMPARE(list.Steps(), steps);
        QCOMPARE(boxes.Boxes().size(), 2);
    }

    void programCannotPutInASizeNotMoreThanZero() {
        RunningCutList list;
        // AddPiece throws ELorvanError for a negative width, a zero length and a negative
        // quantity, and none of the three adds a row.
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError,
                                 list.form->AddPiece("Side", -12.0, 72.0, 1));
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError,
                                 list.form->AddPiece("Side", 12.0, 0.0, 1));
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError,
                                 list.form->AddPiece("Side", 12.0, 72.0, -1));
        QCOMPARE(list.Rows(), 0);
        list.form->AddPiece("Side", 12.0, 72.0, 1);
        QAbstractItemModel* model = list.Grid()->model();
        // Writes to the model itself are refused too, whether given as a double, an int or a
        // string, and setData returns false each time.
        QVERIFY(!model->setData(list.Cell(0, TfrmCutList::kWidth), -1.0));
        QVERIFY(!model->setData(list.Cell(0, TfrmCutList::kLength), 0));
        QVERIFY(!model->setData(list.Cell(0, TfrmCutList::kLength), QString("-1")));
        QCOMPARE(list.Inches(0, TfrmCutList::kWidth), 12.0);
        QCOMPARE(list.Inches(0, TfrmCutList::kLength), 72.0);
        // 12 x 72 = 864 square inches, or 6.00 sq ft, so the refused writes left both sizes
        // untouched.
        QCOMPARE(list.Area(), QString("Total area: 6.00 sq ft"));
    }

    void quantitiesAreRightAligned() {
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        QCoreApplication::processEvents();
        // The viewport is grabbed once, after events are processed, so the image shows the painted
        // row.
        const QImage shown = list.Grid()->viewport()->grab().toImage();
        // The columns of ink within a cell, between its borders.
        auto inked = [&](int column) {
            // The cell's rectangle is shrunk by 2 pixels on each side to keep its grid lines out
            // of the scan.
            const QRect cell = list.Grid()->visualRect(list.Cell(0, column)).adjusted(2, 2, -2, -2);
            // The inner top-left pixel is taken as the background colour, and any other colour
            // counts as ink.
            const QRgb paper = shown.pixel(cell.topLeft());
            // The starting values are crossed on purpose. If no pixel is inked, both margins come
            // out as the inner width minus one, and the strict comparisons below fail.
            int left = cell.right();
            int right = cell.left();
            for (int x = cell.left(); x <= cell.right(); ++x)
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    if (shown.pixel(x, y) != paper) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            // The pair holds two gaps: from the inner left edge to the first ink, and from the
            // last ink to the inner right edge.
            return std::pair{left - cell.left(), cell.right() - right};
        };
        const auto [nameLeft, nameRight] = inked(TfrmCutList::kName);
        const auto [quantityLeft, quantityRight] = inked(TfrmCutList::kQuantity);
        QVERIFY2(nameLeft < nameRight, "a name starts on the left");
        QVERIFY2(quantityRight < quantityLeft, "a quantity ends on the right");
        // The quantity's ink must end within 12 pixels of the inner right edge, not merely lie
        // right of centre.
        QVERIFY(quantityRight < 12);

        auto* box = qobject_cast<QSpinBox*>(list.Edit(0, TfrmCutList::kQuantity));
        QVERIFY(box != nullptr);
        // The spin box opened with F2 on the quantity must carry right alignment as well.
        QVERIFY(box->alignment() & Qt::AlignRight);
    }

    void savedListOpensWithTheSamePieces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("quantity");
        // The rows try a plain name, and names with a comma, with quotes and with both. They also
        // try sizes in sixteenths, a quantity of 9999, a quantity of 0, and a length of 9999' 11
        // 15/16", or 119999.9375 inches.
        QTest::newRow("side") << "Side" << 11.25 << 72.0 << 2;
        QTest::newRow("comma") << "Shelf, upper" << 11.25 << 34.5 << 4;
        QTest::newRow("quotes") << "The \"good\" one" << 1.0 / 16 << 15.0 / 16 << 1;
        QTest::newRow("sixteenths") << "Rail" << 3 + 3.0 / 16 << 89 + 13.0 / 16 << 9999;
        QTest::newRow("long") << "Beam, 2\" thick" << 1.5 << 12 * 9999 + 11 + 15.0 / 16 << 0;
    }

    void savedListOpensWithTheSamePieces() {
        QFETCH(QString, name);
        QFETCH(double, width);
        QFETCH(double, length);
        QFETCH(int, quantity);
        QTemporaryDir folder;
        const QString path = folder.filePath("list.csv");
        MessageBoxWatcher boxes;
        RunningCutList list;
        list.form->AddPiece(name, width, length, quantity);
        list.form->AddPiece("Bare", 5.5, 7.0, 1);
        // A new piece and a cleared cell: empty fields.
        list.Click(list.Cell(1, TfrmCutList::kQuantity));
        QTest::keyClick(list.Grid(), Qt::Key_Delete);
        list.ClickTool(list.form->actAddPiece);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(list.Rows(), 3);
        const QString area = list.Area();
        const QString total = list.Length();
        // The unsaved state is checked before saving so the test can show that SaveFile clears it.
        QVERIFY(list.form->isWindowModified());

        QVERIFY(list.form->SaveFile(path));
        QVERIFY(!list.form->isWindowModified());
        // The header and three rows each end in "\r\n", so splitting on '\n' gives five parts:
        // four ending in '\r' and an empty one after the last.
        const QList<QByteArray> lines = FileText(path).split('\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QByteArray("Name,Width,Length,Quantity\r"));
        // The lengths as the cells write them.
        for (int column : {TfrmCutList::kWidth, TfrmCutList::kLength}) {
            // The expected text is built from WrittenLength on the held value, with each double
            // quote doubled and the whole wrapped in quotes as one CSV field.
            QString written =
                *list.form->widths->WrittenLength(list.Cell(0, column).data(Qt::EditRole));
            written.replace("\"", "\"\"");
            QVERIFY2(lines[1].contains(("\"" + written + "\"").toUtf8()), lines[1].constData());
        }
        // Bare's sizes appear as 5 1/2" and 7", each quoted with its inch mark doubled. The
        // cleared quantity is an empty last field.
        QCOMPARE(lines[2], QByteArray("Bare,\"5 1/2\"\"\",\"7\"\"\",\r"));
        // The new piece has an empty width and length, and a quantity of 1.
        QCOMPARE(lines[3], QByteArray("Piece 1,,,1\r"));

        // NewList empties the list first, so the rows that follow can only come from the file.
        QVERIFY(list.form->NewList());
        QCOMPARE(list.Rows(), 0);
        QVERIFY(list.form->OpenFile(path));
        QCOMPARE(list.Rows(), 3);
        QCOMPARE(list.Cell(0, TfrmCutList::kName).data().toString(), name);
        // Every size in the data is a whole number of sixteenths, for example 3 3/16 = 3.1875, and
        // each is expected back as it was put in.
        QCOMPARE(list.Inches(0, TfrmCutList::kWidth), width);
        QCOMPARE(list.Inches(0, TfrmCutList::kLength), length);
        QCOMPARE(list.Cell(0, TfrmCutList::kQuantity).data(Qt::EditRole).toInt(), quantity);
        QCOMPARE(list.Inches(1, TfrmCutList::kWidth), 5.5);
        // The cleared quantity and the new piece's sizes come back empty, not as zero.
        QVERIFY(!list.Cell(1, TfrmCutList::kQuantity).data(Qt::EditRole).isValid());
        QVERIFY(!list.Cell(2, TfrmCutList::kWidth).data(Qt::EditRole).isValid());
        QVERIFY(!list.Cell(2, TfrmCutList::kLength).data(Qt::EditRole).isValid());
        QCOMPARE(list.Area(), area);
        QCOMPARE(list.Length(), total);
        // Opened afresh: nothing to undo, nothing unsaved.
        QCOMPARE(list.Steps(), 0);
        QVERIFY(!list.form->isWindowModified());
        QCOMPARE(list.form->FilePath(), path);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    // What comes before a list is opened leaves nothing to undo or redo in
    // it: the list saved a moment ago, or another one.
    void openedListHasNothingToUndo_data() {
        QTest::addColumn<bool>("sameFile");
        QTest::addColumn<bool>("newListFirst");
        QTest::addColumn<bool>("undoneToTheSaved");
        // sameFile picks which file is opened, and newListFirst calls NewList before opening.
        // undoneToTheSaved adds a piece and undoes it, so a redo step is pending.
        QTest::newRow("the file right after saving it") << true << false << false;
        QTest::newRow("another file right after saving") << false << false << false;
        QTest::newRow("after a new list") << true << true << false;
        QTest::newRow("after undoing back to the saved list") << true << false << true;
        QTest::newRow("another file after undoing back") << false << false << true;
    }
    void openedListHasNothingToUndo() {
        QFETCH(bool, sameFile);
        QFETCH(bool, newListFirst);
        QFETCH(bool, undoneToTheSaved);
        QTemporaryDir folder;
        const QString mine = folder.filePath("mine.csv");
        const QString other = folder.filePath("other.csv");
        // The other file holds one piece, Top, so a row count of 1 tells it apart from the two
        // pieces saved in mine.
        WriteFile(other, "Name,Width,Length,Quantity\r\nTop,1',3',1\r\n");
        MessageBoxWatcher boxes;
        RunningCutList list;
        list.form->AddPiece("Shelf", 11.25, 34.5, 4);
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        QVERIFY(list.form->SaveFile(mine));
        if (undoneToTheSaved) {
            list.form->AddPiece("Spare", 1.0, 2.0, 1);
            QVERIFY(list.form->isWindowModified());
            // Undoing the extra piece returns the list to its saved state, not modified, with a
            // redo still on the stack.
            list.form->undoStack->undo();
            QVERIFY(list.form->undoStack->canRedo());
        }
        // Before opening there is history to lose: the two AddPiece steps, and in some rows a
        // redo.
        QVERIFY(list.Steps() > 0);
        QVERIFY(!list.form->isWindowModified());
        if (newListFirst)
            QVERIFY(list.form->NewList());

        // Opening, even the file just saved, leaves the stack with no steps and nothing to undo or
        // redo, and the path is the one opened.
        QVERIFY(list.form->OpenFile(sameFile ? mine : other));
        QCOMPARE(list.Rows(), sameFile ? 2 : 1);
        QCOMPARE(list.Steps(), 0);
        QVERIFY(!list.form->undoStack->canUndo());
        QVERIFY(!list.form->undoStack->canRedo());
        QVERIFY(!list.form->isWindowModified());
        QCOMPARE(list.form->FilePath(), sameFile ? mine : other);
        // Ctrl+Z has nothing to take back.
        list.Click(list.Cell(0, TfrmCutList::kName));
        // Ctrl+Z on the opened list must leave its rows as they are.
        list.Keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(list.Rows(), sameFile ? 2 : 1);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void brokenFileIsRefusedWithNothingChanged_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QByteArray header = "Name,Width,Length,Quantity\r\n";
        const QByteArray side = "Side,\"11 1/4\"\"\",6',2\r\n";
        const QString broken = "\"broken.csv\" is not a cut list.\n";
        QTest::newRow("header") << QByteArray("Piece,Width,Length,Count\r\n") + side
                                << broken +
                                       "Line 1: The first line must be Name,Width,Length,Quantity.";
        QTest::newRow("fields") << header + side + "Top,1',3'\r\n"
                                << broken + "Line 3: 4 fields expected, 3 found.";
        QTest::newRow("length") << header + side + side + "Top,1',\"3' x\"\"\",1\r\n"
                                << broken +
                                       "Line 4: The length \"3' x\"\" does not read as a length.";
        QTest::newRow("negative") << header + "Top,-1',3',1\r\n"
                                  << broken + "Line 2: Width must be more than 0\".";
        QTest::newRow("zero") << header + side + "Top,1',0',1\r\n"
                              << broken + "Line 3: Length must be more than 0\".";
        QTest::newRow("quantity")
            << header + "Top,1',3',1.5\r\n"
            << broken + "Line 2: The quantity \"1.5\" is not a whole number from 0 to 9999.";
        QTest::newRow("quotes")
            << header + side + "\"Top,1',3',1\r\n"
            << broken + "Line 3: A field that opens with a double quote is not closed by one.";
    }

    void brokenFileIsRefusedWithNothingChanged() {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString saved = folder.filePath("list.csv");
        const QString broken = folder.filePath("broken.csv");
        // The broken file is written before the list starts, and a good list is saved so that
        // FilePath has a value to keep.
        WriteFile(broken, text);
        RunningCutList list;
        list.form->AddPiece("Shelf", 11.25, 34.5, 4);
        QVERIFY(list.form->SaveFile(saved));
        // An edit not saved yet, which the refusal must not take away.
        list.Click(list.Cell(0, TfrmCutList::kLength));
        // Delete clears Shelf's length, which leaves an unsaved change and adds a step to the
        // stack.
        QTest::keyClick(list.Grid(), Qt::Key_Delete);
        const int steps = list.Steps();

        // Changes not saved are to be discarded: the refusal comes next.
        BoxAnswerer discard(QMessageBox::Discard);
        // The first box asks about the unsaved change and is answered Discard, and the second is
        // the refusal. Even so, the list, its cleared length, its steps, its unsaved state and its
        // path are all kept.
        QVERIFY(!list.form->OpenFile(broken));
        QCOMPARE(discard.Texts().size(), 2);
        QCOMPARE(discard.Texts()[1], message);
        QCOMPARE(list.Rows(), 1);
        QCOMPARE(list.Cell(0, TfrmCutList::kName).data().toString(), QString("Shelf"));
        QCOMPARE(list.Inches(0, TfrmCutList::kWidth), 11.25);
        QVERIFY(!list.Cell(0, TfrmCutList::kLength).data(Qt::EditRole).isValid());
        QCOMPARE(list.Steps(), steps);
        QVERIFY(list.form->isWindowModified());
        QCOMPARE(list.form->FilePath(), saved);
    }

    void fileThatCannotBeReadOrWrittenIsTold() {
        QTemporaryDir folder;
        BoxAnswerer boxes(QMessageBox::Ok);
        RunningCutList list;
        list.form->AddPiece("Shelf", 11.25, 34.5, 4);
        // The stack is cleared so that the open asks nothing about unsaved changes, and the single
        // box expected is the failure.
        list.form->undoStack->clear();
        QVERIFY(!list.form->OpenFile(folder.filePath("missing.csv")));
        QCOMPARE(boxes.Texts().size(), 1);
        QVERIFY2(boxes.Texts()[0].startsWith("Cannot open \"missing.csv\": "),
                 qPrintable(boxes.Texts()[0]));
        // The temporary folder is new, so "no folder" does not exist in it and the save cannot
        // create the file. The message names the file without its folder.
        QVERIFY(!list.form->SaveFile(folder.filePath("no folder/list.csv")));
        QCOMPARE(boxes.Texts().size(), 2);
        QVERIFY2(boxes.Texts()[1].startsWith("Cannot save \"list.csv\": "),
                 qPrintable(boxes.Texts()[1]));
        QCOMPARE(list.Rows(), 1);
        // Neither failure gives the list a path, so it stays empty.
        QVERIFY(list.form->FilePath().isEmpty());
    }

    void unsavedChangesAreAskedAbout() {
        QTemporaryDir folder;
        const QString mine = folder.filePath("mine.csv");
        const QString other = folder.filePath("other.csv");
        WriteFile(other, "Name,Width,Length,Quantity\r\nTop,1',3',1\r\n");
        RunningCutList list;
        list.form->AddPiece("Shelf", 11.25, 34.5, 4);
        QVERIFY(list.form->SaveFile(mine));
        // Adding Side after saving leaves an unsaved change for each call below to ask about.
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        {
            // Answered Cancel, OpenFile, NewList and close each ask the same question, stop and
            // return false, and the list keeps both rows with the window open.
            BoxAnswerer cancel(QMessageBox::Cancel);
            QVERIFY(!list.form->OpenFile(other));
            QVERIFY(!list.form->NewList());
            QVERIFY(!list.form->close());
            QCOMPARE(cancel.Texts(),
                     QStringList(3, "The cut list has changes that are not saved."));
            QCOMPARE(list.Rows(), 2);
            QVERIFY(list.form->isVisible());
        }
        {
            // Saved first into its own file, then opened.
            BoxAnswerer save(QMessageBox::Save);
            // Answered Save, the list is written to mine, its own file, before other is opened.
            // The Side line found in mine shows it.
            QVERIFY(list.form->OpenFile(other));
            QCOMPARE(save.Texts().size(), 1);
            QCOMPARE(list.Rows(), 1);
            QVERIFY(FileText(mine).contains("Side,"));
        }
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        {
            // Answered Discard, close goes ahead, and the Side added after opening other is not
            // written to that file.
            BoxAnswerer discard(QMessageBox::Discard);
            QVERIFY(list.form->close());
            QCOMPARE(discard.Texts().size(), 1);
            QVERIFY(!FileText(other).contains("Side,"));
        }
    }

    void readmeWidthTypesKeyByKey() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        // Insert then Tab moves from the new piece's name to the width editor.
        QTest::keyClick(list.Grid(), Qt::Key_Insert);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* width = qobject_cast<TMaskLorvan*>(QApplication::focusWidget());
        QVERIFY(width != nullptr);
        QTest::keyClicks(width, "0 11 1/4");
        QCOMPARE(width->DecInch(), 11.25);
        QTest::keyClick(width, Qt::Key_Return);
        QTRY_VERIFY(QApplication::focusWidget() == list.Grid());
        const QVariant held = list.Cell(0, TfrmCutList::kWidth).data(Qt::EditRole);
        // The held 11.25 is written back as 11 1/4", with the inch mark.
        QCOMPARE(list.form->widths->WrittenLength(held), std::optional<QString>("11 1/4\""));
        QVERIFY(boxes.Boxes().isEmpty());
    }
};

int main(int argc, char** argv) {
    // Widgets need an application object, so it is created before the test object and before qExec
    // runs the slots.
    TApplication app(argc, argv);
    CutListTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "cut_list_test.moc"
