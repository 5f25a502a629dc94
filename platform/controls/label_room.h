// Making room on a form for the longest caption a label will be given.
#pragma once

class QString;
class TLabel;

// Widens the label's parents, the window at most, as far as needed for the
// label, at its place and sized to `caption`, to lie whole inside each of
// them, keeping on its right the margin the parent keeps on the left of its
// leftmost child. Nothing else moves or shrinks.
void MakeRoomFor(const TLabel& label, const QString& caption);

// `text` with each digit replaced by the widest digit of the label's font.
QString WithWidestDigits(const TLabel& label, const QString& text);
