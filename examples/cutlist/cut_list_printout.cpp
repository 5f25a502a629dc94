/*
 * Lays the printed cut list out on the pages of a paged device, such as a printer or a PDF writer.
 * ListPages and the Pages painter both use RowsOnPage, so the page count printed in each footer
 * matches the pages PaintCutList draws. Every page gets a frame of title, date and page number.
 * The pieces fill rows under column headings, and a fresh page with headings starts whenever a
 * page is full. The totals follow after a blank row, on a new page if they do not fit, and then
 * each extra page painter gets a framed page of its own. Sizes are kept in points and turned into
 * device pixels by the device's vertical dpi over 72.
 */
#include "cut_list_printout.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>

namespace cutlist {

namespace {

// The columns' shares of the width: a name is the longest text of a row.
constexpr std::array<double, 4> kColumnShares = {0.46, 0.20, 0.20, 0.14};
// Between a cell's edge and its text.
constexpr double kPaddingPoints = 4.0;

// The printable height inside the margins, in points of 1/72 inch.
double PaintHeightPoints(const QPageLayout& layout) {
    return layout.paintRect(QPageLayout::Point).height();
}

// What the rows of the list leave of a page.
int RowsOnPage(double heightPoints) {
    // If the body holds 40.7 rows, floor gives 40, and taking off the heading row leaves 39. A
    // page too short for two rows still gets 1.
    const double body = heightPoints - kHeadPoints - kFootLinePoints;
    // One row is the column headings.
    return std::max(1, static_cast<int>(std::floor(body / kRowPoints)) - 1);
}

// The application's default font family at the given size.
QFont FontOf(double points, bool bold) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Between the title line and the page number of a page width by height
// pixels, scale pixels to the point.
QRectF PageRoom(double width, double height, double scale) {
    const double head = kHeadPoints * scale;
    const double foot = kFootLinePoints * scale;
    return QRectF(0, head, width, height - head - foot);
}

// Draws the page's furniture and the list's rows on it, in device pixels.
class Pages {
public:
    // FScale turns points into device pixels: at 1200 dpi, 1200 / 72 = 16.67 pixels to the point.
    // Rows per page come from the same RowsOnPage as ListPages, so the pages painted agree with
    // the count in the footer.
    Pages(QPainter& painter, const QPagedPaintDevice& device, const PrintedList& list,
          int pageCount)
        : FPainter(painter), FList(list), FPageCount(pageCount),
          FScale(device.logicalDpiY() / 72.0) {
        const QRectF points = device.pageLayout().paintRect(QPageLayout::Point);
        FWidth = points.width() * FScale;
        FHeight = points.height() * FScale;
        FRowsPerPage = RowsOnPage(points.height());
    }

    int RowsPerPage() const { return FRowsPerPage; }

    // Title, date and page number; the room left between them.
    QRectF Frame(int page) {
        const double head = kHeadPoints * FScale;
        const double foot = kFootLinePoints * FScale;
        const QRectF titleLine(0, 0, FWidth, head);
        FPainter.setPen(Qt::black);
        FPainter.setFont(FontOf(kTextPoints, false));
        // The date gets at most 30% of the width and the title 65%, so the two never meet on the
        // title line.
        const QString date = FPainter.fontMetrics().elidedText(FList.date, Qt::ElideRight,
                                                               static_cast<int>(FWidth * 0.3));
        FPainter.drawText(titleLine, Qt::AlignRight | Qt::AlignVCenter, date);
        FPainter.setFont(FontOf(kTitlePoints, true));
        const QString title = FPainter.fontMetrics().elidedText(FList.title, Qt::ElideMiddle,
                                                                static_cast<int>(FWidth * 0.65));
        FPainter.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter, title);

        FPainter.setFont(FontOf(kFootPoints, false));
        const QString number = QCoreApplication::translate("cutlist::PaintCutList", "Page %1 of %2")
                                   .arg(page)
                                   .arg(FPageCount);
        FPainter.drawText(QRectF(0, FHeight - foot, FWidth, foot),
                          Qt::AlignHCenter | Qt::AlignBottom, number);
        // The same room that the free PageRoom gives for this device; an extra page paints inside
        // it.
        return PageRoom(FWidth, FHeight, FScale);
    }

    // The column headings, ruled off from the rows below.
    void Headings() {
        FPainter.setFont(FontOf(kTextPoints, true));
        QStringList columns = FList.columns;
        // Fewer than four headings are padded with empty ones so the four cells below can always
        // be indexed.
        while (columns.size() < 4)
            columns.push_back(QString());
        Row(0, {columns[0], columns[1], columns[2], columns[3]});
        FPainter.setPen(QPen(Qt::black, 0.75 * FScale));
        // Ruled at the top of row 1, which is the headings' bottom edge.
        const double y = RowTop(1);
        FPainter.drawLine(QPointF(0, y), QPointF(FWidth, y));
    }

    // The piece in the place'th row under the headings, ruled off thinly.
    void Piece(int place, const PrintedPiece& piece) {
        FPainter.setFont(FontOf(kTextPoints, false));
        // The first piece (place 0) is row 1, under the headings; its rule is drawn at the top of
        // the next row.
        Row(place + 1, piece);
        FPainter.setPen(QPen(Qt::lightGray, 0.25 * FScale));
        const double y = RowTop(place + 2);
        FPainter.drawLine(QPointF(0, y), QPointF(FWidth, y));
    }

