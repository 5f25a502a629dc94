// The length delegate in a sorted QTableView, driven by real key and mouse
// events: editing, refusals, the clipboard and sorting.
#include "beep_counter.h"
#include "message_box_watcher.h"

#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/lorvan_delegate.h"
#include "lengthedit/mask_lorvan.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <QtCore/qfloat16.h>
#include <QtTest/qtestspontaneevent.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// QCOMPARE takes doubles as equal when they are close; a cell must hold the
// very double.
#define COMPARE_EXACTLY(actual, expected)                                                          \
    do {                                                                                           \
        const double FActual = (actual);                                                           \
        const double FExpected = (expected);                                                       \
        QVERIFY2(FActual == FExpected, qPrintable(QStringLiteral("%1 is not %2")                   \
                                                      .arg(FActual, 0, 'g', 17)                    \
                                                      .arg(FExpected, 0, 'g', 17)));               \
    } while (false)

namespace {

// Columns of the model: 0 holds the names, 1 the lengths, and 2 and 3 the widths and quantities
// once AddWidthsAndQuantities has added them.
constexpr int kLengthColumn = 1;
constexpr int kWidthColumn = 2;
constexpr int kQuantityColumn = 3;

// Reaches the option the delegate paints from.
class ProbedDelegate : public TLorvanDelegate {
public:
    using TLorvanDelegate::TLorvanDelegate;
    // Fills a style option as the view does before painting a cell and returns its text, the
    // written length the cell shows.
    QString Shown(const QModelIndex& index) const {
        QStyleOptionViewItem option;
        // In the locale of the view, as the view paints.
        option.locale = qobject_cast<QWidget*>(parent())->locale();
        initStyleOption(&option, index);
        return option.text;
    }
};

// Takes only lengths above zero, as a table of parts to cut would.
class PositiveLengths : public ProbedDelegate {
public:
    using ProbedDelegate::ProbedDelegate;

protected:
    // Throwing ELorvanError refuses the length. The tests expect the box to show the message with
    // a full stop added, and the editor to stay open.
    void CheckLength(double inches, const QModelIndex&) const override {
        if (inches <= 0.0)
            throw lengthedit::ELorvanError(std::string("Length must be more than 0"));
    }
};

// A name and a length in inches, one row of the table.
struct Piece {
    const char* name;
    double inches;
};

// Names and lengths whose order as text is not their order as lengths.
const std::vector<Piece> kPieces = {{"rail", 66.5}, {"stile", 8.0}, {"top", 120.0}, {"shim", -3.0}};

// A table of named lengths behind a sorting proxy, shown and active.
struct LengthTable {
    // Each piece becomes a row holding a name and a length in the EditRole.
    explicit LengthTable(const std::vector<Piece>& pieces = kPieces) {
        for (const Piece& piece : pieces) {
            auto* length = new QStandardItem;
            length->setData(piece.inches, Qt::EditRole);
            model.appendRow({new QStandardItem(piece.name), length});
        }
        proxy.setSourceModel(&model);
        // Sorting by the EditRole orders lengths as numbers. kPieces tells that order apart from
        // the order of the same lengths as text.
        proxy.setSortRole(Qt::EditRole);
        view.setModel(&proxy);
        // Values that are no length are shown in the view's locale.
        view.setLocale(QLocale::c());
        // Parented to the view, which deletes it with itself. UseLengths, and some tests, delete
        // it by hand first.
        lengths = new ProbedDelegate(&view);
        view.setItemDelegateForColumn(kLengthColumn, lengths);
        view.setSortingEnabled(true);
        view.sortByColumn(0, Qt::AscendingOrder); // by name: rail, shim, stile, top
        view.resize(500, 300);
        view.show();
        QApplication::setActiveWindow(&view);
        (void)QTest::qWaitForWindowActive(&view);
        view.setFocus();
        // Lets the show, activation and focus events settle before a test clicks.
        QCoreApplication::processEvents();
    }

    // Widths in 1/32 inch that must be above zero (1, 2, 3, 4 in by name) and
    // a quantity of 1 that no length delegate serves.
    void AddWidthsAndQuantities() {
        // Makes room for the width and quantity columns beside each row.
        model.setColumnCount(kQuantityColumn + 1);
        for (int row = 0; row < model.rowCount(); ++row) {
            // RowOf gives the row in name order, so rail, shim, stile and top get widths of 1, 2,
            // 3 and 4 in.
            const int byName = RowOf(model.item(row, 0)->text().toLatin1().constData());
            auto* width = new QStandardItem;
            width->setData(1.0 + byName, Qt::EditRole);
            model.setItem(row, kWidthColumn, width);
            auto* quantity = new QStandardItem;
            quantity->setData(1, Qt::EditRole);
            model.setItem(row, kQuantityColumn, quantity);
        }
        widths = new PositiveLengths(&view);
        // The widths use a 1/32 in grid, so a pasted 1/32" width is kept exactly. The lengths'
        // 1/16 grid rounds the same text to 1/16.
        widths->SetRoundTo(32);
        view.setItemDelegateForColumn(kWidthColumn, widths);
        QCoreApplication::processEvents();
    }
    // Puts `delegate` in the place of the lengths' one.
    void UseLengths(ProbedDelegate* delegate) {
        // The old delegate is deleted before the new one takes the length column.
        delete lengths;
        lengths = delegate;
        view.setItemDelegateForColumn(kLengthColumn, lengths);
    }

    // These are indexes of the proxy, so row numbers follow the sorted order, not the model's.
    QModelIndex Cell(int row, int column = kLengthColumn) const { return proxy.index(row, column); }
    double At(const char* name, int column) const {
        return Cell(RowOf(name), column).data(Qt::EditRole).toDouble();
    }
    double LengthAt(int row) const { return Cell(row).data(Qt::EditRole).toDouble(); }
    // Finds the first row whose name matches exactly. A missing name gives an invalid index, whose
    // row is -1.
    int RowOf(const char* name) const {
        return proxy.match(proxy.index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly)
            .value(0)
            .row();
    }

    // Clicks the cell's centre in the viewport; Shift or Ctrl in modifiers extend or toggle the
    // selection.
    void Click(const QModelIndex& index, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers,
                          view.visualRect(index).center());
    }
    // Opens the editor of the length in `row` with F2; the field it opened.
    TMaskLorvan* Edit(int row) {
        Click(Cell(row));
        QTest::keyClick(&view, Qt::Key_F2);
        return Editor();
    }
    // Looks up the field at `editing`, which Open sets or a test sets before calling Edit. It is
    // null when no editor is open there.
    TMaskLorvan* Editor() const { return qobject_cast<TMaskLorvan*>(view.indexWidget(editing)); }
    // Opens the cell at `row` with F2 as the cell being edited.
    TMaskLorvan* Open(int row) {
        // Set before Edit, so that Editor looks at the cell being opened.
        editing = Cell(row);
        return Edit(row);
    }
    void Copy() { QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier); }
    void Paste(const QString& text) {
        // Goes through the real clipboard, where the delegate reads a Ctrl+V from.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    }
    // Empties the field and types `keys` from its start.
    static void TypeOver(TMaskLorvan* field, const char* keys) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClicks(field, keys);
    }
    // Types at a place of the field, as the user would.
    static void TypeAt(TMaskLorvan* field, int at, const char* keys) {
        // Placing the cursor first makes the typed keys overwrite the mask from that position.
        field->setCursorPosition(at);
        QTest::keyClicks(field, keys);
    }

    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
    ProbedDelegate* lengths = nullptr;
    ProbedDelegate* widths = nullptr;
    QModelIndex editing;
};

// Positions of the feet-inch text "   5 -  6  1/ 2".
constexpr int kInches = 7;

} // namespace

class LorvanDelegateTest : public QObject {
    Q_OBJECT

private slots:
    // Each test begins with '.' as the decimal separator, since every expected text is written
    // with it.
    void init() { platform::SetDecimalSeparator('.'); }

    // What the delegate holds is behind one pointer: a member added to it
    // leaves the class the public header declares as it is.
    void theStateIsBehindOnePointer() {
        // The sizes match only when TLorvanDelegate adds just one pointer-sized member to
        // QStyledItemDelegate. A second member would change its size.
        QCOMPARE(sizeof(TLorvanDelegate), sizeof(QStyledItemDelegate) + sizeof(void*));
    }

