// Where a bitmap button puts its glyph and its caption.
#pragma once

#include <QRect>
#include <QSize>

struct TBitBtnPlacement {
    QRect glyph;
    QRect caption;
};

// Lays a glyph and a caption out side by side in `area`, glyph first.
// margin: pixels from the left edge of `area` to the glyph; -1 centres.
// spacing: pixels between glyph and caption; -1 centres the caption in the
// room between the glyph and the right edge (or, with margin -1 too, spreads
// the room evenly around and between the two).
// Both are centred vertically. An empty glyph takes no room and no spacing.
TBitBtnPlacement PlaceGlyphAndCaption(const QRect& area, QSize glyph, QSize caption, int margin,
                                      int spacing);
