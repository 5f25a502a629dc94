// Room for the line edits of a form placed at fixed sizes: a style whose
// line edits are taller than the stored height would cut off the bottom of
// their text.
#pragma once

class QWidget;

// Grows every line edit of `form` (down through its plain containers) that
// is lower than its style asks for to the height of its size hint, and
// makes the least room for it:
//
// - A field grows about its middle, so its text stays on the line of the
//   caption beside it, but never above the top of its parent's contents nor
//   into a control stored above it; what it cannot take above, it takes
//   below.
// - A control stored below another moves down only if the other would now
//   overlap it, just far enough to clear it (fields, frames, labels and
//   buttons alike, so a move carries on down a column); nothing else moves,
//   no width changes and nothing shrinks.
// - A container grows by as much as the lowest edge of its contents has
//   moved down, so it keeps its bottom margin; the form too.
//
// Where every field already has the height its style asks for, nothing
// changes at all.
void FitFieldHeights(QWidget& form);
