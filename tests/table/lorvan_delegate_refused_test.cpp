// The length delegate's Refused through real key events: a refused entry
// with the text of its box, a refused paste with why, naming the cell of a
// grid; nothing for what is taken.
#include "beep_counter.h"
#include "message_box_watcher.h"

#include "lengthedit/lorvan_delegate.h"
#include "lengthedit/mask_lorvan.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

// Two rows of two lengths, 1' and 2' on top, shown and active.
struct LengthTable {
    // There are three columns. The first two hold lengths of 12 and 24 in on each row, and the
    // third holds a name that no length delegate serves. A paste that reaches the third column
    // therefore has no length cell to go into.
    LengthTable() {
        model.setColumnCount(3);
        for (int row = 0; row < 2; ++row) {
            QList<QStandardItem*> items;
            for (int column = 0; column < 2; ++column) {
                items.push_back(new QStandardItem);
                items.back()->setData(12.0 * (column + 1), Qt::EditRole);
            }
            items.push_back(new QStandardItem("name"));
            model.appendRow(items);
        }
        view.setModel(&model);
        // Parented to the view, which deletes it with itself. The one delegate serves both length
        // columns.
        lengths = new TLorvanDelegate(&view);
        // A minimum of one 1/16 in step, so a pasted 1/64" is refused by the bound and not by the
        // reading.
        lengths->SetMinimum(1.0 / 16);
        view.setItemDelegateForColumn(0, lengths);
        view.setItemDelegateForColumn(1, lengths);
        view.show();
        // The view must be the active window for QTest's key clicks to reach it.
        QApplication::setActiveWindow(&view);
        (void)QTest::qWaitForWindowActive(&view);
        view.setFocus();
    }
    QModelIndex Cell(int row, int column) const { return model.index(row, column); }
    void Click(int row, int column) {
        // Clicks the centre of the cell's rectangle in the viewport, which makes that cell
        // current.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          view.visualRect(Cell(row, column)).center());
    }

    QStandardItemModel model;
    QTableView view;
    TLorvanDelegate* lengths = nullptr;
};

} // namespace

class LorvanDelegateRefusedTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with '.' as the decimal separator, because the typed text and the expected
    // messages are written with it.
    void init() { platform::SetDecimalSeparator('.'); }

    // The row and column in a grid message count from 1 within the pasted text, not the table.
    // "long" is the first cell of the second pasted line.
    void refusedPastesSayWhy_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no length") << "a board"
                                   << "\"a board\" does not read as a length.";
        QTest::newRow("below the minimum") << "1/64\""
                                           << "The length must be at least 1/16\".";
        QTest::newRow("grid") << "1'\t2'\nlong\t3'"
                              << "Pasted row 2, column 1: \"long\" does not read as a length.";
        QTest::newRow("past the lengths") << "1'\t2'\t3'"
                                          << "Pasted row 1, column 3: There is no length cell "
                                             "there to paste into.";
    }
    void refusedPastesSayWhy() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        LengthTable table;
        // The spy records each emission of Refused, whose first argument is the message.
        QSignalSpy refused(table.lengths, &TLorvanDelegate::Refused);
        table.Click(0, 0);
        QGuiApplication::clipboard()->setText(text);
        BeepCounter beeps;
        // A refused paste beeps once, emits Refused once, and leaves the top-left cell at its 12
        // in.
        QTest::keyClick(&table.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(beeps.Beeps(), 1);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused[0][0].toString(), message);
        QCOMPARE(table.Cell(0, 0).data(Qt::EditRole).toDouble(), 12.0);
    }

    void takenPasteSaysNothing() {
        LengthTable table;
        QSignalSpy refused(table.lengths, &TLorvanDelegate::Refused);
        table.Click(0, 0);
        QGuiApplication::clipboard()->setText("3'\t4'");
        QTest::keyClick(&table.view, Qt::Key_V, Qt::ControlModifier);
        // The two lengths fill row 0 from column 0, so 4' lands in column 1 as 48 in.
        QCOMPARE(table.Cell(0, 1).data(Qt::EditRole).toDouble(), 48.0);
        QCOMPARE(refused.size(), 0);
    }

    void refusedEntriesSayWhatTheirBoxSays_data() {
        // The three ways to end the entry: 0 is Return, 1 is Tab, and 2 is the program calling
        // TakeInOpenEditor.
        QTest::addColumn<int>("how");
        QTest::newRow("Return") << 0;
        QTest::newRow("Tab") << 1;
        QTest::newRow("taken in by the program") << 2;
    }
    void refusedEntriesSayWhatTheirBoxSays() {
        QFETCH(int, how);
        MessageBoxWatcher boxes;
        LengthTable table;
        QSignalSpy refused(table.lengths, &TLorvanDelegate::Refused);
        table.Click(0, 0);
        QTest::keyClick(&table.view, Qt::Key_F2);
        // The open editor is the cell's index widget, a TMaskLorvan when the delegate made it.
        auto* field = qobject_cast<TMaskLorvan*>(table.view.indexWidget(table.Cell(0, 0)));
        QVERIFY(field != nullptr);
        // "   1 -  0  0/ 0": 13 inches.
        field->setCursorPosition(7);
        QTest::keyClicks(field, "13");
        if (how == 0)
            QTest::keyClick(field, Qt::Key_Return);
        else if (how == 1)
            QTest::keyClick(field, Qt::Key_Tab);
        else
            QVERIFY(!table.lengths->TakeInOpenEditor());
        // QTRY polls with the event loop running until the box has been shown.
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        // Refused may be emitted more than once for one entry, but each emission must carry the
        // box's text.
        QVERIFY(refused.size() >= 1);
        for (const QList<QVariant>& told : refused)
            QCOMPARE(told[0].toString(), boxes.Boxes()[0].text);
        QCOMPARE(refused[0][0].toString(), QString("Inch cannot be greater than 11."));
        QCOMPARE(table.Cell(0, 0).data(Qt::EditRole).toDouble(), 12.0);
        // Escape closes the editor, which stays open after a refused entry.
        QTest::keyClick(field, Qt::Key_Escape);
    }
};

int main(int argc, char** argv) {
    // The program's own application object must exist before any widget. qExec then runs each
    // private slot as a test.
    TApplication app(argc, argv);
    LorvanDelegateRefusedTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "lorvan_delegate_refused_test.moc"
