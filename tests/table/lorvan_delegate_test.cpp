// The length delegate in a sorted QTableView, driven by real key and mouse
// events: editing, refusals, the clipboard and sorting.
#include "message_box_watcher.h"

#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/lorvan_delegate.h"
#include "lengthedit/mask_lorvan.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QClipboard>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr int kLengthColumn = 1;

// Reaches the option the delegate paints from.
class ProbedDelegate : public TLorvanDelegate {
public:
    using TLorvanDelegate::TLorvanDelegate;
    QString Shown(const QModelIndex& index) const {
        QStyleOptionViewItem option;
        // In the locale of the view, as the view paints.
        option.locale = qobject_cast<QWidget*>(parent())->locale();
        initStyleOption(&option, index);
        return option.text;
    }
};

struct Piece {
    const char* name;
    double inches;
};

// Names and lengths whose order as text is not their order as lengths.
const std::vector<Piece> kPieces = {{"rail", 66.5}, {"stile", 8.0}, {"top", 120.0}, {"shim", -3.0}};

// A table of named lengths behind a sorting proxy, shown and active.
struct LengthTable {
    explicit LengthTable(const std::vector<Piece>& pieces = kPieces) {
        for (const Piece& piece : pieces) {
            auto* length = new QStandardItem;
            length->setData(piece.inches, Qt::EditRole);
            model.appendRow({new QStandardItem(piece.name), length});
        }
        proxy.setSourceModel(&model);
        proxy.setSortRole(Qt::EditRole);
        view.setModel(&proxy);
        // Values that are no length are shown in the view's locale.
        view.setLocale(QLocale::c());
        lengths = new ProbedDelegate(&view);
        view.setItemDelegateForColumn(kLengthColumn, lengths);
        view.setSortingEnabled(true);
        view.sortByColumn(0, Qt::AscendingOrder); // by name: rail, shim, stile, top
        view.resize(500, 300);
        view.show();
        QApplication::setActiveWindow(&view);
        (void)QTest::qWaitForWindowActive(&view);
        view.setFocus();
        QCoreApplication::processEvents();
    }

    QModelIndex Cell(int row, int column = kLengthColumn) const { return proxy.index(row, column); }
    double LengthAt(int row) const { return Cell(row).data(Qt::EditRole).toDouble(); }
    int RowOf(const char* name) const {
        return proxy.match(proxy.index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly)
            .value(0)
            .row();
    }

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
    TMaskLorvan* Editor() const { return qobject_cast<TMaskLorvan*>(view.indexWidget(editing)); }
    // Types at a place of the field, as the user would.
    static void TypeAt(TMaskLorvan* field, int at, const char* keys) {
        field->setCursorPosition(at);
        QTest::keyClicks(field, keys);
    }

    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
    ProbedDelegate* lengths = nullptr;
    QModelIndex editing;
};

// Positions of the feet-inch text "   5 -  6  1/ 2".
constexpr int kInches = 7;

} // namespace

class LorvanDelegateTest : public QObject {
    Q_OBJECT

private slots:
    void init() { platform::SetDecimalSeparator('.'); }

    void cellsShowWrittenLengths_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<double>("inches");
        QTest::addColumn<QString>("shown");
        QTest::newRow("feet and inches") << 0 << 16 << 66.5 << "5' 6 1/2\"";
        QTest::newRow("rounded") << 0 << 16 << 66.53 << "5' 6 1/2\"";
        QTest::newRow("32nds") << 0 << 32 << 66.53 << "5' 6 17/32\"";
        QTest::newRow("inches") << 1 << 16 << 66.5 << "66.5\"";
        QTest::newRow("feet") << 2 << 16 << 66.5 << "5.541667'";
        QTest::newRow("beyond the field") << 0 << 16 << 1e6 << "1e+06";
    }
    void cellsShowWrittenLengths() {
        QFETCH(int, mode);
        QFETCH(int, roundTo);
        QFETCH(double, inches);
        QFETCH(QString, shown);
        LengthTable table({{"rail", inches}});
        table.lengths->SetMode(mode);
        table.lengths->SetRoundTo(roundTo);
        QCOMPARE(table.lengths->Shown(table.Cell(0)), shown);
        // The value itself stays as it was.
        QCOMPARE(table.LengthAt(0), inches);
    }

    // The written length drawn from text laid out once looks exactly as the
    // style draws the same text, selected or not.
    void cellsLookAsTheStyleDrawsThem() {
        LengthTable table({{"rail", 66.5}, {"stile", -3.0}, {"top", 1e6}});
        QStandardItemModel shown;
        for (int row = 0; row < table.proxy.rowCount(); ++row) {
            auto* text = new QStandardItem(table.lengths->Shown(table.Cell(row)));
            text->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            shown.appendRow({new QStandardItem(table.Cell(row, 0).data().toString()), text});
        }
        QTableView plain;
        plain.setModel(&shown);
        for (QTableView* view : {&table.view, &plain}) {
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
        QVERIFY(ours == theirs);
    }

    void writersRefuseWhatTheyCannotUse() {
        LengthTable table;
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
        table.editing = table.Cell(rail);
        TMaskLorvan* field = table.Edit(rail);
        QVERIFY(field != nullptr);
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(field->Mode(), mode);
        if (mode == 0) {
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
        QCOMPARE(table.LengthAt(table.RowOf("rail")), written);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void openingAndLeavingWritesNothing() {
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
        LengthTable::TypeAt(field, kInches, "13");
        if (leaveKey != 0)
            QTest::keyClick(field, Qt::Key(leaveKey));
        else
            table.Click(table.Cell(table.RowOf("top")));
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("Inch cannot be greater than 11."));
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

    void lengthBeyondTheFieldOpensNoEditor() {
        MessageBoxWatcher boxes;
        LengthTable table({{"rail", 1e6}});
        table.editing = table.Cell(0);
        QVERIFY(table.Edit(0) == nullptr);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text,
                 QString("Length must be more than -1000 feet and less than 10000 feet."));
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

        table.lengths->SetMode(2);
        table.Click(table.Cell(3));
        QTest::keyClick(&table.view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("10'"));
    }

    void pasteReadsAWrittenLengthOrIsRefused_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<double>("inches");
        QTest::newRow("feet and inches") << "4' 2 1/4\"" << 50.25;
        QTest::newRow("rounded to the grid") << "50.26\"" << 50.25;
        QTest::newRow("decimal feet") << "5.5'" << 66.0;
        QTest::newRow("typographic") << QString::fromUtf8("4\u2032 2\u00BC\u2033") << 50.25;
        // Refused: the cell keeps 66.5.
        QTest::newRow("no mark") << "50" << 66.5;
        QTest::newRow("words") << "a board" << 66.5;
        QTest::newRow("beyond the field") << "10000'" << 66.5;
        QTest::newRow("empty") << "" << 66.5;
    }
    void pasteReadsAWrittenLengthOrIsRefused() {
        QFETCH(QString, pasted);
        QFETCH(double, inches);
        LengthTable table;
        const int rail = table.RowOf("rail");
        table.Click(table.Cell(rail));
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&table.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(table.LengthAt(rail), inches);
        QVERIFY(table.Editor() == nullptr);
    }

    void copiedCellsPasteBack() {
        LengthTable table({{"rail", 66.5}, {"stile", 8.0}});
        table.lengths->SetRoundTo(32);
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
            QCOMPARE(seen,
                     header->sortIndicatorOrder() == Qt::AscendingOrder ? ascending : descending);
        }
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    LorvanDelegateTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "lorvan_delegate_test.moc"
