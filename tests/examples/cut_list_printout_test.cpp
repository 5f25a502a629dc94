// The printed cut list without its window: the pages drawn into a PDF and
// read back with pdftotext, the rows in order, the headings on every page,
// as many pages as the rows need on Letter and on A4, text of one size that
// stays in its column, and pages of other things after the list.
#include "cut_list_printout.h"
#include "pdf_text.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using cutlist::PrintedList;
using cutlist::PrintedPiece;

namespace {

// Five pieces under the title, date, headings and two totals. The last piece has an empty width
// and length, so its row joins as "Piece 5", two empty fields and "1", and Row's simplified()
// brings it down to "Piece 5 1".
PrintedList Bookcase() {
    PrintedList list;
    list.title = "bookcase.csv - Cut list";
    list.date = "18 December 2026";
    list.columns = {"Name", "Width", "Length", "Quantity"};
    list.pieces = {{"Side", "11 1/4\"", "6' 0\"", "2"},
                   {"Shelf, upper", "11 1/4\"", "2' 10 1/2\"", "4"},
                   {"Top", "11 1/4\"", "3' 0\"", "1"},
                   {"Back", "2' 11 1/4\"", "5' 11 1/4\"", "1"},
                   {"Piece 5", "", "", "1"}};
    list.totals = {"Total area: 36.99 sq ft", "Total length: 31' 5 3/4\""};
    return list;
}

// Keeps Bookcase's title, date, headings and totals but replaces every piece with count numbered
// ones, all named "Piece n" so PieceLines can pick them out. For example, i = 13 gives the width
// "1 1/2\"", the length "4' 1 3/8\"" and the quantity "7".
PrintedList Numbered(int count) {
    PrintedList list = Bookcase();
    list.pieces.clear();
    for (int i = 1; i <= count; ++i)
        list.pieces.push_back({QString("Piece %1").arg(i), QString("%1 1/2\"").arg(i % 12),
                               QString("%1' %2 3/8\"").arg(i % 9).arg(i % 12),
                               QString::number(i % 7 + 1)});
    return list;
}

// Joins the four fields with spaces, and simplified() collapses the runs left by empty fields.
// This is the form in which the tests look a row up among pdf_text::Lines.
QString Row(const PrintedPiece& piece) {
    return QStringList{piece.name, piece.width, piece.length, piece.quantity}
        .join(' ')
        .simplified();
}

// The list written into a PDF on that paper; its path.
QString Written(const QTemporaryDir& folder, const PrintedList& list, QPageSize::PageSizeId paper,
                const std::vector<cutlist::PagePainter>& extraPages = {}, int resolution = 1200) {
    // The paper id and the resolution go into the name so that several calls in one folder write
    // separate files, as the text-size test does with three.
    const QString path = folder.filePath(QString("list-%1-%2.pdf").arg(paper).arg(resolution));
    QPdfWriter writer(path);
    writer.setResolution(resolution);
    // The layout comes from cutlist::ListPageLayout, so these pages have the margins the tests
    // measure against with paintRect.
    writer.setPageLayout(cutlist::ListPageLayout(QPageSize(paper)));
    // On failure the path is empty, and callers that do not check it hand that empty path on to
    // pdf_text.
    if (!cutlist::PaintCutList(writer, list, extraPages))
        return {};
    return path;
}

// The lines of the page that are rows of pieces named "Piece n".
QStringList PieceLines(const QString& page) {
    // Only lines beginning "Piece " are kept, which leaves out the headings, title, date, totals
    // and page number.
    QStringList found;
    for (const QString& line : pdf_text::Lines(page))
        if (line.startsWith("Piece "))
            found.push_back(line);
    return found;
}

} // namespace

class CutListPrintoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { REQUIRE_PDFTOTEXT(); }

    // One Letter page. The headings come first, then each piece in the list's order, then both
    // totals. Each must be found below the one before.
    void everyPieceAndTheTotalsInOrder() {
        QTemporaryDir folder;
        const PrintedList list = Bookcase();
        const QString path = Written(folder, list, QPageSize::Letter);
        QVERIFY(!path.isEmpty());
        const QStringList pages = pdf_text::Pages(path);
        QCOMPARE(pages.size(), 1);
        const QStringList lines = pdf_text::Lines(pages[0]);
        qsizetype previous = lines.indexOf("Name Width Length Quantity");
        QVERIFY2(previous >= 0, qPrintable(pages[0]));
        for (const PrintedPiece& piece : list.pieces) {
            // indexOf gives -1 for a row that is missing, and -1 can never be above previous, so a
            // missing row fails the check as well.
            const qsizetype at = lines.indexOf(Row(piece));
            QVERIFY2(at > previous, qPrintable(Row(piece) + "\n" + pages[0]));
            previous = at;
        }
        for (const QString& total : list.totals) {
            const qsizetype at = lines.indexOf(total);
            QVERIFY2(at > previous, qPrintable(total + "\n" + pages[0]));
            previous = at;
        }
        QVERIFY(lines.contains("Page 1 of 1"));
        QVERIFY(pages[0].contains(list.title));
        QVERIFY(pages[0].contains(list.date));
    }

    void theHeadingsRepeatOnEveryPage() {
        QTemporaryDir folder;
        // 150 rows need more than two A4 pages, and the count read back must equal what
        // cutlist::ListPages predicts.
        const PrintedList list = Numbered(150);
        const QString path = Written(folder, list, QPageSize::A4);
        const QStringList pages = pdf_text::Pages(path);
        QVERIFY(pages.size() > 2);
        QCOMPARE(pages.size(),
                 cutlist::ListPages(list, cutlist::ListPageLayout(QPageSize(QPageSize::A4))));
        // next is the 1-based number of the piece the next "Piece" line must hold, so across pages
        // the rows come out in order with none skipped or repeated.
        int next = 1;
        for (qsizetype page = 0; page < pages.size(); ++page) {
            const QStringList lines = pdf_text::Lines(pages[page]);
            QCOMPARE(lines.count("Name Width Length Quantity"), 1);
            QVERIFY(pages[page].contains(list.title));
            QVERIFY(pages[page].contains(list.date));
            QVERIFY(lines.contains(QString("Page %1 of %2").arg(page + 1).arg(pages.size())));
            // The pieces carry on where the page before stopped.
            for (const QString& line : PieceLines(pages[page])) {
                QCOMPARE(line, Row(list.pieces[static_cast<std::size_t>(next - 1)]));
                ++next;
            }
        }
        // Every one of the 150 pieces was found exactly once.
        QCOMPARE(next - 1, 150);
    }

    void aThousandPiecesTakeThePagesTheirRowsNeed_data() {
        QTest::addColumn<int>("paper");
        // The paper id is stored as an int and cast back to QPageSize::PageSizeId in the test.
        QTest::newRow("Letter") << int(QPageSize::Letter);
        QTest::newRow("A4") << int(QPageSize::A4);
    }

    void aThousandPiecesTakeThePagesTheirRowsNeed() {
        QFETCH(int, paper);
        const auto size = static_cast<QPageSize::PageSizeId>(paper);
        const QPageLayout layout = cutlist::ListPageLayout(QPageSize(size));
        const int perPage = cutlist::RowsPerPage(layout);
        // A page's worth is a sheet full of rows, not a handful.
        QVERIFY(perPage >= 35);
        // The rows of a page fit between its heading and its page number.
        const double rows =
            cutlist::kHeadPoints + (perPage + 1) * cutlist::kRowPoints + cutlist::kFootLinePoints;
        QVERIFY(rows <= layout.paintRect(QPageLayout::Point).height());
        QVERIFY(rows + cutlist::kRowPoints > layout.paintRect(QPageLayout::Point).height());

        QTemporaryDir folder;
        const PrintedList list = Numbered(1000);
        const QStringList pages = pdf_text::Pages(Written(folder, list, size));
        // The totals' blank row and two lines stay together after the last piece.
        const int expected = static_cast<int>(std::ceil((1000.0 + 3) / perPage));
        QCOMPARE(pages.size(), expected);
        // Every page but the last holds exactly perPage piece lines, provided the pieces had not
        // already run out by the end of that page.
        for (qsizetype page = 0; page + 1 < pages.size(); ++page)
            if ((page + 1) * perPage <= 1000)
                QCOMPARE(PieceLines(pages[page]).size(), perPage);
        // The second total and "Page n of n" both land on the final page.
        QVERIFY(pages.back().contains(list.totals[1]));
        QVERIFY(pages.back().contains(QString("Page %1 of %1").arg(expected)));
    }

    void a4HoldsMoreRowsThanLetter() {
        // A4 is the taller sheet: its extra height is more rows, not larger ones.
        QVERIFY(cutlist::RowsPerPage(cutlist::ListPageLayout(QPageSize(QPageSize::A4))) >
                cutlist::RowsPerPage(cutlist::ListPageLayout(QPageSize(QPageSize::Letter))));
    }

    // The height of the word "Side" is measured on Letter at 1200 dpi, on A4 at 1200 dpi and on A4
    // at 300 dpi, in that order.
    void theTextHasOneSizeOnAnyPaperAndResolution() {
        QTemporaryDir folder;
        const PrintedList list = Bookcase();
        std::vector<double> heights;
        for (const auto& [paper, resolution] :
             {std::pair{QPageSize::Letter, 1200}, {QPageSize::A4, 1200}, {QPageSize::A4, 300}}) {
            const std::vector<pdf_text::Word> words =
                pdf_text::Words(Written(folder, list, paper, {}, resolution));
            const auto side = std::find_if(words.begin(), words.end(), [](const pdf_text::Word& w) {
                return w.text == "Side";
            });
            QVERIFY(side != words.end());
            // The height is pdftotext's word box, from its top to its bottom.
            heights.push_back(side->bottom - side->top);
        }
        // A 10 point font's box: its ascent and descent.
        QVERIFY2(heights[0] > 9 && heights[0] < 14, qPrintable(QString::number(heights[0])));
        // Letter and A4 alike; at 300 dpi the font is rounded to whole pixels.
        QVERIFY2(std::abs(heights[1] - heights[0]) < 0.01,
                 qPrintable(QString("%1 against %2").arg(heights[1]).arg(heights[0])));
        // The looser bound allows for the 300 dpi rounding.
        QVERIFY2(std::abs(heights[2] - heights[0]) < 0.25,
                 qPrintable(QString("%1 against %2").arg(heights[2]).arg(heights[0])));
    }

    void aLongNameStaysInItsColumn() {
        QTemporaryDir folder;
        PrintedList list = Bookcase();
        QStringList many;
        for (int i = 0; i < 40; ++i)
            many.push_back(QString("Long%1").arg(i));
        // The second piece gets a name of forty words, Long0 to Long39.
        list.pieces[1].name = many.join(' ');
        const std::vector<pdf_text::Word> words =
            pdf_text::Words(Written(folder, list, QPageSize::Letter));
        const auto first = std::find_if(words.begin(), words.end(), [](const pdf_text::Word& w) {
            return w.text.startsWith("Long");
        });
        QVERIFY(first != words.end());
        // The leftmost word of the row outside the name: its width.
        double widthLeft = 1e9;
        for (const pdf_text::Word& word : words)
            if (!word.text.startsWith("Long") && std::abs(word.top - first->top) < 1.0)
                widthLeft = std::min(widthLeft, word.left);
        QVERIFY(widthLeft < 1e9);
        int seen = 0;
        for (const pdf_text::Word& word : words) {
            if (!word.text.startsWith("Long"))
                continue;
            ++seen;
            // Every name word stays on the row's one line: the name is not wrapped.
            QVERIFY(std::abs(word.top - first->top) < 1.0);
            QVERIFY2(word.right < widthLeft,
                     qPrintable(QString("%1 ends at %2, the width begins at %3")
                                    .arg(word.text)
                                    .arg(word.right)
                                    .arg(widthLeft)));
        }
        QVERIFY(seen > 2);
        // More than two name words are printed but fewer than all forty, so the name is cut off
        // before the width column.
        QVERIFY(seen < 40);
    }

    void pagesAfterTheListArePaintedByTheirPainters() {
        QTemporaryDir folder;
        const PrintedList list = Numbered(60);
        std::vector<QRectF> rooms;
        // page(text) builds a painter that records the rectangle it is given and then draws text
        // centred in it. rooms is captured by reference, so it collects one rectangle per extra
        // page.
        auto page = [&rooms](const QString& text) {
            return [&rooms, text](QPainter& painter, const QRectF& pageRect) {
                rooms.push_back(pageRect);
                painter.setFont(QFont(QString(), 14));
                painter.drawText(pageRect, Qt::AlignCenter, text);
            };
        };
        const QPageLayout layout = cutlist::ListPageLayout(QPageSize(QPageSize::Letter));
        const int listPages = cutlist::ListPages(list, layout);
        // 60 pieces plus the blank row and two totals make 63 rows, divided up among RowsPerPage
        // rows a page and rounded up.
        QCOMPARE(listPages, static_cast<int>(std::ceil((60.0 + 3) / cutlist::RowsPerPage(layout))));
        const QStringList pages =
            pdf_text::Pages(Written(folder, list, QPageSize::Letter,
                                    {page("Plan of sheet one"), page("Plan of sheet two")}));
        const int total = listPages + 2;
        // The two painted pages follow the list's pages, and the page count "of" includes them.
        QCOMPARE(pages.size(), total);
        for (int i = 0; i < listPages; ++i)
            QVERIFY(!pages[i].contains("Plan of sheet"));
        QVERIFY(pdf_text::Lines(pages[listPages]).contains("Plan of sheet one"));
        QVERIFY(pdf_text::Lines(pages[listPages + 1]).contains("Plan of sheet two"));
        QVERIFY(pages[listPages].contains(QString("Page %1 of %2").arg(listPages + 1).arg(total)));
        QVERIFY(pages[total - 1].contains(QString("Page %1 of %1").arg(total)));
        QVERIFY(pages[total - 1].contains(list.title));
        // The list's own headings are not repeated there.
        QVERIFY(!pages[total - 1].contains("Name Width Length Quantity"));
        // The room lies between the heading and the page number, in pixels.
        QCOMPARE(rooms.size(), std::size_t(2));
        const QRectF paint = layout.paintRect(QPageLayout::Point);
        // Written draws at 1200 dpi, so one point is 1200 / 72, about 16.67 device pixels. The
        // painters receive their rectangle in these pixels.
        const double pixels = 1200.0 / 72;
        // The room starts below the heading, spans the full printable width, and ends above the
        // footer line.
        QCOMPARE(rooms[0].top(), cutlist::kHeadPoints * pixels);
        QCOMPARE(rooms[0].width(), paint.width() * pixels);
        QCOMPARE(rooms[0].bottom(), (paint.height() - cutlist::kFootLinePoints) * pixels);
    }

    // With no pieces the printout is still one page: the headings are there, followed by the
    // totals.
    void anEmptyListIsOnePageWithItsTotals() {
        QTemporaryDir folder;
        PrintedList list = Bookcase();
        list.pieces.clear();
        const QStringList pages = pdf_text::Pages(Written(folder, list, QPageSize::A4));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pdf_text::Lines(pages[0]).contains("Name Width Length Quantity"));
        QVERIFY(pdf_text::Lines(pages[0]).contains(list.totals[0]));
        QVERIFY(pages[0].contains("Page 1 of 1"));
    }

    void aFileThatCannotBeWrittenIsFalse() {
        QTemporaryDir folder;
        // The folder does not exist, so the PDF cannot be created.
        QPdfWriter writer(folder.filePath("no folder/list.pdf"));
        QVERIFY(!cutlist::PaintCutList(writer, Bookcase()));
    }
};

int main(int argc, char** argv) {
    // Drawing text into a QPdfWriter needs fonts, and fonts need a GUI application, so a
    // QApplication is made before the tests run.
    QApplication app(argc, argv);
    CutListPrintoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "cut_list_printout_test.moc"
