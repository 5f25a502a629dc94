/*
 * Turns a CuttingPlan into lines of text (TextsOf) and into a drawing to scale (PaintCuttingPlan),
 * with CuttingPlanHeight working out the drawing's height from the same Layout so that a widget or
 * a page can be sized beforehand. A Layout counts lines: three text lines and a gap above when
 * texts are asked for, then the key and a gap, then kRow lines for each board, then the too-long
 * and left-out lines below. DrawBoard lays a board's pieces end to end from its left end with a
 * kerf after each, over a bar first painted as offcut. Every length is written by WrittenLength,
 * as the table's cells write it.
 */
#include "cutting_plan_painting.h"

#include "lengthedit/core/decimal_text.h"
#include "lengthedit/field/field_display.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

const QColor kPlanPieceColour(0xe9, 0xcf, 0x9f);
const QColor kPlanKerfColour(0xc0, 0x10, 0x10);
const QColor kPlanOffcutColour(0xdd, 0xdd, 0xdd);

namespace {

// Every string of the drawing is looked up in the "CuttingPlan" translation context.
QString Tr(const char* text) {
    return QCoreApplication::translate("CuttingPlan", text);
}

const QColor kPieceEdge(0x6b, 0x4a, 0x1e);
const QColor kOffcutHatch(0x80, 0x80, 0x80);

// The layout, in lines of the font.
constexpr qreal kGap = 0.5;
constexpr qreal kBar = 1.8;
// A board takes 3.4 lines: its caption line, a bar of 1.8 lines, then a gap of 0.6.
constexpr qreal kRow = 1.0 + kBar + 0.6; // a caption, the bar, a gap

// Line height, and how many text lines go above and below the boards.
struct Layout {
    qreal line = 0;
    int topLines = 0;
    int bottomLines = 0;

