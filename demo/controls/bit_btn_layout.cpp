/*
 * Works out where a bitmap button's glyph and caption go inside `area`. PlaceGlyphAndCaption picks
 * the two left edges from `margin` and `spacing`. A shared helper then centres each piece
 * vertically in the area.
 */
#include "demo/controls/bit_btn_layout.h"

namespace {

QRect CentredVertically(const QRect& area, int left, QSize size) {
    return {left, area.top() + (area.height() - size.height()) / 2, size.width(), size.height()};
}

} // namespace

TBitBtnPlacement PlaceGlyphAndCaption(const QRect& area, QSize glyph, QSize caption, int margin,
                                      int spacing) {
    if (glyph.isEmpty()) {
        glyph = QSize(0, 0);
        spacing = 0;
    }
    // `room` is the width the two pieces leave free. For example, with an area 100 wide, a 16-wide
    // glyph and a 40-wide caption, room is 44; with both settings negative, each gap is 44/3 = 14,
    // so the caption starts 44 right of the area's left.
    const int room = area.width() - glyph.width() - caption.width();
    int glyphLeft = 0;
    int captionLeft = 0;
    if (margin < 0 && spacing < 0) {
        const int gap = room / 3;
        glyphLeft = area.left() + gap;
        captionLeft = glyphLeft + glyph.width() + gap;
    } else if (margin < 0) {
        glyphLeft = area.left() + (room - spacing) / 2;
        captionLeft = glyphLeft + glyph.width() + spacing;
    } else {
        glyphLeft = area.left() + margin;
        const int glyphRight = glyphLeft + glyph.width();
        if (spacing < 0)
            captionLeft =
                glyphRight + (area.left() + area.width() - glyphRight - caption.width()) / 2;
        else
            captionLeft = glyphRight + spacing;
    }
    return {CentredVertically(area, glyphLeft, glyph),
            CentredVertically(area, captionLeft, caption)};
}
