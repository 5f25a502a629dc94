// Making room on a form for the longest caption a label will be given.
#pragma once

#include <QtGlobal>

#include <vector>

class QFont;
class QString;
class TLabel;

// Widens the label's parents, the window at most, as far as needed for the
// label, at its place and sized to a caption `captionWidth` wide, to lie
// whole inside each of them, keeping on its right the margin the parent
// keeps on the left of its leftmost child. Nothing else moves or shrinks.
void MakeRoomFor(const TLabel& label, qreal captionWidth);

// How wide the widest of `captions` is in `font` once each digit is the
// font's widest digit: room for a caption of that shape in any digits.
qreal WidestDigitsWidth(const QFont& font, const std::vector<QString>& captions);
