// The cut list's cutting plan through real widgets: shown from the View
// menu, board lengths and the kerf typed key by key into its length fields,
// the summary, the rows it cannot lay out, and the drawing itself.
#include "cut_list_form.h"
#include "cutting_plan_painting.h"
#include "cutting_plan_view.h"
#include "message_box_watcher.h"

#include "lengthedit/mask_lorvan.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

struct RunningPlan {
    RunningPlan() : form(std::make_unique<TfrmCutList>()) {
        form->show();
        // The Alt shortcuts used by TypeStock and TypeKerf act on this window, so it is made
        // active and the test waits for that before going on.
        QApplication::setActiveWindow(form.get());
        (void)QTest::qWaitForWindowActive(form.get());
        // Opens the plan's dock, as the View menu would. Processing events afterwards lets the
        // work this starts run before a test reads the labels.
        form->actCuttingPlan->trigger();
        QCoreApplication::processEvents();
    }

    // The label texts are read as shown, so each test compares the exact wording and the
    // feet-and-inches formatting.
    TCuttingPlanView* View() const { return form->viewCuttingPlan; }
    QString Boards() const { return View()->lblBoards->text(); }
    QString Waste() const { return View()->lblWaste->text(); }
    // The label's shortcut moves the focus to its field, all of it selected,
    // so that what is typed is a new entry.
    void TypeStock(int field, const char* keys) {
        // Alt+B reaches the first board field. Each Tab moves one field on. The comparison checks
        // that the focus landed on the intended field, so a change in tab order shows up here and
        // not as a wrong plan.
        QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier);
        for (int i = 0; i < field; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), View()->fldStock[field]);
        QTest::keyClicks(View()->fldStock[field], keys);
        // Tab moves the focus out of the field. The checks that follow rely on this for the typed
        // length to be taken and the plan laid out again.
        QTest::keyClick(View()->fldStock[field], Qt::Key_Tab);
    }
    void TypeKerf(const char* keys) {
        // Alt+K goes straight to the kerf field, so no tabbing is needed.
        QTest::keyClick(form.get(), Qt::Key_K, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), View()->fldKerf);
        QTest::keyClicks(View()->fldKerf, keys);
        QTest::keyClick(View()->fldKerf, Qt::Key_Tab);
    }

    // The form is owned here and destroyed with the RunningPlan at the end of each test.
    std::unique_ptr<TfrmCutList> form;
};

// Eight pieces in four rows, given as name, width, length, quantity: 2 × 72", 4 × 34 1/2", 1 × 36"
// and 1 × 71 1/4". That makes eight kerfs of 1/8", the 1" the summary test expects.
void AddBookcase(TfrmCutList& form) {
    form.AddPiece("Side", 11.25, 72.0, 2);
    form.AddPiece("Shelf", 11.25, 34.5, 4);
    form.AddPiece("Top", 11.25, 36.0, 1);
    form.AddPiece("Back", 35.25, 71.25, 1);
}

// The columns of row y of image that hold colour.
int Columns(const QImage& image, int y, const QColor& colour) {
    // Only exact colour matches are counted, so blended edge pixels are left out and a bar
    // measures a little short of its true width.
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, y) == colour;
    return count;
}

// The lowest row of image with the most columns of colour: one across a
// board's bar, below the key to the colours.
int BarRow(const QImage& image, const QColor& colour) {
    // The result is -1 when the colour is nowhere in the image, since a row only wins with a count
    // above 0.
    int best = -1;
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        const int count = Columns(image, y, colour);
        // The >= lets a later row with the same count win. All rows through a bar count the same,
        // so the lowest of them is returned.
        if (count >= most && count > 0) {
            most = count;
            best = y;
        }
    }
    return best;
}

// Gives the leftmost column of row y in that colour, or -1 when the row has none.
int FirstColumn(const QImage& image, int y, const QColor& colour) {
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == colour)
            return x;
    return -1;
}

