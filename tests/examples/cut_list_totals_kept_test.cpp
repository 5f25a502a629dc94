// The cut list's totals kept change by change through the real model and
// window: a file opened is one reset and one update of the totals, random
// edits, additions, removals, undos and redos leave them equal to a count
// made afresh, and the status bar names the pieces they leave out.
#include "cut_list_form.h"
#include "cut_list_totals.h"
#include "message_box_watcher.h"
#include "piece_totals.h"

#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>
#include <random>

namespace {

// Steps per inch for the model, the totals and the length text. The sums below count lengths in
// sixteenths of an inch and areas in 256ths of a square inch, which is why they are divided by 16
// and by 144 * 256.
constexpr int kRoundTo = 16;

// Writes a StepSum as its quotient and remainder by 10^12, each through long long, so QCOMPARE
// compares and prints plain text whatever width StepSum has: 2,500,000,000,000,007 becomes
// "2500e12+7".
QString Text(cutlist::StepSum value) {
    return QString::fromStdString(std::to_string(static_cast<long long>(value / 1000000000000LL))) +
           "e12+" + QString::number(static_cast<long long>(value % 1000000000000LL));
}

// The totals counted afresh over every row of the model.
cutlist::CountedTotals Recount(QAbstractItemModel* pieces) {
    // A second TPieceTotals, built now over the same rows, gives each row's steps, so the recount
    // owes nothing to the changes the kept one has followed.
    const TPieceTotals fresh(pieces, kRoundTo);
    std::vector<cutlist::PieceSteps> rows;
    for (int row = 0; row < pieces->rowCount(); ++row)
        rows.push_back(fresh.StepsAt(row));
    return cutlist::CountAll(rows);
}

// A failed QCOMPARE here returns from this helper only, not from the test, so callers that go on
// afterwards must check QTest::currentTestFailed themselves. The first three left-out names are
// checked against yet another fresh TPieceTotals.
void CompareWithRecount(const TPieceTotals& kept, QAbstractItemModel* pieces) {
    const cutlist::CountedTotals counted = Recount(pieces);
    QCOMPARE(Text(kept.Tally().AreaSteps()), Text(counted.areaSteps));
    QCOMPARE(Text(kept.Tally().LengthSteps()), Text(counted.lengthSteps));
    QCOMPARE(kept.Tally().LeftOutCount(), counted.leftOut);
    QCOMPARE(kept.FirstLeftOutNames(3), TPieceTotals(pieces, kRoundTo).FirstLeftOutNames(3));
}

// Owns a shown cut list window and waits until it is exposed, so its widgets are laid out and keys
// reach them.
struct ShownList {
    ShownList() : form(std::make_unique<TfrmCutList>()) {
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
    }
    // Reaches the TPieceModel beneath the grid's sorting proxy, so spies and edits act on the
    // model itself rather than on the proxy's forwarded signals.
    TPieceModel* Pieces() const {
        auto* sorted = static_cast<QSortFilterProxyModel*>(form->gridPieces->model());
        return static_cast<TPieceModel*>(sorted->sourceModel());
    }
    TPieceTotals* Totals() const { return form->findChild<TPieceTotals*>(); }
    // Empty while the label is hidden, so a hidden label that still holds old text reads as no
    // note.
    QString LeftOut() const {
        return form->lblLeftOut->isVisibleTo(form.get()) ? form->lblLeftOut->text() : QString();
    }