    // The totals from the place'th row on, after a blank one.
    void Totals(int place) {
        FPainter.setPen(Qt::black);
        FPainter.setFont(FontOf(kTextPoints, true));
        const double padding = kPaddingPoints * FScale;
        for (qsizetype i = 0; i < FList.totals.size(); ++i) {
            // The totals start at row place + 2. With 3 pieces on the page in rows 1 to 3, row 4
            // stays blank and the totals start in row 5, as TotalsRows counts.
            const QRectF line(padding, RowTop(place + 2 + static_cast<int>(i)),
                              FWidth - 2 * padding, kRowPoints * FScale);
            const QString text = FPainter.fontMetrics().elidedText(FList.totals[i], Qt::ElideRight,
                                                                   static_cast<int>(line.width()));
            FPainter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }

private:
    // The top of the row-th row, the headings being row 0.
    double RowTop(int row) const { return (kHeadPoints + row * kRowPoints) * FScale; }

    void Row(int row, const PrintedPiece& cells) {
        FPainter.setPen(Qt::black);
        const std::array<const QString*, 4> texts = {&cells.name, &cells.width, &cells.length,
                                                     &cells.quantity};
        const double padding = kPaddingPoints * FScale;
        // Measured for the painter's device, so elided widths are in the same pixels as the cells.
        const QFontMetricsF metrics(FPainter.font(), FPainter.device());
        double left = 0;
        for (std::size_t column = 0; column < texts.size(); ++column) {
            // The shares sum to 1: on a 612-pixel width the name gets 281.52 pixels and the
            // quantity 85.68.
            const double width = FWidth * kColumnShares[column];
            const QRectF cell(left + padding, RowTop(row), width - 2 * padding,
                              kRowPoints * FScale);
            // A name too long for its column loses its end, never runs over.
            const QString text = metrics.elidedText(*texts[column], Qt::ElideRight, cell.width());
            // Quantities right-aligned, as the table shows them.
            const Qt::Alignment across = column == 3 ? Qt::AlignRight : Qt::AlignLeft;
            FPainter.drawText(cell, across | Qt::AlignVCenter, text);
            left += width;
        }
    }

    // These are references, so a Pages object must not outlive the painter and list it was made
    // with, as in PaintCutList.
    QPainter& FPainter;
    const PrintedList& FList;
    int FPageCount;
    double FScale;
    double FWidth = 0;
    double FHeight = 0;
    int FRowsPerPage = 1;
};

} // namespace

int RowsPerPage(const QPageLayout& layout) {
    return RowsOnPage(PaintHeightPoints(layout));
}

int TotalsRows(const PrintedList& list) {
    // A blank row, then one row per total; a list without totals takes no rows, not even the blank
    // one.
    return list.totals.isEmpty() ? 0 : 1 + static_cast<int>(list.totals.size());
}

int ListPages(const PrintedList& list, const QPageLayout& layout) {
    const int perPage = RowsPerPage(layout);
    const int pieces = static_cast<int>(list.pieces.size());
    // With 40 rows a page and 78 pieces, this gives 2 pages with 38 pieces on the last. Two totals
    // need 3 more rows, and 41 > 40, so there are 3 pages. A list with no pieces still makes one
    // page, for the totals.
    int pages = std::max(1, (pieces + perPage - 1) / perPage);
    const int onLast = pieces - (pages - 1) * perPage;
    if (onLast > 0 && onLast + TotalsRows(list) > perPage)
        ++pages;
    return pages;
}

QPageLayout ListPageLayout(const QPageSize& size) {
    // Portrait, with half an inch (36 points) of margin on every side.
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
}

// Lets the painter of an extra page know its room before drawing, in the same pixels that Frame
// uses.
QRectF PageRoom(const QPagedPaintDevice& device) {
    const double scale = device.logicalDpiY() / 72.0;
    const QRectF points = device.pageLayout().paintRect(QPageLayout::Point);
    return PageRoom(points.width() * scale, points.height() * scale, scale);
}

QFont TextFont() {
    return FontOf(kTextPoints, false);
}

bool PaintCutList(QPagedPaintDevice& device, const PrintedList& list,
                  const std::vector<PagePainter>& extraPages) {
    // Counted before painting because every footer carries the total; each extra page adds one.
    const int listPages = ListPages(list, device.pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    Pages pages(painter, device, list, listPages + static_cast<int>(extraPages.size()));
    int page = 0;
    // The first page is already open once painter.begin succeeds, so only later pages ask for
    // newPage; a failed newPage stops the painting with false.
    auto begin = [&] {
        if (page > 0 && !device.newPage())
            return false;
        ++page;
        return true;
    };

    const int perPage = pages.RowsPerPage();
    const int pieces = static_cast<int>(list.pieces.size());
    int place = perPage; // a full page: the first piece begins one
    for (int i = 0; i < pieces; ++i) {
        if (place == perPage) {
            if (!begin())
                return false;
            pages.Frame(page);
            pages.Headings();
            place = 0;
        }
        pages.Piece(place++, list.pieces[static_cast<std::size_t>(i)]);
    }
    // A new page is started for the totals when no piece opened one, or when the blank row and the
    // totals would go past the last row. This is the same test ListPages makes, so the page count
    // holds.
    if (page == 0 || place + TotalsRows(list) > perPage) {
        if (!begin())
            return false;
        pages.Frame(page);
        pages.Headings();
        place = 0;
    }
    pages.Totals(place);

    for (const PagePainter& paint : extraPages) {
        if (!begin())
            return false;
        const QRectF room = pages.Frame(page);
        // Saved and restored so that a page painter's pen, font or transform does not reach the
        // next page's frame; an empty painter leaves a page with only its frame.
        painter.save();
        if (paint)
            paint(painter, room);
        painter.restore();
    }
    // The result of end, which is false when the device could not finish its output.
    return painter.end();
}

} // namespace cutlist
