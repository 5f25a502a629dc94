/*
 * Widens a label's ancestors so that a caption fits, and builds a worst-case text by turning every
 * digit into the font's widest. MakeRoomFor measures the caption, then climbs the parent chain,
 * carrying the needed right edge into each parent's coordinates.
 */
#include "platform/controls/label_room.h"

#include "platform/controls/label.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Gives the smallest x among the direct non-window children, or 0 when there are none or that x is
// negative.
int LeftMargin(const QWidget& parent) {
    int margin = std::numeric_limits<int>::max();
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            margin = std::min(margin, child->x());
    return margin == std::numeric_limits<int>::max() ? 0 : std::max(margin, 0);
}

int CaptionWidth(const TLabel& label, const QString& caption) {
    const QMargins margins = label.contentsMargins();
    return static_cast<int>(std::ceil(QFontMetricsF(label.font()).horizontalAdvance(caption))) +
           2 * label.margin() + margins.left() + margins.right();
}

} // namespace

void MakeRoomFor(const TLabel& label, const QString& caption) {
    int right = label.x() + std::max(label.width(), CaptionWidth(label, caption));
    for (QWidget* parent = label.parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        const int needed = right + LeftMargin(*parent);
        if (needed <= parent->width())
            return;
        parent->resize(needed, parent->height());
        if (parent->isWindow())
            return;
        // This is the parent's new right edge in its own parent's coordinates. A label at x 8
        // sized 148 gives right 156; its parent at x 10, widened to 164 for a margin of 8, gives
        // 174.
        right = parent->x() + needed;
    }
}

QString WithWidestDigits(const TLabel& label, const QString& text) {
    const QFontMetricsF metrics(label.font());
    QChar widest = u'0';
    // The comparison is strict, so on a tie the lower digit stays.
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    QString result = text;
    for (QChar& c : result)
        if (c.isDigit())
            c = widest;
    return result;
}
