// The cut list on paper: its pieces as the table writes them, in rows under
// a heading with the list's name and the date, the totals after the last
// piece, "Page 2 of 5" at the foot of every page, and pages of other things
// (a cutting plan) after the list. It draws into any paged device (a
// printer, a PDF writer) from plain texts, so that it needs no window.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QFont;
class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace cutlist {

// One row of the list, each cell as the table writes it.
struct PrintedPiece {
    QString name;
    QString width;
    QString length;
    QString quantity;
};

struct PrintedList {
    QString title;       // the list's name, at the head of every page
    QString date;        // as it is to be read, beside the title
    QStringList columns; // the headings of name, width, length and quantity
    std::vector<PrintedPiece> pieces;
    QStringList totals; // after the last piece, one line each
};

// Draws one page after the list. pageRect is the room between the page's
// heading and its page number, in the painter's coordinates (the device's
// pixels); the painter's state is restored afterwards.
using PagePainter = std::function<void(QPainter& painter, const QRectF& pageRect)>;

// Sizes in points, whatever the paper: a page holds fewer rows on smaller
// paper rather than smaller text.
inline constexpr double kTitlePoints = 12.0;
inline constexpr double kTextPoints = 10.0;
inline constexpr double kFootPoints = 8.0;
// The height of a row of the list, its column headings included.
inline constexpr double kRowPoints = 16.0;
// The title line above the column headings, the page number below the rows.
inline constexpr double kHeadPoints = 24.0;
inline constexpr double kFootLinePoints = 18.0;

// How many pieces a page of the layout holds under its column headings.
int RowsPerPage(const QPageLayout& layout);
// The rows the totals take after the last piece: one left blank, one a line.
// They stay together, on the last piece's page when there is room.
int TotalsRows(const PrintedList& list);
// The pages the list takes, before any page after it.
int ListPages(const PrintedList& list, const QPageLayout& layout);

// The room a PagePainter is given on the device: between a page's heading
// and its page number, in the device's pixels.
QRectF PageRoom(const QPagedPaintDevice& device);
// The font of the list's rows, for pages after the list to write as large.
QFont TextFont();

// Portrait paper of that size with margins of half an inch: what a PDF of
// the list is written on.
QPageLayout ListPageLayout(const QPageSize& size);

// Paints the list and then each of extraPages on a page of its own, on the
// device's page layout. False when the device could not be painted on (a
// file that could not be written) or a new page not begun.
bool PaintCutList(QPagedPaintDevice& device, const PrintedList& list,
                  const std::vector<PagePainter>& extraPages = {});

} // namespace cutlist
