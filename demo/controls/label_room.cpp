/*
 * Widens a form to hold the widest caption a label will take. WidestDigitsWidth measures the
 * captions with each digit replaced by the font's widest digit. MakeRoomFor turns that width into
 * resizes of the label's ancestors, climbing until one is already wide enough or the window is
 * reached.
 */
#include "demo/controls/label_room.h"

#include "demo/controls/label.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int LeftMargin(const QWidget& parent) {
    int margin = std::numeric_limits<int>::max();
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            margin = std::min(margin, child->x());
    // With no child that is not a window, the margin is 0; a child at a negative x also gives 0.
    return margin == std::numeric_limits<int>::max() ? 0 : std::max(margin, 0);
}

} // namespace

void MakeRoomFor(const TLabel& label, qreal captionWidth) {
    const QMargins margins = label.contentsMargins();
    const int needed = static_cast<int>(std::ceil(captionWidth)) + 2 * label.margin() +
                       margins.left() + margins.right();
    // The label never counts as narrower than it already is, even if the caption needs less.
    int right = label.x() + std::max(label.width(), needed);
    for (QWidget* parent = label.parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        // For example, a label reaching x 180 in a parent whose leftmost child sits at x 8 needs a
        // parent 188 wide.
        const int room = right + LeftMargin(*parent);
        if (room <= parent->width())
            return;
        parent->resize(room, parent->height());
        if (parent->isWindow())
            return;
        // The widened parent's right edge, in its own parent's coordinates, is what the next
        // ancestor must hold.
        right = parent->x() + room;
    }
}

qreal WidestDigitsWidth(const QFont& font, const std::vector<QString>& captions) {
    const QFontMetricsF metrics(font);
    QChar widest = u'0';
    qreal widestAdvance = metrics.horizontalAdvance(widest);
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        const qreal advance = metrics.horizontalAdvance(QChar(digit));
        if (advance > widestAdvance) {
            widest = QChar(digit);
            widestAdvance = advance;
        }
    }
    qreal width = 0;
    // `caption` is taken by value, so replacing its digits leaves the caller's strings untouched.
    for (QString caption : captions) {
        for (QChar& c : caption)
            if (c.isDigit())
                c = widest;
        width = std::max(width, metrics.horizontalAdvance(caption));
    }
    return width;
}