    // With a line of 10 and three top lines: 3.5 × 10 for the texts and their gap, plus 15 for the
    // key and its gap, 50 in all; without texts only the 15.
    qreal Top() const { return (topLines > 0 ? (topLines + kGap) * line : 0) + (1 + kGap) * line; }
    qreal Bottom() const { return bottomLines > 0 ? (kGap + bottomLines) * line : 0; }
};

// Without texts both counts stay 0. Below the boards goes one line per too-long row, plus one when
// some rows were left out.
Layout LayoutOf(const QFontMetricsF& metrics, const CuttingPlanTexts& texts, bool withTexts) {
    Layout layout;
    layout.line = metrics.height();
    if (withTexts) {
        layout.topLines = 3;
        layout.bottomLines =
            static_cast<int>(texts.tooLong.size()) + (texts.leftOut.isEmpty() ? 0 : 1);
    }
    return layout;
}

// The boards from firstBoard on, at most boardCount: with 5 boards, firstBoard 3 and boardCount 4
// it gives 2; a firstBoard past the end gives 0.
std::size_t BoardsAsked(const cutlist::CuttingPlan& plan, const CuttingPlanPainting& painting) {
    if (painting.firstBoard >= plan.boards.size())
        return 0;
    return std::min(plan.boards.size() - painting.firstBoard, painting.boardCount);
}

// A small bar 1.4 lines wide and 0.7 tall, grey under the brush so that the hatch looks as it does
// on an offcut, with its caption to its right.
void DrawSwatch(QPainter& painter, QPointF at, qreal size, const QBrush& brush,
                const QString& text) {
    const QRectF swatch(at.x(), at.y() + size * 0.15, size * 1.4, size * 0.7);
    painter.fillRect(swatch, kPlanOffcutColour);
    painter.fillRect(swatch, brush);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(swatch);
    painter.drawText(QRectF(swatch.right() + size * 0.4, at.y(), size * 12, size),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
}

// The name and length, or as much of it as the rectangle holds.
QString LabelFor(const QFontMetricsF& metrics, const QString& name, const QString& length,
                 qreal width) {
    const QString both = name.isEmpty() ? length : name + ' ' + length;
    // The full label first, then the length alone, and only when neither fits the full label cut
    // short with an ellipsis.
    for (const QString& label : {both, length})
        if (metrics.horizontalAdvance(label) <= width)
            return label;
    return metrics.elidedText(both, Qt::ElideRight, width);
}

// at counts steps from the board's left end, and a step is scale wide on the page.
void DrawBoard(QPainter& painter, const QRectF& bar, qreal scale, const cutlist::CuttingPlan& plan,
               const cutlist::PlannedBoard& board, const lengthedit::FieldFormat& format) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    // A kerf narrower than two pixels (or a printer's dots) still shows.
    auto shown = [&](std::int64_t steps) {
        return std::max(static_cast<qreal>(steps) * scale, 2.0);
    };
    // The whole bar starts out as offcut; pieces and kerfs paint over it, so only what is left of
    // the board still shows as hatched.
    painter.fillRect(bar, kPlanOffcutColour);
    painter.fillRect(bar, QBrush(kOffcutHatch, Qt::BDiagPattern));
    std::vector<QRectF> kerfs;
    std::int64_t at = 0;
    for (const cutlist::PlannedCut& cut : board.cuts) {
        const QRectF piece(bar.left() + static_cast<qreal>(at) * scale, bar.top(),
                           static_cast<qreal>(cut.steps) * scale, bar.height());
        painter.fillRect(piece, kPlanPieceColour);
        painter.setPen(QPen(kPieceEdge, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(piece);
        const QString name = QString::fromStdString(plan.rows[cut.row].name);
        const QString length = WrittenLength(cutlist::InchesOf(cut.steps, plan.roundTo), format);
        const QRectF inside = piece.adjusted(3, 0, -3, 0);
        painter.setPen(Qt::black);
        painter.drawText(inside, Qt::AlignCenter, LabelFor(metrics, name, length, inside.width()));
        at += cut.steps;
        // The kerf after it: between two pieces, or the one that frees the
        // last piece from the offcut.
        const std::int64_t kerf = std::min(plan.kerfSteps, board.stockSteps - at);
        if (kerf > 0)
            kerfs.emplace_back(bar.left() + static_cast<qreal>(at) * scale, bar.top(), shown(kerf),
                               bar.height());
        // The next piece starts past the kerf, as it is cut.
        at += kerf;
    }
    // Over the pieces' edges, so that they show even where they are thin.
    for (const QRectF& kerf : kerfs)
        painter.fillRect(kerf, kPlanKerfColour);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar);
}

} // namespace

// When WrittenText has no text for the length, it is written as decimal feet in the format's
// separator followed by an apostrophe: 150 inches gives the decimal text of 12.5 followed by '.
QString WrittenLength(double inches, const lengthedit::FieldFormat& format) {
    std::optional<std::string> text = lengthedit::WrittenText(inches, format);
    if (!text)
        text = lengthedit::DecimalText(inches / 12.0, format.DecimalSeparator) + "'";
    return QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size()));
}

CuttingPlanTexts TextsOf(const cutlist::CuttingPlan& plan, const lengthedit::FieldFormat& format) {
    auto written = [&](std::int64_t steps) {
        return WrittenLength(cutlist::InchesOf(steps, plan.roundTo), format);
    };
    CuttingPlanTexts texts;
    QStringList counts;
    // One "count × length" for each board length bought, longest first, as BoardsToBuy orders
    // them.
    for (const cutlist::StockCount& count : cutlist::BoardsToBuy(plan))
        counts.push_back(Tr("%1 × %2").arg(count.boards).arg(written(count.stockSteps)));
    // With no board bought the count is 0 and has no list; otherwise it is the total number of
    // boards and the count of each length.
    texts.boards =
        counts.isEmpty()
            ? Tr("Boards to buy: 0")
            : Tr("Boards to buy: %1 (%2)").arg(plan.boards.size()).arg(counts.join(Tr(", ")));
    texts.waste =
        Tr("Waste: %1 in offcuts, %2 in kerfs")
            .arg(written(cutlist::TotalOffcutSteps(plan)), written(cutlist::TotalKerfsSteps(plan)));
    texts.widths = Tr("The plan takes the boards as wide as the pieces: widths are not laid out");
    for (const cutlist::TooLongRow& row : plan.tooLong)
        texts.tooLong.push_back(
            Tr("Longer than every board: %1, %2 × %3")
                .arg(QString::fromStdString(plan.rows[row.row].name), written(row.steps))
                .arg(row.quantity));
    // One row gets a line of its own; several rows get their count; none leaves the text empty, so
    // LayoutOf adds no line for it.
    const auto leftOut = static_cast<int>(plan.leftOut.size());
    if (leftOut == 1)
        texts.leftOut = Tr("Not laid out: 1 row without a length or with a quantity of 0");
    else if (leftOut > 1)
        texts.leftOut =
            Tr("Not laid out: %1 rows without a length or with a quantity of 0").arg(leftOut);
    return texts;
}

