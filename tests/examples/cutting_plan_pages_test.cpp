// The cutting plan printed after the list, read back from its PDF with
// pdftotext: its title and texts on the first page, every board on one page
// only, as many pages as its boards need, and none for a plan of nothing.
#include "cut_list_printout.h"
#include "cutting_plan.h"
#include "cutting_plan_pages.h"
#include "pdf_text.h"

#include "lengthedit/core/field_format.h"

#include <QApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Rounds to 16 per inch with a point as the decimal separator, the same grid as the 16 passed to
// PlanCuts in the tests below.
lengthedit::FieldFormat Format() {
    lengthedit::FieldFormat format;
    format.RoundTo = 16;
    format.DecimalSeparator = '.';
    return format;
}

// Prints a list of one piece and then plan's pages on paper; the pages'
// texts.
QStringList Printed(const cutlist::CuttingPlan& plan, const QPageSize& paper, int* planPages) {
    // QTemporaryDir removes its folder when it goes out of scope, so the PDF is read back here
    // before this function returns.
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.pdf");
    cutlist::PrintedList list;
    list.title = "Plan";
    list.date = "Today";
    list.columns = {"Name", "Width", "Length", "Quantity"};
    list.pieces = {{"Rail", "2\"", "7' 0\"", "1"}};
    list.totals = {"Total"};
    QPdfWriter writer(path);
    writer.setPageLayout(cutlist::ListPageLayout(paper));
    // The plan's pages are built against this writer before the list is painted, and their count
    // is handed back so the caller can check the PDF holds the list page plus exactly these.
    const std::vector<cutlist::PagePainter> pages = CuttingPlanPages(plan, Format(), writer);
    *planPages = static_cast<int>(pages.size());
    // An empty result makes the page-count comparisons in every test fail.
    if (!cutlist::PaintCutList(writer, list, pages))
        return {};
    return pdf_text::Pages(path);
}

// For example, Rails(2, 84) gives "Rail 1" and "Rail 2", each 84 inches long with a quantity of
// one.
std::vector<cutlist::PlanPiece> Rails(int count, double inches) {
    std::vector<cutlist::PlanPiece> rails;
    for (int i = 0; i < count; ++i)
        rails.push_back({"Rail " + std::to_string(i + 1), inches, 1});
    return rails;
}

} // namespace

class CuttingPlanPagesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt runs init before each test function, so every test first goes through REQUIRE_PDFTOTEXT.
    void init() { REQUIRE_PDFTOTEXT(); }

    void everyBoardIsPrintedOnceOverAsManyPagesAsItNeeds_data() {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<int>("rails");
        QTest::newRow("Letter, one board") << QPageSize::Letter << 1;
        // Sixty boards on both Letter and A4 push the plan past one page on either paper size.
        QTest::newRow("Letter, 60 boards") << QPageSize::Letter << 60;
        QTest::newRow("A4, 60 boards") << QPageSize::A4 << 60;
    }
    void everyBoardIsPrintedOnceOverAsManyPagesAsItNeeds() {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(int, rails);
        // A 7' rail on an 8' board: one board each.
        const cutlist::CuttingPlan plan = cutlist::PlanCuts(Rails(rails, 84), {96}, 0.125, 16);
        // 84 + 1/8 + 84 is more than 96, so no two rails share a board and the board count equals
        // the rail count.
        QCOMPARE(plan.boards.size(), static_cast<std::size_t>(rails));
        int planPages = 0;
        const QStringList pages = Printed(plan, QPageSize(paper), &planPages);
        QCOMPARE(pages.size(), 1 + planPages);
        QVERIFY(planPages >= 1);
        if (rails > 30)
            QVERIFY2(planPages > 1, "sixty boards on one page would not be readable");
        // Page 0 is the printed list, and the plan starts at index 1. Index p is numbered p + 1:
        // with three PDF pages, pages[1] reads "Page 2 of 3".
        for (int page = 1; page < pages.size(); ++page) {
            const QStringList lines = pdf_text::Lines(pages[page]);
            QVERIFY2(lines.contains(page == 1 ? "Cutting plan" : "Cutting plan, continued"),
                     qPrintable(pages[page]));
            QVERIFY(lines.contains(QString("Page %1 of %2").arg(page + 1).arg(pages.size())));
            QCOMPARE(pages[page].contains("Boards to buy:"), page == 1);
        }
        // Each rail is on one board, and each board on one page.
        const QString plans = pages.mid(1).join('\n');
        for (int i = 1; i <= rails; ++i) {
            // The word boundaries stop "Rail 1" from matching inside "Rail 10" to "Rail 19".
            const QRegularExpression name(QString("\\bRail %1\\b").arg(i));
            QCOMPARE(plans.count(name), 1);
        }
    }

    void aPlanOfNothingPrintsNoPage() {
        // Starting at -1 proves Printed wrote the count rather than leaving it unchanged.
        int planPages = -1;
        const cutlist::CuttingPlan plan = cutlist::PlanCuts({}, {96}, 0.125, 16);
        const QStringList pages = Printed(plan, QPageSize(QPageSize::Letter), &planPages);
        QCOMPARE(planPages, 0);
        QCOMPARE(pages.size(), 1);
    }

    void aPieceLongerThanEveryBoardIsPrinted() {
        int planPages = 0;
        // Two 200-inch beams fit no 96-inch stock, so no board is laid out, yet the plan still
        // gets one page to report them.
        const cutlist::CuttingPlan plan = cutlist::PlanCuts({{"Beam", 200.0, 2}}, {96}, 0.125, 16);
        QVERIFY(plan.boards.empty());
        const QStringList pages = Printed(plan, QPageSize(QPageSize::Letter), &planPages);
        QCOMPARE(planPages, 1);
        QCOMPARE(pages.size(), 2);
        QVERIFY2(pages[1].contains("Longer than every board: Beam"), qPrintable(pages[1]));
    }
};

int main(int argc, char** argv) {
    // The application object is made before the tests run, because the printout paints text
    // through Qt.
    QApplication app(argc, argv);
    CuttingPlanPagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "cutting_plan_pages_test.moc"