    std::unique_ptr<TfrmCutList> form;
};

// Widths i % 40 + 1 1/16", lengths i % 9 feet, i % 12 1/2 inches, quantity
// i % 5 + 1; every fifth piece without a width.
QByteArray ListText(int pieces, cutlist::StepSum& areaSteps, cutlist::StepSum& lengthSteps) {
    // Builds the CSV text and, alongside it, the totals it should give in steps. For i = 13 the
    // width is 14 1/16" (225 sixteenths), the length 4' 1 1/2" (792) and the quantity 4, adding
    // 712,800 area steps and 3,168 length steps.
    QByteArray text = "Name,Width,Length,Quantity\r\n";
    // The sums are outputs, set to zero here so a caller's earlier values never carry in.
    areaSteps = 0;
    lengthSteps = 0;
    for (int i = 0; i < pieces; ++i) {
        const int width = (i % 40 + 1) * 16 + 1;
        const int length = ((i % 9) * 12 + i % 12) * 16 + 8;
        const int quantity = i % 5 + 1;
        const bool noWidth = i % 5 == 4;
        // Sizes are quoted because they hold a space and inch marks; each inch mark inside quotes
        // is doubled, as CSV requires.
        text += "Piece " + QByteArray::number(i) + "," +
                (noWidth ? QByteArray() : "\"" + QByteArray::number(i % 40 + 1) + " 1/16\"\"\"") +
                ",\"" + QByteArray::number(i % 9) + "' " + QByteArray::number(i % 12) +
                " 1/2\"\"\"," + QByteArray::number(quantity) + "\r\n";
        // A piece with no width adds nothing to the area but still adds its length. Every fifth
        // piece is such, 400 of 2000, which the note below shows as three names and 397 more.
        if (!noWidth)
            areaSteps += cutlist::StepSum(width) * length * quantity;
        lengthSteps += cutlist::StepSum(length) * quantity;
    }
    return text;
}

} // namespace

class CutListTotalsKeptTest : public QObject {
    Q_OBJECT
private slots:
    // The totals are read back as written with a point.
    void init() { platform::SetDecimalSeparator('.'); }