// Built from the same Layout as PaintCuttingPlan, so the two agree: with a line of 10, no texts
// and 4 boards asked for, 15 + 4 × 34 = 151.
qreal CuttingPlanHeight(const QFontMetricsF& metrics, const cutlist::CuttingPlan& plan,
                        const CuttingPlanPainting& painting) {
    const CuttingPlanTexts texts = TextsOf(plan, painting.format);
    const Layout layout = LayoutOf(metrics, texts, painting.withTexts);
    return layout.Top() + static_cast<qreal>(BoardsAsked(plan, painting)) * kRow * layout.line +
           layout.Bottom();
}

std::size_t PaintCuttingPlan(QPainter& painter, const QRectF& rect,
                             const cutlist::CuttingPlan& plan,
                             const CuttingPlanPainting& painting) {
    // Pens, brushes and fonts change below; restore puts the caller's painter back.
    painter.save();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const CuttingPlanTexts texts = TextsOf(plan, painting.format);
    const Layout layout = LayoutOf(metrics, texts, painting.withTexts);
    const qreal line = layout.line;
    qreal y = rect.top();
    auto textLine = [&](const QString& text) {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(rect.left(), y, rect.width(), line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(text, Qt::ElideRight, rect.width()));
        y += line;
    };
    if (painting.withTexts) {
        textLine(texts.boards);
        textLine(texts.waste);
        textLine(texts.widths);
        y += kGap * line;
    }
    // The key to the colours.
    const qreal key = rect.width() / 3;
    DrawSwatch(painter, {rect.left(), y}, line, QBrush(kPlanPieceColour), Tr("Piece"));
    DrawSwatch(painter, {rect.left() + key, y}, line, QBrush(kPlanKerfColour), Tr("Kerf"));
    DrawSwatch(painter, {rect.left() + 2 * key, y}, line, QBrush(kOffcutHatch, Qt::BDiagPattern),
               Tr("Offcut"));
    // The key and its gap, the last term of Layout::Top.
    y += (1 + kGap) * line;

    const std::size_t asked = BoardsAsked(plan, painting);
    // Room is kept below for the bottom lines; with 100 left and a line of 10, 100 / 34 floors to
    // 2 boards. At least one is drawn while any is asked for, even if it overflows rect.
    const qreal room = rect.bottom() - y - layout.Bottom();
    const auto fitting = static_cast<std::size_t>(std::max(0.0, std::floor(room / (kRow * line))));
    const std::size_t drawn = std::min(asked, std::max<std::size_t>(fitting, 1));
    // stockSteps runs shortest first, so its last entry is the longest board on offer, which spans
    // the full width. A plan without board lengths gets a scale of 0.
    const qreal scale =
        plan.stockSteps.empty() ? 0.0 : rect.width() / static_cast<qreal>(plan.stockSteps.back());
    for (std::size_t i = 0; i < drawn; ++i) {
        const std::size_t number = painting.firstBoard + i;
        const cutlist::PlannedBoard& board = plan.boards[number];
        textLine(
            Tr("Board %1: %2, offcut %3")
                .arg(number + 1)
                .arg(WrittenLength(cutlist::InchesOf(board.stockSteps, plan.roundTo),
                                   painting.format),
                     WrittenLength(cutlist::InchesOf(cutlist::OffcutSteps(board, plan.kerfSteps),
                                                     plan.roundTo),
                                   painting.format)));
        const QRectF bar(rect.left(), y, static_cast<qreal>(board.stockSteps) * scale, kBar * line);
        DrawBoard(painter, bar, scale, plan, board, painting.format);
        // The caption has already moved y by one line; this adds the bar and the gap, kRow lines
        // for each board.
        y += (kRow - 1) * line;
    }
    // The bottom lines are drawn only when LayoutOf counted some.
    if (painting.withTexts && layout.bottomLines > 0) {
        y += kGap * line;
        for (const QString& text : texts.tooLong)
            textLine(text);
        if (!texts.leftOut.isEmpty())
            textLine(texts.leftOut);
    }
    painter.restore();
    return drawn;
}
