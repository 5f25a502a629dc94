// The cut-list example through real key and mouse events: pieces added and
// removed, lengths edited in the table, a refused entry, the totals.
#include "cut_list_form.h"
#include "message_box_watcher.h"

#include "lengthedit/mask_lorvan.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

struct RunningCutList {
    RunningCutList() : form(std::make_unique<TfrmCutList>()) {
        form->show();
        QApplication::setActiveWindow(form.get());
        (void)QTest::qWaitForWindowActive(form.get());
        form->gridPieces->setFocus();
        QCoreApplication::processEvents();
    }

    QTableView* Grid() const { return form->gridPieces; }
    QModelIndex Cell(int row, int column) const { return Grid()->model()->index(row, column); }
    int Rows() const { return Grid()->model()->rowCount(); }
    QString Area() const { return form->lblArea->text(); }
    QString Length() const { return form->lblLength->text(); }

    void Click(const QModelIndex& index) {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                          Grid()->visualRect(index).center());
    }
    // F2 on a cell; the editor it opened.
    QWidget* Edit(int row, int column) {
        Click(Cell(row, column));
        QTest::keyClick(Grid(), Qt::Key_F2);
        return Grid()->indexWidget(Cell(row, column));
    }
    void ClickTool(QAction* action) {
        QWidget* button = form->findChild<QToolBar*>()->widgetForAction(action);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::unique_ptr<TfrmCutList> form;
};

// Positions of the feet-inch text "   0 -  0  0/ 0".
constexpr int kFeet = 2;
constexpr int kInches = 7;
constexpr int kNumerator = 10;
constexpr int kDenominator = 13;

void TypeAt(QLineEdit* field, int at, const char* keys) {
    field->setCursorPosition(at);
    QTest::keyClicks(field, keys);
}

} // namespace

class CutListTest : public QObject {
    Q_OBJECT

private slots:
    void init() { platform::SetDecimalSeparator('.'); }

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
        QWidget* name = QApplication::focusWidget();
        QVERIFY(name != nullptr && name != list.Grid());
        QTest::keyClicks(name, "Shelf");
        // Tab to the width: 11 1/4 typed into the inches and the fraction.
        QTest::keyClick(name, Qt::Key_Tab);
        auto* width = qobject_cast<TMaskLorvan*>(QApplication::focusWidget());
        QVERIFY(width != nullptr);
        TypeAt(width, kInches, "11");
        TypeAt(width, kNumerator, "01");
        TypeAt(width, kDenominator, "04");
        QCOMPARE(width->DecInch(), 11.25);
        QTest::keyClick(width, Qt::Key_Tab);
        auto* length = qobject_cast<TMaskLorvan*>(QApplication::focusWidget());
        QVERIFY(length != nullptr && length != width);
        TypeAt(length, kFeet, "02");
        TypeAt(length, kInches, "10");
        TypeAt(length, kNumerator, "01");
        TypeAt(length, kDenominator, "02");
        QTest::keyClick(length, Qt::Key_Return);
        QTRY_VERIFY(QApplication::focusWidget() == list.Grid());

        QCOMPARE(list.Cell(0, TfrmCutList::kName).data().toString(), QString("Shelf"));
        QCOMPARE(list.Cell(0, TfrmCutList::kWidth).data(Qt::EditRole).toDouble(), 11.25);
        QCOMPARE(list.Cell(0, TfrmCutList::kLength).data(Qt::EditRole).toDouble(), 34.5);
        // 11.25 x 34.5 = 388.125 square inches.
        QCOMPARE(list.Area(), QString("Total area: 2.70 sq ft"));
        QCOMPARE(list.Length(), QString("Total length: 2' 10 1/2\""));
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void quantityMultipliesTheTotals() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        list.form->AddPiece("Shelf", 11.25, 34.5, 1);
        auto* quantity = qobject_cast<QSpinBox*>(list.Edit(0, TfrmCutList::kQuantity));
        QVERIFY(quantity != nullptr);
        quantity->selectAll();
        QTest::keyClicks(quantity, "4");
        QTest::keyClick(quantity, Qt::Key_Return);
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
        TypeAt(field, kInches, "13");
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("Inch cannot be greater than 11."));
        QCOMPARE(list.Grid()->indexWidget(list.Cell(0, TfrmCutList::kLength)), field);
        QCOMPARE(list.Cell(0, TfrmCutList::kLength).data(Qt::EditRole).toDouble(), 72.0);
        QCOMPARE(list.Area(), area);
        QCOMPARE(list.Length(), length);
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(list.Grid()->indexWidget(list.Cell(0, TfrmCutList::kLength)) == nullptr);
        QCOMPARE(list.Length(), length);
    }

    void toolbarAndDeleteRemovePieces() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        list.form->AddPiece("Shelf", 11.25, 34.5, 4);
        list.form->AddPiece("Top", 11.25, 36.0, 1);
        QCOMPARE(list.Length(), QString("Total length: 26' 6\""));

        // Delete on the selected Shelf.
        list.Click(list.Cell(1, TfrmCutList::kName));
        QTest::keyClick(list.Grid(), Qt::Key_Delete);
        QCOMPARE(list.Rows(), 2);
        QCOMPARE(list.Cell(1, TfrmCutList::kName).data().toString(), QString("Top"));
        QCOMPARE(list.Length(), QString("Total length: 15' 0\""));

        // The toolbar on the selected Top, then adds one after Side.
        list.Click(list.Cell(1, TfrmCutList::kWidth));
        list.ClickTool(list.form->actRemovePiece);
        QCOMPARE(list.Rows(), 1);
        QCOMPARE(list.Length(), QString("Total length: 12' 0\""));
        list.Click(list.Cell(0, TfrmCutList::kName));
        list.ClickTool(list.form->actAddPiece);
        QCOMPARE(list.Rows(), 2);
        QCOMPARE(list.Cell(1, TfrmCutList::kName).data().toString(), QString("Piece 1"));
        // A new piece has no length yet and adds nothing.
        QCOMPARE(list.Cell(1, TfrmCutList::kLength).data(Qt::DisplayRole).toString(), QString());
        QCOMPARE(list.Length(), QString("Total length: 12' 0\""));
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    CutListTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "cut_list_test.moc"
