// What the cut list calls itself: the name the user sees in window titles
// and message boxes ("Cut list"), the names its settings are kept under, and
// its icon. Set by main before the window opens (and by the tests as main).
#pragma once

#include <QIcon>

namespace cutlist {

void NameApplication();
// The program's icon, from the program's resources.
QIcon ApplicationIcon();

} // namespace cutlist
