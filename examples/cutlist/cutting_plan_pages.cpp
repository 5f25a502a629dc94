/*
 * Splits a cutting plan into printed pages, each a PagePainter that draws a bold title strip and
 * then, through PaintCuttingPlan, the slice of boards its CuttingPlanPainting picks. Only the
 * first page carries the plan's texts. How many boards go on a page comes from CuttingPlanHeight
 * measured with the device's own font metrics, so the split follows what PaintCuttingPlan draws on
 * that device. The plan is copied once into a shared pointer that every page's closure holds, so
 * pages can be painted after the caller's plan is gone.
 */
#include "cutting_plan_pages.h"

#include "cutting_plan_painting.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The title line above the plan, in lines of the text.
constexpr double kTitleLines = 2.0;

// The text font made bold, used only for the heading strip.
QFont TitleFont() {
    QFont font = cutlist::TextFont();
    font.setBold(true);
    return font;
}

} // namespace

std::vector<cutlist::PagePainter> CuttingPlanPages(const cutlist::CuttingPlan& plan,
                                                   const lengthedit::FieldFormat& format,
                                                   const QPagedPaintDevice& device) {
    // A plan with no boards but with rows too long still gets one page, because the do-while below
    // runs once with first at 0 and prints the texts.
    if (plan.boards.empty() && plan.tooLong.empty())
        return {};
    const QRectF room = cutlist::PageRoom(device);
    const QFont font = cutlist::TextFont();
    const QFontMetricsF metrics(font, &device);
    const qreal title = kTitleLines * metrics.height();

    // The height grows by the same amount with each board: what is left of a
    // page once its texts are drawn says how many boards it holds, at least
    // one, so that every board is printed.
    auto boardsOn = [&](bool withTexts, std::size_t first) {
        CuttingPlanPainting none{format, first, 0, withTexts};
        CuttingPlanPainting one{format, first, 1, withTexts};
        // perBoard is the height one more board adds (kRow lines); with a line of 14 and 600 left,
        // 600 / 47.6 floors to 12 boards on the page.
        const qreal base = CuttingPlanHeight(metrics, plan, none);
        const qreal perBoard = CuttingPlanHeight(metrics, plan, one) - base;
        const qreal left = room.height() - title - base;
        // A zero step, as with a line height of 0, would divide by zero; one board keeps the loop
        // moving.
        if (perBoard <= 0)
            return std::size_t{1};
        return std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(left / perBoard)));
    };

    // The plan is copied once here rather than into each page's closure.
    const auto shared = std::make_shared<const cutlist::CuttingPlan>(plan);
    std::vector<cutlist::PagePainter> pages;
    std::size_t first = 0;
    do {
        const bool withTexts = first == 0;
        // count may run past the last board; PaintCuttingPlan caps it to the boards that are left.
        const std::size_t count = boardsOn(withTexts, first);
        const CuttingPlanPainting painting{format, first, count, withTexts};
        const QString heading =
            withTexts ? QCoreApplication::translate("CuttingPlanPages", "Cutting plan")
                      : QCoreApplication::translate("CuttingPlanPages", "Cutting plan, continued");
        pages.push_back(
            [shared, painting, heading, font, title](QPainter& painter, const QRectF& pageRect) {
                painter.setPen(Qt::black);
                painter.setFont(TitleFont());
                painter.drawText(QRectF(pageRect.left(), pageRect.top(), pageRect.width(), title),
                                 Qt::AlignLeft | Qt::AlignVCenter, heading);
                painter.setFont(font);
                PaintCuttingPlan(painter, pageRect.adjusted(0, title, 0, 0), *shared, painting);
            });
        // count is at least 1, so first reaches the number of boards and the loop ends.
        first += count;
    } while (first < shared->boards.size());
    return pages;
}