// Lays the pieces out on boards of a single length, 96", with the kerf given, so the painting
// tests need no form.
cutlist::CuttingPlan PlanOf(const std::vector<cutlist::PlanPiece>& pieces, double kerfInches) {
    return cutlist::PlanCuts(pieces, {96.0}, kerfInches, 16);
}

} // namespace

class CuttingPlanViewTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test slot, so that typed entries such as "3/16\"" and the written sizes
    // read the same on any machine.
    void init() { platform::SetDecimalSeparator('.'); }

    void viewMenuShowsAndHidesThePlan() {
        TfrmCutList form;
        form.show();
        QMenu* view = nullptr;
        // Finds the menu by its title, mnemonic included, so renaming the menu breaks this lookup.
        for (QAction* action : form.menuBar()->actions())
            if (action->menu() != nullptr && action->menu()->title() == "&View")
                view = action->menu();
        QVERIFY(view != nullptr);
        QVERIFY(view->actions().contains(form.actCuttingPlan));
        auto* dock = qobject_cast<QDockWidget*>(form.viewCuttingPlan->parentWidget());
        QVERIFY(dock != nullptr);
        // The dock starts hidden. Each trigger toggles both its visibility and the action's
        // checked state.
        QVERIFY(!dock->isVisible());
        form.actCuttingPlan->trigger();
        QVERIFY(dock->isVisible());
        QVERIFY(form.actCuttingPlan->isChecked());
        form.actCuttingPlan->trigger();
        QVERIFY(!dock->isVisible());
        // Pieces added while it is hidden are laid out when it shows.
        form.AddPiece("Side", 11.25, 72.0, 2);
        form.actCuttingPlan->trigger();
        QVERIFY(dock->isVisible());
        // Two 72" sides need 144" plus kerfs, more than one 96" board holds, so each side takes an
        // 8' board.
        QCOMPARE(form.viewCuttingPlan->lblBoards->text(),
                 QString("Boards to buy: 2 (2 × 8' 0\")."));
        QCOMPARE(form.viewCuttingPlan->Plan().boards.size(), std::size_t{2});
    }

    void summaryCountsTheBoardsAndTheWaste() {
        RunningPlan plan;
        AddBookcase(*plan.form);
        // 6' + 5' 11 1/4" on a 12', 6' + 3' + 2' 10 1/2" on a 12', three
        // shelves on a 10': 1/2" + 1 1/8" + 1' 4 1/8" left, 1" in eight cuts.
        QCOMPARE(plan.Boards(), QString("Boards to buy: 3 (2 × 12' 0\", 1 × 10' 0\")."));
        QCOMPARE(plan.Waste(), QString("Waste: 1' 5 3/4\" in offcuts, 1\" in kerfs."));
        // The pieces have widths, but only lengths are laid out, so this note is shown.
        QVERIFY(plan.View()->lblWidths->isVisible());
        QVERIFY(plan.View()->lblWidths->text().contains("widths are not laid out"));
        // The longest piece, 72", fits a board, and every row has both a length and a quantity, so
        // neither label is shown.
        QVERIFY(!plan.View()->lblTooLong->isVisible());
        QVERIFY(!plan.View()->lblLeftOut->isVisible());
        QCOMPARE(plan.View()->Plan().boards.size(), std::size_t{3});
    }

    void typedBoardLengthsChangeThePlan() {
        // Records any message box raised, so the final check shows that typing valid lengths
        // raised none.
        MessageBoxWatcher boxes;
        RunningPlan plan;
        plan.form->AddPiece("Beam", 5.5, 100.0, 1);
        // A 100" beam is longer than an 8' (96") board, so the 10' board is the shortest of those
        // on offer.
        QCOMPARE(plan.Boards(), QString("Boards to buy: 1 (1 × 10' 0\")."));
        // A 9' board in the unused fourth field: the shortest that holds it.
        plan.TypeStock(3, "9'");
        // 9' is 9 × 12 = 108".
        QCOMPARE(plan.View()->fldStock[3]->DecInch(), 108.0);
        QCOMPARE(plan.Boards(), QString("Boards to buy: 1 (1 × 9' 0\")."));
        // 8' 6" in place of 8': shorter still.
        plan.TypeStock(0, "8 6");
        // "8 6" reads as 8' 6", that is 96 + 6 = 102".
        QCOMPARE(plan.View()->fldStock[0]->DecInch(), 102.0);
        QCOMPARE(plan.Boards(), QString("Boards to buy: 1 (1 × 8' 6\")."));
        // 102 − 100 − 1/8 = 1 7/8". The single piece still costs one kerf.
        QCOMPARE(plan.Waste(), QString("Waste: 1 7/8\" in offcuts, 1/8\" in kerfs."));
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void typedKerfChangesThePlan() {
        MessageBoxWatcher boxes;
        RunningPlan plan;
        plan.form->AddPiece("Rail", 2.5, 48.0, 2);
        // 4' + 1/8" + 4' is more than 8'.
        QCOMPARE(plan.Boards(), QString("Boards to buy: 1 (1 × 10' 0\")."));
        // With no kerf, 48 + 48 = 96 fits one 8' board exactly, leaving 0" of offcut.
        plan.TypeKerf("0");
        QCOMPARE(plan.View()->fldKerf->DecInch(), 0.0);
        QCOMPARE(plan.Boards(), QString("Boards to buy: 1 (1 × 8' 0\")."));
        QCOMPARE(plan.Waste(), QString("Waste: 0\" in offcuts, 0\" in kerfs."));
        plan.TypeKerf("3/16\"");
        QCOMPARE(plan.View()->fldKerf->DecInch(), 0.1875);
        // Two 3/16" kerfs make 3/8", and 96 3/8" is again too long for 8'. On 10': 120 − 96 − 3/8
        // = 23 5/8" = 1' 11 5/8" of offcut.
        QCOMPARE(plan.Boards(), QString("Boards to buy: 1 (1 × 10' 0\")."));
        QCOMPARE(plan.Waste(), QString("Waste: 1' 11 5/8\" in offcuts, 3/8\" in kerfs."));
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void aPieceLongerThanEveryBoardIsListed() {
        RunningPlan plan;
        plan.form->AddPiece("Beam", 5.5, 156.0, 2);
        plan.form->AddPiece("Rail", 2.5, 30.0, 1);
        // 156" is 13', longer than any board on offer, so both beams are listed and only the 30"
        // rail is laid out, on one 8' board.
        QVERIFY(plan.View()->lblTooLong->isVisible());
        QCOMPARE(plan.View()->lblTooLong->text(),
                 QString("Longer than every board: Beam, 13' 0\" × 2."));
        QCOMPARE(plan.Boards(), QString("Boards to buy: 1 (1 × 8' 0\")."));
        // With 14' boards on offer, each beam takes one; the rail fits
        // beside neither.
        plan.TypeStock(3, "14'");
        QVERIFY(!plan.View()->lblTooLong->isVisible());
        // A 14' board is 168". After 156 + 1/8, only 11 7/8" is left, too little for the 30" rail,
        // so the rail still goes on an 8'.
        QCOMPARE(plan.Boards(), QString("Boards to buy: 3 (2 × 14' 0\", 1 × 8' 0\")."));
    }

    void rowsWithoutALengthAreCounted() {
        RunningPlan plan;
        plan.form->AddPiece("Rail", 2.5, 30.0, 1);
        QVERIFY(!plan.View()->lblLeftOut->isVisible());
        // Insert adds a piece with no size yet.
        plan.form->gridPieces->setFocus();
        // After Insert adds the empty row, Escape is sent to whatever then has the focus, so the
        // new row stays without a size.
        QTest::keyClick(plan.form->gridPieces, Qt::Key_Insert);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(plan.View()->lblLeftOut->isVisible());
        QCOMPARE(plan.View()->lblLeftOut->text(),
                 QString("Not laid out: 1 row without a length or with a quantity of 0."));
        // A quantity of 0 is counted with the rows that have no length, in one total, and is not
        // laid out. The board count stays at the rail's one.
        plan.form->AddPiece("Spare", 2.5, 30.0, 0);
        QCOMPARE(plan.View()->lblLeftOut->text(),
                 QString("Not laid out: 2 rows without a length or with a quantity of 0."));
        QCOMPARE(plan.Boards(), QString("Boards to buy: 1 (1 × 8' 0\")."));
    }

    void followsTheModelThroughUndoAndRedo() {
        RunningPlan plan;
        QCOMPARE(plan.Boards(), QString("Boards to buy: 0."));
        plan.form->AddPiece("Side", 11.25, 72.0, 2);
        QCOMPARE(plan.Boards(), QString("Boards to buy: 2 (2 × 8' 0\")."));
        // The canvas's minimum height is measured before the posts are added, to show that it
        // grows with the number of boards.
        const int canvasHeight = plan.View()->canvas->minimumHeight();
        plan.form->AddPiece("Post", 3.5, 90.0, 2);
        // Each 90" post needs its own board, since 180" is more than 96": 2 + 2 = 4 boards.
        QCOMPARE(plan.Boards(), QString("Boards to buy: 4 (4 × 8' 0\")."));
        QVERIFY(plan.View()->canvas->minimumHeight() > canvasHeight);
        // Each AddPiece is one step on the undo stack. The plan follows each undo and redo without
        // being opened again.
        plan.form->undoStack->undo();
        QCOMPARE(plan.Boards(), QString("Boards to buy: 2 (2 × 8' 0\")."));
        plan.form->undoStack->undo();
        QCOMPARE(plan.Boards(), QString("Boards to buy: 0."));
        plan.form->undoStack->redo();
        QCOMPARE(plan.Boards(), QString("Boards to buy: 2 (2 × 8' 0\")."));
    }

    void paintingDrawsToScale() {
        // One 4' piece on an 8' board with a 1" kerf: the piece fills half
        // the bar, the kerf follows it, the rest is offcut.
        const cutlist::CuttingPlan plan = PlanOf({{"Rail", 48.0, 1}}, 1.0);
        // The image is 10 columns wider than the 800-column rect on each side, so the bar starts
        // near x = 10.
        QImage image(820, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QRectF rect(10, 10, 800, 180);
        CuttingPlanPainting painting;
        painting.withTexts = false;
        // The return value is the number of boards drawn, here the plan's one.
        QCOMPARE(PaintCuttingPlan(painter, rect, plan, painting), std::size_t{1});
        painter.end();
        const int y = BarRow(image, kPlanPieceColour);
        QVERIFY(y > 0);
        // 400 columns less the label and the edges.
        const int piece = Columns(image, y, kPlanPieceColour);
        QVERIFY2(piece > 300 && piece <= 400, qPrintable(QString::number(piece)));
        const int kerf = FirstColumn(image, y, kPlanKerfColour);
        // 48" of 96" is 400 of 800 columns. Starting at x = 10, the kerf should begin near x =
        // 410.
        QVERIFY2(std::abs(kerf - 410) <= 1, qPrintable(QString::number(kerf)));
        // A 1" kerf at 800/96 columns an inch.
        QVERIFY(std::abs(Columns(image, y, kPlanKerfColour) - 8) <= 1);
        // 96 − 48 − 1 = 47" of offcut is about 392 columns, well over 100.
        QVERIFY(Columns(image, y, kPlanOffcutColour) > 100);
        QVERIFY(FirstColumn(image, y, kPlanOffcutColour) > kerf);
    }

    void paintingGoesOnPageAfterPage() {
        std::vector<cutlist::PlanPiece> pieces = {{"Post", 90.0, 10}};
        // Each 90" post fills most of a 96" board, so ten posts make ten boards.
        const cutlist::CuttingPlan plan = PlanOf(pieces, 0.125);
        QCOMPARE(plan.boards.size(), std::size_t{10});
        QImage page(600, 300, QImage::Format_RGB32);
        CuttingPlanPainting painting;
        std::size_t drawn = 0;
        int pages = 0;
        while (drawn < plan.boards.size()) {
            page.fill(Qt::white);
            QPainter painter(&page);
            // Each page starts at the first board not yet drawn. Only the first page carries the
            // texts.
            painting.firstBoard = drawn;
            painting.withTexts = pages == 0;
            const std::size_t on = PaintCuttingPlan(painter, page.rect(), plan, painting);
            // Each page must draw at least one board. That check and the limit of ten pages keep a
            // failing paint from looping without end.
            QVERIFY(on >= 1);
            drawn += on;
            ++pages;
            QVERIFY(pages <= 10);
        }
        QCOMPARE(drawn, plan.boards.size());
        QVERIFY(pages > 1);
        // What a page of this height holds, by the height it says it needs.
        QPainter painter(&page);
        painting.firstBoard = 0;
        painting.withTexts = false;
        // Asks for just two boards from the first. The height check shows they fit in 300 rows,
        // and painting then draws exactly two.
        painting.boardCount = 2;
        QVERIFY(CuttingPlanHeight(QFontMetricsF(painter.font(), &page), plan, painting) <= 300);
        QCOMPARE(PaintCuttingPlan(painter, page.rect(), plan, painting), std::size_t{2});
    }

    void paintingMeasuresTheFontOnItsDevice() {
        const cutlist::CuttingPlan plan = PlanOf({{"Post", 90.0, 40}}, 0.125);
        CuttingPlanPainting painting;
        painting.withTexts = false;
        auto drawnOn = [&](int dotsPerInch) {
            QImage page(1000, 1400, QImage::Format_RGB32);
            // Dots per metre are dots per inch divided by 0.0254 m. For example, 96 / 0.0254 ≈
            // 3779.5 rounds to 3780.
            page.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
            page.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
            page.fill(Qt::white);
            QPainter painter(&page);
            const std::size_t drawn = PaintCuttingPlan(painter, page.rect(), plan, painting);
            // A copy limited to the boards actually drawn, so the heights can be checked for that
            // count and for one board more.
            CuttingPlanPainting those = painting;
            those.boardCount = drawn;
            // As high as it says, and one board more would not have fitted.
            const QFontMetricsF metrics(painter.font(), &page);
            // QVERIFY returns from the function it is in when it fails. This inner void lambda
            // gives it a function to leave, since the outer lambda must return a count.
            [&] {
                QVERIFY(CuttingPlanHeight(metrics, plan, those) <= page.height());
                those.boardCount = drawn + 1;
                QVERIFY(CuttingPlanHeight(metrics, plan, those) > page.height());
            }();
            return drawn;
        };
        // A printer's page of as many dots holds fewer boards: its letters
        // take more of them.
        const std::size_t screen = drawnOn(96);
        const std::size_t printer = drawnOn(300);
        QVERIFY2(printer < screen, qPrintable(QString("%1, %2").arg(printer).arg(screen)));
        QVERIFY(printer >= 1);
    }

    void piecesAreWrittenAsTheCellsWriteThem() {
        const cutlist::CuttingPlan plan = PlanOf({{"Shelf", 34.5, 1}}, 0.125);
        lengthedit::FieldFormat format;
        // By default a length is written in feet and inches to the nearest fraction: 34.5" is 2'
        // 10 1/2".
        QCOMPARE(WrittenLength(34.5, format), QString("2' 10 1/2\""));
        format.ShowFeet = false;
        QCOMPARE(WrittenLength(34.5, format), QString("34 1/2\""));
        format.Mode = lengthedit::kDecimalInchMode;
        format.DecimalSeparator = ',';
        QCOMPARE(WrittenLength(34.5, format), QString("34,5\""));
        const CuttingPlanTexts texts = TextsOf(plan, format);
        // The board lengths in the summary follow the same format, so the 96" board is written in
        // decimal inches with no feet.
        QCOMPARE(texts.boards, QString("Boards to buy: 1 (1 × 96\")"));
    }
};

int main(int argc, char** argv) {
    // The application object is built before any widget. qExec then runs the slots in order, with
    // init before each.
    TApplication app(argc, argv);
    CuttingPlanViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "cutting_plan_view_test.moc"