    void cellsShowWrittenLengths_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("roundTo");
        // The written length is checked at three settings. Mode 0 writes feet and inches, 1
        // decimal inches and 2 decimal feet. 66.53 rounds to 66.5 on the 1/16 grid (1064.48 steps,
        // to 1064), and to 66.53125, 6 17/32", on the 1/32 grid (2128.96 steps, to 2129). 66.5 in
        // is 5.5416... ft, written with six decimals.
        QTest::addColumn<double>("inches");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("showFeet");
        QTest::newRow("feet and inches") << 0 << 16 << 66.5 << "5' 6 1/2\"" << true;
        QTest::newRow("rounded") << 0 << 16 << 66.53 << "5' 6 1/2\"" << true;
        QTest::newRow("32nds") << 0 << 32 << 66.53 << "5' 6 17/32\"" << true;
        QTest::newRow("inches") << 1 << 16 << 66.5 << "66.5\"" << true;
        QTest::newRow("feet") << 2 << 16 << 66.5 << "5.541667'" << true;
        // In full, with its mark: not Qt's six digits.
        QTest::newRow("beyond the field") << 0 << 16 << 1e6 << "1000000\"" << true;
        // At 1/16, 119999.97 would round to 120000 in, which is 10000 ft and beyond the field, so
        // the cell shows the value itself in inches.
        QTest::newRow("rounds onto the limit") << 0 << 16 << 119999.97 << "119999.97\"" << true;
        // Without feet, all of a length in inches; the decimal modes as ever.
        QTest::newRow("without feet") << 0 << 16 << 66.5 << "66 1/2\"" << false;
        QTest::newRow("without feet, 16ths") << 0 << 16 << 99.0625 << "99 1/16\"" << false;
        QTest::newRow("without feet, below zero") << 0 << 16 << -14.25 << "-14 1/4\"" << false;
        // At 1/32, 119999.96875 is the last grid step below 10000 ft.
        QTest::newRow("without feet, the largest")
            << 0 << 32 << 119999.96875 << "119999 31/32\"" << false;
        QTest::newRow("without feet, inches") << 1 << 16 << 66.5 << "66.5\"" << false;
    }

    void cellsShowWrittenLengths() {
        QFETCH(int, mode);
        QFETCH(int, roundTo);
        QFETCH(double, inches);
        QFETCH(QString, shown);
        QFETCH(bool, showFeet);
        // One row only, so row 0 is that length whatever the sort.
        LengthTable table({{"rail", inches}});
        table.lengths->SetMode(mode);
        table.lengths->SetShowFeet(showFeet);
        table.lengths->SetRoundTo(roundTo);
        QCOMPARE(table.lengths->Shown(table.Cell(0)), shown);
        // The value itself stays as it was.
        QCOMPARE(table.LengthAt(0), inches);
    }

    // Without feet the editor shows and takes all the inches, with real
    // keys, and the cell writes what it took in the same way.
    void editingWithoutFeet() {
        MessageBoxWatcher boxes;
        LengthTable table;
        // ShowFeet is also a Qt property, and setProperty returns true only for a declared
        // property.
        QVERIFY(table.lengths->setProperty("ShowFeet", false));
        QCOMPARE(table.lengths->ShowFeet(), false);
        const int rail = table.RowOf("rail");
        TMaskLorvan* field = table.Open(rail);
        QVERIFY(field != nullptr);
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(field->ShowFeet(), false);
        QCOMPARE(field->EditText(), QString("    66  1/ 2"));
        // "    67  1/ 2", then an inch up with the Up key.
        LengthTable::TypeAt(field, 5, "7");
        field->setCursorPosition(3);
        QTest::keyClick(field, Qt::Key_Up);
        QCOMPARE(field->EditText(), QString("    68  1/ 2"));
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(table.Editor() == nullptr);
        QCOMPARE(table.LengthAt(table.RowOf("rail")), 68.5);
        // The cell writes the 68.5 in it took in inches alone as well.
        QCOMPARE(table.lengths->Shown(table.Cell(table.RowOf("rail"))), QString("68 1/2\""));
        QVERIFY(boxes.Boxes().isEmpty());
    }

    // A cell's own text without feet pastes back as the same length.
    void writtenWithoutFeetPastesBack() {
        LengthTable table;
        table.lengths->SetShowFeet(false);
        const int rail = table.RowOf("rail");
        table.Click(table.Cell(rail));
        table.Copy();
        const QString copied = QGuiApplication::clipboard()->text();
        // The copy is the cell's written text, inches alone with no feet.
        QCOMPARE(copied, QString("66 1/2\""));
        table.Click(table.Cell(table.RowOf("top")));
        // A different length is pasted first, so that pasting the copy back visibly changes the
        // cell.
        table.Paste(QString("99 1/16\""));
        QCOMPARE(table.LengthAt(table.RowOf("top")), 99.0625);
        table.Paste(copied);
        QCOMPARE(table.LengthAt(table.RowOf("top")), 66.5);
    }

    // The written length drawn from text laid out once looks exactly as the
    // style draws the same text, selected or not.
    void cellsLookAsTheStyleDrawsThem() {
        // In name order the rows are rail, stile and top: a written length, a negative one, and
        // one beyond the field that is shown in plain inches.
        LengthTable table({{"rail", 66.5}, {"stile", -3.0}, {"top", 1e6}});
        QStandardItemModel shown;
        for (int row = 0; row < table.proxy.rowCount(); ++row) {
            // The plain view shows the delegate's text as ordinary right-aligned items, drawn by
            // the style alone.
            auto* text = new QStandardItem(table.lengths->Shown(table.Cell(row)));
            text->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            shown.appendRow({new QStandardItem(table.Cell(row, 0).data().toString()), text});
        }
        QTableView plain;
        plain.setModel(&shown);
        for (QTableView* view : {&table.view, &plain}) {
            // Both views are unsorted, the same size and have row 1 selected, so the only
            // difference left between them is who draws the length.
            view->setSortingEnabled(false);
            view->resize(500, 300);
            view->show();
            view->selectionModel()->select(view->model()->index(1, kLengthColumn),
                                           QItemSelectionModel::Select);
        }
        QCoreApplication::processEvents();
        const QImage ours = table.view.viewport()->grab().toImage();
        const QImage theirs = plain.viewport()->grab().toImage();
        QCOMPARE(ours.size(), theirs.size());
        // The two viewports must match pixel for pixel.
        QVERIFY(ours == theirs);
    }

    void writersRefuseWhatTheyCannotUse() {
        LengthTable table;
        // Modes run from 0 to 2 and grids from 1 to 99. Each write outside those ranges throws and
        // keeps the old value.
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError, table.lengths->SetMode(3));
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError, table.lengths->SetMode(-1));
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError, table.lengths->SetRoundTo(0));
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError, table.lengths->SetRoundTo(100));
        QCOMPARE(table.lengths->Mode(), 0);
        QCOMPARE(table.lengths->RoundTo(), 16);
    }

    void editingCommits_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("commitKey");
        QTest::addColumn<double>("written");
        // rail is 66.5 in: 5' 6 1/2", typed over to 5' 7 1/2".
        QTest::newRow("Return") << 0 << int(Qt::Key_Return) << 67.5;
        QTest::newRow("Enter") << 0 << int(Qt::Key_Enter) << 67.5;
        QTest::newRow("Tab") << 0 << int(Qt::Key_Tab) << 67.5;
        QTest::newRow("click elsewhere") << 0 << 0 << 67.5;
        // In decimal inches the whole text is selected and 12.25 typed over it.
        QTest::newRow("decimal inches") << 1 << int(Qt::Key_Return) << 12.25;
    }
    void editingCommits() {
        QFETCH(int, mode);
        QFETCH(int, commitKey);
        QFETCH(double, written);
        MessageBoxWatcher boxes;
        LengthTable table;
        table.lengths->SetMode(mode);
        const int rail = table.RowOf("rail");
        // Set by hand here because Edit, not Open, opens the editor.
        table.editing = table.Cell(rail);
        TMaskLorvan* field = table.Edit(rail);
        QVERIFY(field != nullptr);
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(field->Mode(), mode);
        if (mode == 0) {
            // At the inches, 07 overwrites the " 6", giving 5' 7 1/2", which is 67.5 in.
            LengthTable::TypeAt(field, kInches, "07");
        } else {
            field->selectAll();
            QTest::keyClicks(field, "12.25");
        }
        if (commitKey != 0)
            QTest::keyClick(field, Qt::Key(commitKey));
        else
            table.Click(table.Cell(table.RowOf("top"), 0));
        QTRY_VERIFY(table.Editor() == nullptr);
        // The row is looked up again by name, since a write may sort the rows anew.
        QCOMPARE(table.LengthAt(table.RowOf("rail")), written);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void openingAndLeavingWritesNothing() {
        // 66.503 lies off the 1/16 grid. The editor shows it rounded, as 66.5.
        LengthTable table({{"rail", 66.503}});
        table.editing = table.Cell(0);
        TMaskLorvan* field = table.Edit(0);
        QVERIFY(field != nullptr);
        QCOMPARE(field->DecInch(), 66.5);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(table.Editor() == nullptr);
        // Not rounded to the grid by merely being looked at.
        QCOMPARE(table.LengthAt(0), 66.503);
    }

    void escapeCancels_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("valid entry") << "07";
        QTest::newRow("refused entry") << "13";
    }
    // Escape closes the editor with no box, even for 13 inches, which Return would refuse, and
    // gives focus back to the view.
    void escapeCancels() {
        QFETCH(QString, typed);
        MessageBoxWatcher boxes;
        LengthTable table;
        const int rail = table.RowOf("rail");
        table.editing = table.Cell(rail);
        TMaskLorvan* field = table.Edit(rail);
        QVERIFY(field != nullptr);
        LengthTable::TypeAt(field, kInches, typed.toLatin1().constData());
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(table.Editor() == nullptr);
        QCOMPARE(table.LengthAt(rail), 66.5);
        QTRY_VERIFY(table.view.hasFocus());
        // The short wait gives any late box time to show before the check that there is none.
        QTest::qWait(20);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void refusedEntryKeepsTheEditorOpenAndWritesNothing_data() {
        QTest::addColumn<int>("leaveKey");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("click another cell") << 0;
    }
    void refusedEntryKeepsTheEditorOpenAndWritesNothing() {
        QFETCH(int, leaveKey);
        MessageBoxWatcher boxes;
        LengthTable table;
        const int rail = table.RowOf("rail");
        table.editing = table.Cell(rail);
        TMaskLorvan* field = table.Edit(rail);
        QVERIFY(field != nullptr);
        // 13 at the inches is refused: a feet-inch entry takes no more than 11 inches.
        LengthTable::TypeAt(field, kInches, "13");
        if (leaveKey != 0)
            QTest::keyClick(field, Qt::Key(leaveKey));
        else
            table.Click(table.Cell(table.RowOf("top")));
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("Inch cannot be greater than 11."));
        // Waits, then checks that no second box followed the first.
        QTest::qWait(20);
        QCOMPARE(boxes.Boxes().size(), 1);
        // Still editing the same cell, the entry as typed, nothing written.
        QCOMPARE(table.Editor(), field);
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(field->EditText(), QString("   5 - 13  1/ 2"));
        QCOMPARE(table.view.currentIndex(), table.Cell(rail));
        QCOMPARE(table.LengthAt(rail), 66.5);

        // Mended, it goes in.
        LengthTable::TypeAt(field, kInches, "10");
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(table.Editor() == nullptr);
        QCOMPARE(table.LengthAt(rail), 70.5);
        QCOMPARE(boxes.Boxes().size(), 1);
    }

    // 1e6 in is beyond the field's 10000 ft, so F2 opens no editor and a box says why. The cell
    // keeps its value.
    void lengthBeyondTheFieldOpensNoEditor() {
        MessageBoxWatcher boxes;
        LengthTable table({{"rail", 1e6}});
        table.editing = table.Cell(0);
        QVERIFY(table.Edit(0) == nullptr);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text,
                 QString("The cell holds 1000000\": a length must be less than 10000 feet."));
        QCOMPARE(table.LengthAt(0), 1e6);
    }

    void copyGivesTheWrittenLengthsOfTheSelectedCells() {
        LengthTable table;
        // Sorted by name: rail 66.5, shim -3, stile 8, top 120.
        table.Click(table.Cell(0, 0));
        table.Click(table.Cell(2, kLengthColumn), Qt::ShiftModifier);
        QTest::keyClick(&table.view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("rail\t5' 6 1/2\"\nshim\t-3\"\nstile\t8\""));

        // Mode 2 writes decimal feet, so top's 120 in copies as 10'.
        table.lengths->SetMode(2);
        table.Click(table.Cell(3));
        QTest::keyClick(&table.view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("10'"));
    }

    void pasteReadsAWrittenLengthOrIsRefused_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<double>("inches");
        QTest::newRow("feet and inches") << "4' 2 1/4\"" << 50.25;
        // Grid rounding works like this. 50.26 in is 804.16 steps of 1/16, rounded to 804, which
        // is 50.25. 1676.4 mm is exactly 66 in. 1.28 m is 50.3937 in, which is 806.3 steps,
        // rounded to 806, which is 50.375.
        QTest::newRow("rounded to the grid") << "50.26\"" << 50.25;
        QTest::newRow("decimal feet") << "5.5'" << 66.0;
        QTest::newRow("typographic") << QString::fromUtf8("4\u2032 2\u00BC\u2033") << 50.25;
        QTest::newRow("finer than the grid") << "5' 6 1/32\"" << 66.0625;
        QTest::newRow("one trailing line break") << "4' 2 1/4\"\n" << 50.25;
        QTest::newRow("millimetres") << "1676.4 mm" << 66.0;
        QTest::newRow("metres, rounded to the grid") << "1.28 m" << 50.375;
        // Refused: the cell keeps 66.5.
        QTest::newRow("no mark") << "50" << 66.5;
        QTest::newRow("words") << "a board" << 66.5;
        QTest::newRow("beyond the field") << "10000'" << 66.5;
        QTest::newRow("empty") << "" << 66.5;
        QTest::newRow("two metric units") << "1 m 20 cm" << 66.5;
        // A copied length and the quantity beside it: a row of two cells,
        // and there is no cell to take the second.
        QTest::newRow("length and quantity") << "1.041667'\t1" << 66.5;
    }
    void pasteReadsAWrittenLengthOrIsRefused() {
        QFETCH(QString, pasted);
        QFETCH(double, inches);
        BeepCounter beeps;
        LengthTable table;
        const int rail = table.RowOf("rail");
        table.Click(table.Cell(rail));
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&table.view, Qt::Key_V, Qt::ControlModifier);
        COMPARE_EXACTLY(table.LengthAt(rail), inches);
        // None of the taken rows gives 66.5, so an unchanged cell marks a refusal, and a refusal
        // alone beeps.
        QCOMPARE(beeps.Beeps(), inches == 66.5 ? 1 : 0);
        // A paste writes straight into the cell and never opens the editor.
        QVERIFY(table.Editor() == nullptr);
    }

    void copiedCellsPasteBack() {
        LengthTable table({{"rail", 66.5}, {"stile", 8.0}});
        table.lengths->SetRoundTo(32);
        // At 1/32, 66.53125 is 66 17/32 in. Its copy must paste back as the very same length.
        table.model.item(0, kLengthColumn)->setData(66.53125, Qt::EditRole);
        table.Click(table.Cell(0));
        QTest::keyClick(&table.view, Qt::Key_C, Qt::ControlModifier);
        table.Click(table.Cell(1));
        QTest::keyClick(&table.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(table.LengthAt(1), 66.53125);
    }

    void headerClickSortsByLength() {
        LengthTable table;
        QHeaderView* header = table.view.horizontalHeader();
        // The centre of the length column's header section.
        const QPoint section(header->sectionViewportPosition(kLengthColumn) +
                                 header->sectionSize(kLengthColumn) / 2,
                             header->height() / 2);
        std::vector<double> seen;
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
            QCOMPARE(header->sortIndicatorSection(), kLengthColumn);
            seen.clear();
            for (int row = 0; row < table.proxy.rowCount(); ++row)
                seen.push_back(table.LengthAt(row));
            const std::vector<double> ascending = {-3.0, 8.0, 66.5, 120.0};
            const std::vector<double> descending = {120.0, 66.5, 8.0, -3.0};
            // Two clicks sort first one way and then the other, and the rows follow the indicator
            // in number order, -3 first when ascending.
            QCOMPARE(seen,
                     header->sortIndicatorOrder() == Qt::AscendingOrder ? ascending : descending);
        }
    }

    // A cell holds what it shows: an entry finer than the grid is rounded as
    // it goes in, the same way a paste of the same text is.
    void editsFinerThanTheGridAreRounded_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<double>("inches");
        QTest::newRow("1/32 at 1/16") << 0 << 16 << "5 6 1/32"
                                      << "5' 6 1/16\"" << 66.0625;
        // 3/32 at 1/16 is 1.5 steps, rounded to 2, which is 1/8. Under a foot a length is written
        // in inches alone.
        QTest::newRow("3/32 at 1/16") << 0 << 16 << "0 3 3/32"
                                      << "3 1/8\"" << 3.125;
        // 1/16 at 1/4 is a quarter of a step, rounded to 0, so the length is 5' 6".
        QTest::newRow("1/16 at 1/4") << 0 << 4 << "5 6 1/16"
                                     << "5' 6\"" << 66.0;
        // 3/32 at 1/10 is 0.9375 of a step, rounded to 1, which is 1/10.
        QTest::newRow("3/32 at 1/10") << 0 << 10 << "0 3 3/32"
                                      << "3 1/10\"" << 31.0 / 10.0;
        // 66.0204 at 1/49 is 3234.9996 steps, rounded to 3235, which is 3235/49.
        QTest::newRow("inches at 1/49") << 1 << 49 << "66.0204"
                                        << "66.020408\"" << 3235.0 / 49.0;
        // 5.55 ft is 66.6 in, which is 199.8 thirds, rounded to 200, which is 200/3 in.
        QTest::newRow("feet at 1/3") << 2 << 3 << "5.55"
                                     << "5.555556'" << 200.0 / 3.0;
    }
    void editsFinerThanTheGridAreRounded() {
        QFETCH(int, mode);
        QFETCH(int, roundTo);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(double, inches);
        MessageBoxWatcher boxes;
        LengthTable table({{"rail", 66.5}, {"stile", 8.0}});
        table.lengths->SetMode(mode);
        table.lengths->SetRoundTo(roundTo);
        TMaskLorvan* field = table.Open(0);
        QVERIFY(field != nullptr);
        LengthTable::TypeOver(field, typed.toLatin1().constData());
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(table.Editor() == nullptr);
        COMPARE_EXACTLY(table.LengthAt(0), inches);
        QCOMPARE(table.lengths->Shown(table.Cell(0)), written);
        table.Copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), written);
        // ReadLength reads the written text back to the very double the cell holds.
        QCOMPARE(table.lengths->ReadLength(written), inches);
        // The copy pasted elsewhere holds the same length.
        table.Click(table.Cell(1));
        table.Paste(written);
        COMPARE_EXACTLY(table.LengthAt(1), inches);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    // Numbers of any type and texts that are exactly a number are inches;
    // anything else, and a number no cell holds, is shown as it is and opens
    // no editor, saying why.
    void modelValuesShownAndOpened_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("opened"); // NaN: no editor
        QTest::addColumn<QString>("message");
        const double none = std::numeric_limits<double>::quiet_NaN();
        // A number of any type held in the cell is read as inches. A text is read as inches only
        // if it is a plain number written with the user's separator.
        QTest::newRow("text") << QVariant(QString("66.5")) << 16 << '.' << "5' 6 1/2\"" << 66.5
                              << "";
        // "66,5" reads as a number only while ',' is the user's separator. A later row shows it
        // refused under '.'.
        QTest::newRow("text, decimal comma")
            << QVariant(QString("66,5")) << 16 << ',' << "5' 6 1/2\"" << 66.5 << "";
        QTest::newRow("text, sign") << QVariant(QString("-3")) << 16 << '.' << "-3\"" << -3.0 << "";
        QTest::newRow("long") << QVariant::fromValue(66L) << 16 << '.' << "5' 6\"" << 66.0 << "";
        QTest::newRow("unsigned long")
            << QVariant::fromValue(66UL) << 16 << '.' << "5' 6\"" << 66.0 << "";
        QTest::newRow("short") << QVariant::fromValue(short(-3)) << 16 << '.' << "-3\"" << -3.0
                               << "";
        QTest::newRow("unsigned short") << QVariant::fromValue(static_cast<unsigned short>(8)) << 16
                                        << '.' << "8\"" << 8.0 << "";
        QTest::newRow("signed char") << QVariant::fromValue(static_cast<signed char>(-8)) << 16
                                     << '.' << "-8\"" << -8.0 << "";
        QTest::newRow("unsigned char") << QVariant::fromValue(static_cast<unsigned char>(12)) << 16
                                       << '.' << "1' 0\"" << 12.0 << "";
        QTest::newRow("long long")
            << QVariant::fromValue(120LL) << 16 << '.' << "10' 0\"" << 120.0 << "";
        QTest::newRow("unsigned long long")
            << QVariant::fromValue(120ULL) << 16 << '.' << "10' 0\"" << 120.0 << "";
        QTest::newRow("unsigned int")
            << QVariant::fromValue(120U) << 16 << '.' << "10' 0\"" << 120.0 << "";
        QTest::newRow("float") << QVariant::fromValue(66.5F) << 16 << '.' << "5' 6 1/2\"" << 66.5
                               << "";
        QTest::newRow("half float")
            << QVariant::fromValue(qfloat16(2.5F)) << 16 << '.' << "2 1/2\"" << 2.5 << "";
        QTest::newRow("bool") << QVariant(true) << 16 << '.' << "true" << none
                              << "The cell holds true, which is not a number of inches.";
        QTest::newRow("character") << QVariant(QChar('x')) << 16 << '.' << "x" << none
                                   << "The cell holds x, which is not a number of inches.";
        QTest::newRow("other text")
            << QVariant(QString("a board")) << 16 << '.' << "a board" << none
            << "The cell holds the text \"a board\", which is not a number of inches.";
        QTest::newRow("text with a mark")
            << QVariant(QString("66.5\"")) << 16 << '.' << "66.5\"" << none
            << "The cell holds the text \"66.5\"\", which is not a number of inches.";
        QTest::newRow("decimal comma not the user's")
            << QVariant(QString("66,5")) << 16 << '.' << "66,5" << none
            << "The cell holds the text \"66,5\", which is not a number of inches.";
        // An empty cell is one to fill in; left untouched it stays empty.
        QTest::newRow("empty") << QVariant() << 16 << '.' << "" << 0.0 << "";
        // Near the limits: what the cell shows is what it holds.
        QTest::newRow("rounds onto 10000 feet")
            << QVariant(119999.97) << 16 << '.' << "119999.97\"" << none
            << "The cell holds 119999.97\", which is 10000 feet to the nearest 1/16 inch: a "
               "length must be less than 10000 feet.";
        QTest::newRow("rounds onto -1000 feet")
            << QVariant(-11999.99) << 16 << '.' << "-11999.99\"" << none
            << "The cell holds -11999.99\", which is -1000 feet to the nearest 1/16 inch: a "
               "length must be more than -1000 feet.";
        // At 1/32 the same 119999.97 is 3839999.04 steps, rounded to 3839999, which is
        // 119999.96875, a length the field holds.
        QTest::newRow("just under 10000 feet at 1/32")
            << QVariant(119999.97) << 32 << '.' << "9999' 11 31/32\"" << 119999.96875 << "";
        QTest::newRow("text beyond the field")
            << QVariant(QString("1000000")) << 16 << '.' << "1000000\"" << none
            << "The cell holds 1000000\": a length must be less than 10000 feet.";
        QTest::newRow("beyond the field, decimal comma")
            << QVariant(1234567.25) << 16 << ',' << "1234567,25\"" << none
            << "The cell holds 1234567,25\": a length must be less than 10000 feet.";
    }
    void modelValuesShownAndOpened() {
        QFETCH(QVariant, value);
        QFETCH(int, roundTo);
        QFETCH(char, separator);
        QFETCH(QString, shown);
        QFETCH(double, opened);
        QFETCH(QString, message);
        platform::ScopedDecimalSeparator decimal(separator);
        MessageBoxWatcher boxes;
        // The value is written after the table is built, so the cell can hold any QVariant, not
        // only a double.
        LengthTable table({{"rail", 0.0}});
        table.lengths->SetRoundTo(roundTo);
        table.model.item(0, kLengthColumn)->setData(value, Qt::EditRole);
        // The spy is made after the value is written, so it counts only writes caused by looking
        // at the cell.
        QSignalSpy written(&table.model, &QStandardItemModel::dataChanged);
        QCOMPARE(table.lengths->Shown(table.Cell(0)), shown);
        table.Click(table.Cell(0));
        table.Copy();
        // The copy is exactly what the cell shows, even for a value that is no length.
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);

        TMaskLorvan* field = table.Open(0);
        // A NaN in the opened column marks the rows that open no editor.
        if (std::isnan(opened)) {
            QVERIFY(field == nullptr);
            QTRY_COMPARE(boxes.Boxes().size(), 1);
            QCOMPARE(boxes.Boxes()[0].text, message);
        } else {
            QVERIFY(field != nullptr);
            COMPARE_EXACTLY(field->DecInch(), opened);
            QTest::keyClick(field, Qt::Key_Return);
            QTRY_VERIFY(table.Editor() == nullptr);
            QVERIFY(boxes.Boxes().isEmpty());
        }
        // Looked at, not changed.
        QCOMPARE(written.size(), 0);
        // Looked at in every way, the cell still holds the value it was given.
        QCOMPARE(table.Cell(0).data(Qt::EditRole), value);
    }

    void editorFollowsAValueWrittenWhileItIsOpen() {
        MessageBoxWatcher boxes;
        LengthTable table({{"rail", 66.5}});
        TMaskLorvan* field = table.Open(0);
        QVERIFY(field != nullptr);
        // The model is written while the editor is open, and the field follows: 70.25 in shows as
        // 5' 10 1/4".
        table.model.item(0, kLengthColumn)->setData(70.25, Qt::EditRole);
        QCOMPARE(field->DecInch(), 70.25);
        QCOMPARE(field->EditText(), QString("   5 - 10  1/ 4"));
        // The spy starts after the outside write. Return then writes nothing, because the field
        // already holds what the cell holds.
        QSignalSpy written(&table.model, &QStandardItemModel::dataChanged);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(table.Editor() == nullptr);
        QCOMPARE(written.size(), 0);
        QCOMPARE(table.LengthAt(0), 70.25);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void checkLengthRefusesACommit_data() {
        QTest::addColumn<int>("leaveKey");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Backtab") << int(Qt::Key_Backtab);
        QTest::newRow("click another cell") << 0;
    }
    void checkLengthRefusesACommit() {
        QFETCH(int, leaveKey);
        MessageBoxWatcher boxes;
        LengthTable table({{"rail", 66.5}, {"stile", 8.0}});
        // PositiveLengths refuses -1 on every way out of the editor, Backtab included. The box
        // adds a full stop to its message.
        table.UseLengths(new PositiveLengths(&table.view));
        TMaskLorvan* field = table.Open(0);
        QVERIFY(field != nullptr);
        LengthTable::TypeOver(field, "-1");
        // The typed text is kept, to check that the refused entry stays exactly as typed.
        const QString typed = field->EditText();
        if (leaveKey != 0)
            QTest::keyClick(field, Qt::Key(leaveKey));
        else
            table.Click(table.Cell(1));
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("Length must be more than 0."));
        QTest::qWait(20);
        QCOMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(table.Editor(), field);
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(field->EditText(), typed);
        QCOMPARE(table.view.currentIndex(), table.Cell(0));
        QCOMPARE(table.LengthAt(0), 66.5);

        LengthTable::TypeOver(field, "1");
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(table.Editor() == nullptr);
        // A 1 typed from the start is one foot.
        QCOMPARE(table.LengthAt(0), 12.0);
        QCOMPARE(boxes.Boxes().size(), 1);
    }

    // A length the table does not take, held already, is only looked at.
    void cellOnlyLookedAtIsNotChecked() {
        MessageBoxWatcher boxes;
        LengthTable table({{"rail", -3.0}, {"stile", 8.0}});
        table.UseLengths(new PositiveLengths(&table.view));
        QSignalSpy written(&table.model, &QStandardItemModel::dataChanged);
        // The cell is opened and closed with Return, then opened again and left by a click.
        // Neither way checks the -3 the cell already held.
        TMaskLorvan* field = table.Open(0);
        QVERIFY(field != nullptr);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(table.Editor() == nullptr);
        QVERIFY(table.Open(0) != nullptr);
        table.Click(table.Cell(1));
        QTRY_VERIFY(table.Editor() == nullptr);
        QTest::qWait(20);
        QVERIFY(boxes.Boxes().isEmpty());
        QCOMPARE(written.size(), 0);
    }

    void takeInOpenEditor_data() {
        QTest::addColumn<QString>("typed"); // empty: no editor open
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("inches");
        QTest::addColumn<int>("boxesShown");
        QTest::newRow("no editor") << "" << true << 66.5 << 0;
        // "1" is one foot and is taken. "-1" passes the field, but PositiveLengths refuses it.
        QTest::newRow("taken") << "1" << true << 12.0 << 0;
        QTest::newRow("refused by the table") << "-1" << false << 66.5 << 1;
        // "0 13" is 0 feet 13 inches, refused by the field itself before the table's check.
        QTest::newRow("refused by the field") << "0 13" << false << 66.5 << 1;
    }
    void takeInOpenEditor() {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(double, inches);
        QFETCH(int, boxesShown);
        MessageBoxWatcher boxes;
        LengthTable table({{"rail", 66.5}});
        table.UseLengths(new PositiveLengths(&table.view));
        TMaskLorvan* field = nullptr;
        if (!typed.isEmpty()) {
            field = table.Open(0);
            QVERIFY(field != nullptr);
            LengthTable::TypeOver(field, typed.toLatin1().constData());
        }
        const QString text = field != nullptr ? field->EditText() : QString();
        // With no editor open there is nothing to take in, so the call returns true and writes
        // nothing.
        QCOMPARE(table.lengths->TakeInOpenEditor(), taken);
        QTest::qWait(20);
        QCOMPARE(boxes.Boxes().size(), boxesShown);
        QCOMPARE(table.LengthAt(0), inches);
        if (taken) {
            QTRY_VERIFY(table.Editor() == nullptr);
        } else {
            QCOMPARE(table.Editor(), field);
            // On a refusal the editor stays open, with focus and with the text as typed.
            QTRY_VERIFY(field->hasFocus());
            QCOMPARE(field->EditText(), text);
        }
    }

    // Ctrl+V of a grid pastes cell by cell from the top-left cell, all or
    // nothing; it is never read as one length.
    void gridPastesCellByCell_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("onto"); // the name of the row
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<double>>("lengths"); // rail, shim, stile, top
        QTest::addColumn<QList<double>>("widths");
        const QList<double> lengths = {66.5, -3.0, 8.0, 120.0};
        const QList<double> widths = {1.0, 2.0, 3.0, 4.0};
        QTest::newRow("a column") << "1'\n2'"
                                  << "rail" << kLengthColumn
                                  << QList<double>{12.0, 24.0, 8.0, 120.0} << widths;
        QTest::newRow("a column, trailing line break")
            << "1'\r\n2'\r\n"
            << "rail" << kLengthColumn << QList<double>{12.0, 24.0, 8.0, 120.0} << widths;
        QTest::newRow("one length, trailing line break")
            << "1'\n"
            << "shim" << kLengthColumn << QList<double>{66.5, 12.0, 8.0, 120.0} << widths;
        // 1/32" in the lengths rounds up to 1/16 (0.0625). In the widths, on a 1/32 grid, it stays
        // 0.03125.
        QTest::newRow("across two length delegates")
            << "1/32\"\t1/32\""
            << "rail" << kLengthColumn << QList<double>{0.0625, -3.0, 8.0, 120.0}
            << QList<double>{0.03125, 2.0, 3.0, 4.0};
        // The block starts at shim and covers the rows shim and stile, in the length and width
        // columns.
        QTest::newRow("a block") << "1'\t1\"\n2'\t2\"\n"
                                 << "shim" << kLengthColumn
                                 << QList<double>{66.5, 12.0, 24.0, 120.0}
                                 << QList<double>{1.0, 1.0, 2.0, 4.0};
        // Refused: nothing written.
        QTest::newRow("a length and its quantity") << "1.041667'\t1"
                                                   << "rail" << kLengthColumn << lengths << widths;
        // The second line would go below top, the last row, so the whole paste is refused.
        QTest::newRow("past the last row") << "1'\n2'"
                                           << "top" << kLengthColumn << lengths << widths;
        QTest::newRow("one text no length") << "1'\nboard"
                                            << "rail" << kLengthColumn << lengths << widths;
        // The trailing tab leaves an empty second cell, which reads as no length.
        QTest::newRow("an empty cell") << "1'\t"
                                       << "rail" << kLengthColumn << lengths << widths;
        // The widths' PositiveLengths refuses -1", so the 1" length beside it is not written
        // either.
        QTest::newRow("a width the table does not take")
            << "1\"\t-1\""
            << "rail" << kLengthColumn << lengths << widths;
        QTest::newRow("a length beyond the field") << "1'\n10000'"
                                                   << "rail" << kLengthColumn << lengths << widths;
        // The third cell would reach the quantity column, which no length delegate serves.
        QTest::newRow("two lengths in a row, one line")
            << "1'\t2'\t3'"
            << "rail" << kLengthColumn << lengths << widths;
    }
    void gridPastesCellByCell() {
        QFETCH(QString, pasted);
        QFETCH(QString, onto);
        QFETCH(int, column);
        QFETCH(QList<double>, lengths);
        QFETCH(QList<double>, widths);
        BeepCounter beeps;
        LengthTable table;
        table.AddWidthsAndQuantities();
        // The paste starts at the clicked cell.
        table.Click(table.Cell(table.RowOf(onto.toLatin1().constData()), column));
        table.Paste(pasted);
        const char* names[] = {"rail", "shim", "stile", "top"};
        QList<double> lengthsAfter;
        QList<double> widthsAfter;
        for (const char* name : names) {
            lengthsAfter.append(table.At(name, kLengthColumn));
            widthsAfter.append(table.At(name, kWidthColumn));
        }
        QCOMPARE(lengthsAfter, lengths);
        QCOMPARE(widthsAfter, widths);
        // The paste counts as refused when both columns are as they began, and then, and only
        // then, one beep sounds.
        const bool refused = lengths == QList<double>{66.5, -3.0, 8.0, 120.0} &&
                             widths == QList<double>{1.0, 2.0, 3.0, 4.0};
        QCOMPARE(beeps.Beeps(), refused ? 1 : 0);
        // The quantity beside the widths is never written.
        QCOMPARE(table.At("rail", kQuantityColumn), 1.0);
        QVERIFY(table.Editor() == nullptr);
    }

    // Each write may sort the rows anew; the paste still goes where it was
    // aimed.
    void gridPasteFollowsRowsThatMove() {
        LengthTable table;
        // Sorted by length the rows are shim at -3, stile at 8, rail at 66.5 and top at 120.
        // Writing 200 into shim moves it to the bottom, yet the next line's 1" must still go to
        // stile, the row that was below shim when the paste began.
        table.view.sortByColumn(kLengthColumn, Qt::AscendingOrder); // shim, stile, rail, top
        table.Click(table.Cell(table.RowOf("shim")));
        table.Paste("200\"\n1\"");
        QCOMPARE(table.At("shim", kLengthColumn), 200.0);
        QCOMPARE(table.At("stile", kLengthColumn), 1.0);
        QCOMPARE(table.At("rail", kLengthColumn), 66.5);
        QCOMPARE(table.At("top", kLengthColumn), 120.0);
    }

    // From the top-left selected cell, as a spreadsheet pastes.
    void gridPasteBeginsAtTheTopLeftOfTheSelection() {
        // Shift+click selects stile and shim. The two Ctrl+clicks take stile out and put it back,
        // which leaves stile current while shim is the top of the selection.
        LengthTable table;
        table.Click(table.Cell(table.RowOf("stile")));
        table.Click(table.Cell(table.RowOf("shim")), Qt::ShiftModifier);
        table.Click(table.Cell(table.RowOf("stile")), Qt::ControlModifier);
        table.Click(table.Cell(table.RowOf("stile")), Qt::ControlModifier);
        QCOMPARE(table.view.currentIndex(), table.Cell(table.RowOf("stile")));
        table.Paste("1'\n2'");
        // 1' went to shim, the upper row of the selection, and not to stile, the current cell.
        QCOMPARE(table.At("shim", kLengthColumn), 12.0);
        QCOMPARE(table.At("stile", kLengthColumn), 24.0);
    }

    // A selection made from one cell to another, whichever way: a grid goes
    // from its top-left cell, a single length into the current cell.
    void pasteOntoASelectionFromCellToCell_data() {
        QTest::addColumn<QString>("from"); // the name of the row clicked first
        QTest::addColumn<int>("fromColumn");
        QTest::addColumn<QString>("to"); // then Shift+clicked: the current cell
        QTest::addColumn<int>("toColumn");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QList<double>>("lengths"); // rail, shim, stile, top
        QTest::addColumn<QList<double>>("widths");
        const QList<double> lengths = {66.5, -3.0, 8.0, 120.0};
        const QList<double> widths = {1.0, 2.0, 3.0, 4.0};
        // Whichever of the two cells is current, the grid starts at rail's length, the left-hand
        // cell.
        QTest::newRow("two cells, current on the right")
            << "rail" << kLengthColumn << "rail" << kWidthColumn << "1'\t2\""
            << QList<double>{12.0, -3.0, 8.0, 120.0} << QList<double>{2.0, 2.0, 3.0, 4.0};
        QTest::newRow("two cells, current on the left")
            << "rail" << kWidthColumn << "rail" << kLengthColumn << "1'\t2\""
            << QList<double>{12.0, -3.0, 8.0, 120.0} << QList<double>{2.0, 2.0, 3.0, 4.0};
        QTest::newRow("a block, current at the bottom right")
            << "shim" << kLengthColumn << "stile" << kWidthColumn << "1'\t1\"\n2'\t2\""
            << QList<double>{66.5, 12.0, 24.0, 120.0} << QList<double>{1.0, 1.0, 2.0, 4.0};
        QTest::newRow("a block, current at the bottom left")
            << "shim" << kWidthColumn << "stile" << kLengthColumn << "1'\t1\"\n2'\t2\""
            << QList<double>{66.5, 12.0, 24.0, 120.0} << QList<double>{1.0, 1.0, 2.0, 4.0};
        QTest::newRow("a block, current at the top right")
            << "stile" << kLengthColumn << "shim" << kWidthColumn << "1'\t1\"\n2'\t2\""
            << QList<double>{66.5, 12.0, 24.0, 120.0} << QList<double>{1.0, 1.0, 2.0, 4.0};
        // A single length goes into the current cell, here the width, and not into the top-left
        // one.
        QTest::newRow("one length into the current cell on the right")
            << "rail" << kLengthColumn << "rail" << kWidthColumn << "3\"" << lengths
            << QList<double>{3.0, 2.0, 3.0, 4.0};
        // Three wide from the left-hand cell, the grid reaches the quantity:
        // refused.
        QTest::newRow("three wide, current on the right")
            << "rail" << kLengthColumn << "rail" << kWidthColumn << "1'\t2\"\t3\"" << lengths
            << widths;
    }
    void pasteOntoASelectionFromCellToCell() {
        QFETCH(QString, from);
        QFETCH(int, fromColumn);
        QFETCH(QString, to);
        QFETCH(int, toColumn);
        QFETCH(QString, pasted);
        QFETCH(QList<double>, lengths);
        QFETCH(QList<double>, widths);
        BeepCounter beeps;
        LengthTable table;
        table.AddWidthsAndQuantities();
        table.Click(table.Cell(table.RowOf(from.toLatin1().constData()), fromColumn));
        const QModelIndex current = table.Cell(table.RowOf(to.toLatin1().constData()), toColumn);
        table.Click(current, Qt::ShiftModifier);
        // Shift+click makes the clicked cell current. The grid's start is the selection's top-left
        // cell.
        QCOMPARE(table.view.currentIndex(), current);
        table.Paste(pasted);
        const char* names[] = {"rail", "shim", "stile", "top"};
        QList<double> lengthsAfter;
        QList<double> widthsAfter;
        for (const char* name : names) {
            lengthsAfter.append(table.At(name, kLengthColumn));
            widthsAfter.append(table.At(name, kWidthColumn));
        }
        QCOMPARE(lengthsAfter, lengths);
        QCOMPARE(widthsAfter, widths);
        const bool refused = lengths == QList<double>{66.5, -3.0, 8.0, 120.0} &&
                             widths == QList<double>{1.0, 2.0, 3.0, 4.0};
        QCOMPARE(beeps.Beeps(), refused ? 1 : 0);
        QCOMPARE(table.At("rail", kQuantityColumn), 1.0);
    }

    void gridPasteOverAHiddenRowIsRefused() {
        BeepCounter beeps;
        LengthTable table;
        // Hiding shim, the row between rail and stile, refuses the two-line paste, and neither row
        // is written.
        table.view.setRowHidden(table.RowOf("shim"), true);
        table.Click(table.Cell(table.RowOf("rail")));
        table.Paste("1'\n2'");
        QCOMPARE(table.At("rail", kLengthColumn), 66.5);
        QCOMPARE(table.At("shim", kLengthColumn), -3.0);
        QCOMPARE(table.At("stile", kLengthColumn), 8.0);
        QCOMPARE(beeps.Beeps(), 1);
    }

    void pasteOntoACellOfNoLengthOrReadOnlyWritesNothing() {
        BeepCounter beeps;
        LengthTable table;
        const int rail = table.RowOf("rail");
        table.Click(table.Cell(rail, 0));
        table.Paste("5' 6\"");
        // Column 0 has no length delegate, so the paste leaves the name as it was.
        QCOMPARE(table.Cell(rail, 0).data().toString(), QString("rail"));
        QCOMPARE(table.LengthAt(rail), 66.5);

        QStandardItem* length =
            table.model.item(table.proxy.mapToSource(table.Cell(rail)).row(), kLengthColumn);
        // Clearing ItemIsEditable makes the length cell read-only.
        length->setFlags(length->flags() & ~Qt::ItemIsEditable);
        table.Click(table.Cell(rail));
        table.Paste("5' 6\"");
        QCOMPARE(table.LengthAt(rail), 66.5);
        // The paste on the name and the paste on the read-only cell have sounded one beep between
        // them.
        QCOMPARE(beeps.Beeps(), 1);

        // A paste the table does not take beeps as well.
        length->setFlags(length->flags() | Qt::ItemIsEditable);
        table.UseLengths(new PositiveLengths(&table.view));
        // CheckLength refuses the negative length, which gives the second beep.
        table.Paste("-5' 6\"");
        QCOMPARE(table.LengthAt(rail), 66.5);
        QCOMPARE(beeps.Beeps(), 2);
    }

    void copySkipsHiddenCells() {
        LengthTable table;
        // Everything is selected, then the name column and shim's row are hidden. Only the three
        // visible lengths are copied, one per line.
        table.view.selectAll();
        table.view.setColumnHidden(0, true);
        table.view.setRowHidden(table.RowOf("shim"), true);
        table.Copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("5' 6 1/2\"\n8\"\n10' 0\""));
    }

    // The window's own Ctrl+C and Ctrl+V wait while the table's cells have
    // the keys.
    void windowShortcutsLeaveTheTableItsKeys() {
        LengthTable table;
        QAction copyAction(QStringLiteral("Copy"), &table.view);
        copyAction.setShortcut(QKeySequence::Copy);
        QAction pasteAction(QStringLiteral("Paste"), &table.view);
        pasteAction.setShortcut(QKeySequence::Paste);
        // Actions on the view with the standard Copy and Paste shortcuts would take Ctrl+C and
        // Ctrl+V away from the table. Neither may trigger.
        table.view.addAction(&copyAction);
        table.view.addAction(&pasteAction);
        QSignalSpy copied(&copyAction, &QAction::triggered);
        QSignalSpy pasted(&pasteAction, &QAction::triggered);
        const int rail = table.RowOf("rail");
        table.Click(table.Cell(rail));
        table.Paste("1'");
        QCOMPARE(table.At("rail", kLengthColumn), 12.0);
        table.Click(table.Cell(table.RowOf("stile")));
        table.Copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("8\""));
        QCOMPARE(copied.size(), 0);
        QCOMPARE(pasted.size(), 0);
    }

    // Two length delegates on one view: a paste into either column is taken
    // once, and refused once.
    void eachColumnPastesOnce_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<double>("inches");
        QTest::addColumn<int>("beeps");
        QTest::newRow("length") << kLengthColumn << "1'" << 12.0 << 0;
        QTest::newRow("width") << kWidthColumn << "1/32\"" << 0.03125 << 0;
        QTest::newRow("width the table does not take") << kWidthColumn << "-1\"" << 1.0 << 1;
        QTest::newRow("length no length") << kLengthColumn << "board" << 66.5 << 1;
    }
    void eachColumnPastesOnce() {
        QFETCH(int, column);
        QFETCH(QString, pasted);
        QFETCH(double, inches);
        QFETCH(int, beeps);
        BeepCounter bell;
        LengthTable table;
        table.AddWidthsAndQuantities();
        QSignalSpy written(&table.model, &QStandardItemModel::dataChanged);
        table.Click(table.Cell(table.RowOf("rail"), column));
        table.Paste(pasted);
        COMPARE_EXACTLY(table.At("rail", column), inches);
        // One dataChanged signal for a taken paste and none for a refused one, so with two length
        // delegates on the view each paste is written only once.
        QCOMPARE(written.size(), beeps == 0 ? 1 : 0);
        QCOMPARE(bell.Beeps(), beeps);
    }

    // Ctrl+V comes with a delegate made with the view as its parent, and goes
    // with it; the widths' delegate beside it pastes only into its own cells.
    void pasteNeedsTheViewsOwnDelegate_data() {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("delegate deleted") << true;
        QTest::newRow("delegate made without the view") << false;
    }
    void pasteNeedsTheViewsOwnDelegate() {
        QFETCH(bool, deleted);
        BeepCounter beeps;
        LengthTable table;
        table.AddWidthsAndQuantities();
        std::unique_ptr<ProbedDelegate> loose;
        if (deleted) {
            delete table.lengths;
            table.lengths = nullptr;
        } else {
            // Made without a parent, and owned by the unique_ptr rather than the view. The view
            // only uses it.
            loose = std::make_unique<ProbedDelegate>();
            table.UseLengths(loose.get());
        }
        const int rail = table.RowOf("rail");
        table.Click(table.Cell(rail));
        table.Paste("1'");
        // Without the view's own delegate, Ctrl+V on a length writes nothing and does not beep.
        QCOMPARE(table.LengthAt(rail), 66.5);
        QCOMPARE(beeps.Beeps(), 0);
    }

    // Every length a cell can hold, at every grid and in every mode: the
    // cell's text and its copy read back as exactly the length held, and
    // opening and leaving the cell changes nothing and says nothing.
    void lookingAtAnyCellChangesNothing_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("roundTo");
        // 297 rows: the three modes at each grid from 1/1 to 1/99.
        for (int roundTo = 1; roundTo <= 99; ++roundTo)
            for (int mode = 0; mode <= 2; ++mode)
                QTest::addRow("mode %d, 1/%d", mode, roundTo) << mode << roundTo;
    }
    void lookingAtAnyCellChangesNothing() {
        QFETCH(int, mode);
        QFETCH(int, roundTo);
        // At 1/16, 120000 × 16 − 1 steps is 119999.9375 in, the largest length the field holds,
        // and −12000 × 16 + 1 steps is −11999.9375, the smallest.
        const double r = roundTo;
        // In steps of 1/RoundTo: zero, one step, minus one, a foot less a
        // step, 66 in and a step, 1200 ft, the largest and the smallest.
        const std::vector<double> steps = {0.0,        1.0,       -1.0,           12 * r - 1,
                                           66 * r + 1, 14400 * r, 120000 * r - 1, -12000 * r + 1};
        std::vector<Piece> pieces;
        for (const double step : steps)
            pieces.push_back({"piece", step / r});
        MessageBoxWatcher boxes;
        LengthTable table(pieces);
        // Unsorted, so row i stays the length of steps[i].
        table.view.setSortingEnabled(false);
        table.lengths->SetMode(mode);
        table.lengths->SetRoundTo(roundTo);
        QSignalSpy written(&table.model, &QStandardItemModel::dataChanged);
        for (int row = 0; row < static_cast<int>(steps.size()); ++row) {
            const double held = steps[row] / r;
            const QString shown = table.lengths->Shown(table.Cell(row));
            // displayText in the C locale must give the same text as the painted option.
            QCOMPARE(table.lengths->displayText(held, QLocale::c()), shown);
            QCOMPARE(table.lengths->ReadLength(shown), held);
            table.Click(table.Cell(row));
            table.Copy();
            // The copy from the clipboard must read back to the held length as well.
            QCOMPARE(table.lengths->ReadLength(QGuiApplication::clipboard()->text()), held);

            TMaskLorvan* field = table.Open(row);
            QVERIFY2(field != nullptr, qPrintable(shown));
            QTest::keyClick(field, Qt::Key_Return);
            QTRY_VERIFY(table.Editor() == nullptr);
            // Opened again and left by a click elsewhere, so both ways out are covered for each
            // length.
            QVERIFY(table.Open(row) != nullptr);
            table.Click(table.Cell(row, 0));
            QTRY_VERIFY(table.Editor() == nullptr);
            COMPARE_EXACTLY(table.LengthAt(row), held);
        }
        QCOMPARE(written.size(), 0);
        QVERIFY(boxes.Boxes().isEmpty());
    }
    void boundsDefaultRoundTripAndMoveEachOther() {
        LengthTable table;
        TLorvanDelegate* cells = table.lengths;
        // The defaults are -1000 and 10000 feet in inches.
        QCOMPARE(cells->Minimum(), -12000.0);
        QCOMPARE(cells->Maximum(), 120000.0);
        // The bounds are also Qt properties, so setProperty returns true and property reads them
        // back.
        QVERIFY(cells->setProperty("Minimum", 1.0 / 16.0));
        QVERIFY(cells->setProperty("Maximum", 96.0));
        QCOMPARE(cells->property("Minimum").toDouble(), 1.0 / 16.0);
        QCOMPARE(cells->property("Maximum").toDouble(), 96.0);
        // Past the other bound, the other moves along.
        cells->SetMinimum(100.0);
        QCOMPARE(cells->Maximum(), 100.0);
        cells->SetMaximum(-5.0);
        QCOMPARE(cells->Minimum(), -5.0);
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError,
                                 cells->SetMinimum(std::numeric_limits<double>::quiet_NaN()));
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError,
                                 cells->SetMaximum(std::numeric_limits<double>::quiet_NaN()));
        // Both NaN writes threw and left the bounds at -5 and -5.
        QCOMPARE(cells->Minimum(), -5.0);
        QCOMPARE(cells->Maximum(), -5.0);
    }

    // The rail holds 5' 6 1/2" ("   5 -  6  1/ 2"). A commit beyond a bound
    // is refused as any refused entry is; a paste into the cell or into its
    // editor and a step in the editor beep and change nothing.
    void cellBoundsRefuseEveryWayIn_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("refusal"); // empty: written
        QTest::addColumn<double>("held");
        const double bottom = -12000.0;
        const double top = 120000.0;
        // 9 typed at the feet gives 9' 6 1/2", which is 114.5 in and above 96. 0 gives 6.5 in,
        // below 12. 6 gives 78.5 in, exactly the maximum, so it is taken.
        QTest::newRow("commit above") << "commit" << bottom << 96.0 << "9"
                                      << "The length must be at most 8' 0\"." << 66.5;
        QTest::newRow("commit below") << "commit" << 12.0 << top << "0"
                                      << "The length must be at least 1' 0\"." << 66.5;
        QTest::newRow("commit at the maximum")
            << "commit" << bottom << 78.5 << "6" << QString() << 78.5;
        QTest::newRow("cell paste above") << "cell paste" << bottom << 96.0 << "9'"
                                          << "beep" << 66.5;
        QTest::newRow("cell paste below") << "cell paste" << 12.0 << top << "6\""
                                          << "beep" << 66.5;
        QTest::newRow("cell paste at the maximum")
            << "cell paste" << bottom << 96.0 << "8'" << QString() << 96.0;
        QTest::newRow("editor paste above") << "editor paste" << bottom << 96.0 << "9'"
                                            << "beep" << 66.5;
        // The bound that is stepped towards equals the rail's 66.5, so a step up past the maximum,
        // or down past the minimum, beeps.
        QTest::newRow("editor step above")
            << "editor step" << bottom << 66.5 << QString() << "beep" << 66.5;
        QTest::newRow("editor step below")
            << "editor step" << 66.5 << top << QString() << "beep" << 66.5;
    }
    void cellBoundsRefuseEveryWayIn() {
        QFETCH(QString, way);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QString, entry);
        QFETCH(QString, refusal);
        QFETCH(double, held);
        MessageBoxWatcher boxes;
        BeepCounter beeps;
        LengthTable table({{"rail", 66.5}, {"stile", 8.0}});
        table.lengths->SetMinimum(minimum);
        table.lengths->SetMaximum(maximum);
        if (way == "cell paste") {
            table.Click(table.Cell(0));
            table.Paste(entry);
        } else {
            TMaskLorvan* field = table.Open(0);
            QVERIFY(field != nullptr);
            // The editor is given the delegate's bounds.
            QCOMPARE(field->Minimum(), minimum);
            QCOMPARE(field->Maximum(), maximum);
            const QString shown = field->EditText();
            if (way == "commit") {
                LengthTable::TypeAt(field, 3, entry.toLatin1().constData());
            } else if (way == "editor paste") {
                QGuiApplication::clipboard()->setText(entry);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            } else {
                field->setCursorPosition(12);
                // The step goes towards whichever bound equals the held 66.5.
                QTest::keyClick(field, minimum == held ? Qt::Key_Down : Qt::Key_Up);
            }
            // A beep leaves the text just as it was before the paste or step.
            if (refusal == "beep")
                QCOMPARE(field->EditText(), shown);
            QTest::keyClick(field, Qt::Key_Return);
            // A commit refused with a box keeps the editor open, so Escape has to close it.
            if (!refusal.isEmpty() && refusal != "beep") {
                QTRY_COMPARE(boxes.Boxes().size(), 1);
                QCOMPARE(boxes.Boxes()[0].text, refusal);
                QCOMPARE(table.Editor(), field);
                QTRY_VERIFY(field->hasFocus());
                QTest::keyClick(field, Qt::Key_Escape);
            }
            QTRY_VERIFY(table.Editor() == nullptr);
        }
        COMPARE_EXACTLY(table.LengthAt(0), held);
        // Only the beep rows beep. A refused commit shows a box instead.
        QCOMPARE(beeps.Beeps(), refusal == "beep" ? 1 : 0);
        if (refusal.isEmpty() || refusal == "beep") {
            QTest::qWait(20);
            QVERIFY(boxes.Boxes().isEmpty());
        }
    }

    // A cell outside bounds set after it was written opens as it is, and
    // only looked at, it closes without a word and keeps its length.
    void cellOutsideTheBoundsOpensAndIsOnlyLookedAt() {
        MessageBoxWatcher boxes;
        LengthTable table({{"rail", 66.5}, {"stile", 8.0}});
        // The maximum is set below the rail's 66.5 after the rail holds it.
        table.lengths->SetMaximum(60.0);
        QSignalSpy written(&table.model, &QStandardItemModel::dataChanged);
        TMaskLorvan* field = table.Open(0);
        QVERIFY(field != nullptr);
        QCOMPARE(field->DecInch(), 66.5);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(table.Editor() == nullptr);
        QTest::qWait(20);
        QVERIFY(boxes.Boxes().isEmpty());
        QCOMPARE(written.size(), 0);
    }

    // The wheel over the open editor steps the part under its cursor.
    void wheelStepsTheOpenEditor() {
        LengthTable table({{"rail", 66.5}, {"stile", 8.0}});
        TMaskLorvan* field = table.Open(0);
        QVERIFY(field != nullptr);
        QTRY_VERIFY(field->hasFocus());
        field->setCursorPosition(kInches + 1);
        const QPointF at(field->width() / 2.0, field->height() / 2.0);
        QWheelEvent turn(at, field->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        // As the window system sends it, so that an event refused goes on.
        QSpontaneKeyEvent::setSpontaneous(&turn);
        // notify delivers the turn straight to the field, as the application does.
        qApp->notify(field, &turn);
        QVERIFY(turn.isAccepted());
        // 120 is one notch up. With the cursor in the inches, the inches go from 6 to 7.
        QCOMPARE(field->DecInch(), 67.5);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(table.Editor() == nullptr);
        COMPARE_EXACTLY(table.LengthAt(0), 67.5);
    }
};

int main(int argc, char** argv) {
    // The program's own application object must exist before any widget. qExec then runs each
    // private slot, filling each test's rows from its _data slot.
    TApplication app(argc, argv);
    LorvanDelegateTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "lorvan_delegate_test.moc"