    void openIsOneResetAndOneTotalsUpdate() {
        // The piece added first gives the open existing rows to replace, and clearing the undo
        // stack leaves nothing to undo; the empty box list at the end shows no box was raised.
        MessageBoxWatcher boxes;
        QTemporaryDir folder;
        const QString path = folder.filePath("list.csv");
        cutlist::StepSum area = 0;
        cutlist::StepSum length = 0;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ListText(2000, area, length));
        }
        ShownList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        list.form->undoStack->clear();
        // The spies sit on the source model, so the proxy's reactions are not counted. The open
        // must replace all rows in one reset, not row by row, with one Changed from the totals.
        QSignalSpy resets(list.Pieces(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(list.Pieces(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(list.Pieces(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(list.Pieces(), &QAbstractItemModel::dataChanged);
        QSignalSpy totals(list.Totals(), &TPieceTotals::Changed);
        QVERIFY(list.form->OpenFile(path));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(totals.size(), 1);
        QCOMPARE(list.form->gridPieces->model()->rowCount(), 2000);
        QCOMPARE(list.Pieces()->PieceAt(1999).value(TPieceModel::kName).toString(),
                 QString("Piece 1999"));
        // The totals of the file, counted here from its sizes in steps.
        QCOMPARE(Text(list.Totals()->Tally().AreaSteps()), Text(area));
        QCOMPARE(Text(list.Totals()->Tally().LengthSteps()), Text(length));
        CompareWithRecount(*list.Totals(), list.Pieces());
        const char separator = platform::DecimalSeparator();
        // Expected label texts come from the file's own step sums: area steps over 144 * 256 give
        // square feet, length steps over 16 give inches.
        QCOMPARE(list.form->lblArea->text(),
                 "Total area: " + QString::fromStdString(cutlist::AreaText(
                                      static_cast<double>(area) / (144.0 * 256.0), separator)));
        QCOMPARE(list.form->lblLength->text(),
                 "Total length: " + QString::fromStdString(cutlist::LengthText(
                                        static_cast<double>(length) / 16.0, kRoundTo, separator)));
        QCOMPARE(list.LeftOut(), QString("Left out of the total area (no width, length or "
                                         "quantity): \"Piece 4\", \"Piece 9\", \"Piece 14\" "
                                         "and 397 more"));
        // Opened again over itself, a New list: one reset each, the
        // totals taken in once.
        QVERIFY(list.form->OpenFile(path));
        QVERIFY(list.form->NewList());
        // Each open or New adds one reset and one Changed, taking both counts from 1 to 3.
        QCOMPARE(resets.size(), 3);
        QCOMPARE(totals.size(), 3);
        QCOMPARE(inserted.size() + removed.size() + changed.size(), 0);
        QCOMPARE(list.form->lblArea->text(), QString("Total area: 0.00 sq ft"));
        QCOMPARE(list.LeftOut(), QString());
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void oneEditIsOneUpdateOfItsRow() {
        ShownList list;
        for (int i = 0; i < 50; ++i)
            list.form->AddPiece(QString("P%1").arg(i), 10.0, 20.0, 1);
        QSignalSpy totals(list.Totals(), &TPieceTotals::Changed);
        QAbstractItemModel* shown = list.form->gridPieces->model();
        // Unsorted, so row 7 of the proxy is row 7 of the model. 49 pieces of 20" and one of 30.5"
        // make 1010.5", 16168 steps, shown as 84' 2 1/2"; the undo brings back 1000", 83' 4", with
        // a second Changed.
        QVERIFY(shown->setData(shown->index(7, TfrmCutList::kLength), 30.5));
        QCOMPARE(totals.size(), 1);
        QCOMPARE(Text(list.Totals()->Tally().LengthSteps()), Text((49 * 20 + 30.5) * 16));
        QCOMPARE(list.form->lblLength->text(), QString("Total length: 84' 2 1/2\""));
        list.form->undoStack->undo();
        QCOMPARE(totals.size(), 2);
        QCOMPARE(list.form->lblLength->text(), QString("Total length: 83' 4\""));
    }

    // The model's own ways of changing, each sometimes undone and redone,
    // against a count afresh after every step.
    void randomChangesAgreeWithARecount() {
        // A model and totals with no window. The fixed seed makes every run take the same 1500
        // steps, so a failing round can be replayed.
        QUndoStack undo;
        TPieceModel pieces(&undo, kRoundTo);
        TPieceTotals kept(&pieces, kRoundTo);
        std::mt19937 random(7);
        auto pick = [&](int least, int most) {
            return std::uniform_int_distribution<int>(least, most)(random);
        };
        // Sizes in sixteenths up to 9999' 11 15/16", some left empty.
        auto size = [&] {
            // 1919999 sixteenths is 119999 15/16", the 9999' 11 15/16" of the comment above; one
            // draw in seven is empty.
            return pick(0, 6) == 0 ? QVariant() : QVariant(pick(1, 1919999) / 16.0);
        };
        // Zero is drawn as well as an empty quantity.
        auto quantity = [&] { return pick(0, 6) == 0 ? QVariant() : QVariant(pick(0, 9999)); };
        std::vector<TPieceModel::Piece> start;
        for (int i = 0; i < 100; ++i)
            start.push_back({QString("Piece %1").arg(i), size(), size(), quantity()});
        pieces.ReplacePieces(start);
        CompareWithRecount(kept, &pieces);
        for (int round = 0; round < 1500; ++round) {
            const int rows = pieces.rowCount();
            // Twelve outcomes: 0 undo, 1 redo, 2 to 6 a cell edit, 7 clearing cells, 8 and 9 an
            // insertion, 10 and 11 a removal. An unavailable undo or redo falls through to an
            // edit, or to an insertion when the model is empty; a removal on an empty model does
            // nothing.
            const int what = pick(0, 11);
            if (what == 0 && undo.canUndo()) {
                undo.undo();
            } else if (what == 1 && undo.canRedo()) {
                undo.redo();
            } else if (what <= 6 && rows > 0) {
                const int column = pick(TPieceModel::kName, TPieceModel::kQuantity);
                const QVariant value = column == TPieceModel::kName
                                           ? QVariant(QString("Renamed %1").arg(round))
                                       : column == TPieceModel::kQuantity ? quantity()
                                                                          : size();
                QVERIFY(pieces.setData(pieces.index(pick(0, rows - 1), column), value));
            } else if (what == 7 && rows > 0) {
                QModelIndexList cells;
                // Up to four cells drawn independently, so the same cell may be cleared twice in
                // one call.
                for (int n = pick(1, 4); n > 0; --n)
                    cells.push_back(pieces.index(
                        pick(0, rows - 1), pick(TPieceModel::kWidth, TPieceModel::kQuantity)));
                pieces.ClearCells(cells);
            } else if (what <= 9) {
                // The position runs up to rows inclusive, so a piece can go after the last one.
                pieces.InsertPiece(pick(0, rows),
                                   {QString("Added %1").arg(round), size(), size(), quantity()});
            } else if (rows > 0) {
                std::vector<int> gone;
                // Indices may repeat, so RemovePieces is sometimes given duplicates.
                for (int n = pick(1, 3); n > 0; --n)
                    gone.push_back(pick(0, rows - 1));
                pieces.RemovePieces(gone);
            }
            CompareWithRecount(kept, &pieces);
            // A failed compare only leaves CompareWithRecount; this stops the loop and names the
            // round.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("after round %1").arg(round)));
        }
        // Undoing back to the start checks the kept totals after every step; redoing all the way
        // is checked once at the end.
        while (undo.canUndo()) {
            undo.undo();
            CompareWithRecount(kept, &pieces);
        }
        while (undo.canRedo())
            undo.redo();
        CompareWithRecount(kept, &pieces);
    }

    void statusBarNamesThePiecesLeftOut() {
        ShownList list;
        list.form->AddPiece("Side", 11.25, 72.0, 2);
        QCOMPARE(list.LeftOut(), QString());
        // The note sits inside the status bar, not elsewhere in the window.
        QVERIFY(list.form->statusBar()->isAncestorOf(list.form->lblLeftOut));
        // A new piece has no size yet.
        list.form->gridPieces->setFocus();
        // Insert adds a piece and opens its editor; Return on the focused editor ends it, leaving
        // "Piece 1" with no sizes.
        QTest::keyClick(list.form->gridPieces, Qt::Key_Insert);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(list.LeftOut(), QString("Left out of the total area (no width, length or "
                                         "quantity): \"Piece 1\""));
        QVERIFY(list.form->lblLeftOut->isVisible());
        QAbstractItemModel* shown = list.form->gridPieces->model();
        // A width alone is not enough: the piece stays left out until it also has a length.
        QVERIFY(shown->setData(shown->index(1, TfrmCutList::kWidth), 10.0));
        QCOMPARE(list.LeftOut(), QString("Left out of the total area (no width, length or "
                                         "quantity): \"Piece 1\""));
        QVERIFY(shown->setData(shown->index(1, TfrmCutList::kLength), 10.0));
        QCOMPARE(list.LeftOut(), QString());
        QVERIFY(!list.form->lblLeftOut->isVisible());
        // 11.25 by 72 twice is 1620 sq in; adding 10 by 10 makes 1720, which is 11.94 sq ft.
        QCOMPARE(list.form->lblArea->text(), QString("Total area: 11.94 sq ft"));
        // No quantity leaves a piece out as well; its new name shows.
        QVERIFY(shown->setData(shown->index(0, TfrmCutList::kQuantity), QVariant()));
        QCOMPARE(list.LeftOut(), QString("Left out of the total area (no width, length or "
                                         "quantity): \"Side\""));
        QVERIFY(shown->setData(shown->index(0, TfrmCutList::kName), QString("Left side")));
        QCOMPARE(list.LeftOut(), QString("Left out of the total area (no width, length or "
                                         "quantity): \"Left side\""));
        // Four more pieces with no sizes. With "Left side" that is five left out: three named and
        // two more.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        QCOMPARE(list.LeftOut(), QString("Left out of the total area (no width, length or "
                                         "quantity): \"Left side\", \"Piece 2\", \"Piece 3\" "
                                         "and 2 more"));
        // Not a passing message: it stays beside those.
        QCOMPARE(list.form->statusBar()->currentMessage(), QString());
        // showMessage hides a status bar's ordinary widgets but not its permanent ones, so the
        // note still showing means it is permanent.
        list.form->statusBar()->showMessage("Saved");
        QVERIFY(list.form->lblLeftOut->isVisible());
        // Index 0 undoes every command, the first AddPiece included, leaving the list empty.
        list.form->undoStack->setIndex(0);
        QCOMPARE(list.LeftOut(), QString());
        QCOMPARE(list.form->lblArea->text(), QString("Total area: 0.00 sq ft"));
    }

    void noteWording() {
        // Zero gives no note, and an empty name shows as a pair of quotes. Whatever lies beyond
        // the names given is counted as more: 9 minus 3 is 6.
        QCOMPARE(TPieceTotals::LeftOutNote(0, {}), QString());
        QCOMPARE(TPieceTotals::LeftOutNote(2, {"A", ""}),
                 QString("Left out of the total area (no width, length or quantity): \"A\", "
                         "\"\""));
        QCOMPARE(TPieceTotals::LeftOutNote(9, {"A", "B", "C"}),
                 QString("Left out of the total area (no width, length or quantity): \"A\", "
                         "\"B\", \"C\" and 6 more"));
    }
};

int main(int argc, char** argv) {
    // The application must exist before any widget the tests create.
    TApplication app(argc, argv);
    CutListTotalsKeptTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "cut_list_totals_kept_test.moc"
