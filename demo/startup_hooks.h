// Test-only hooks of the program, switched on by environment variables, so
// that a test or the documentation build can run the real program unattended.
//
//   TESTLORVAN_SCREENSHOT=file  saves a picture of the window once it has
//                               been drawn, then closes it as below (or, if
//                               the file cannot be written, ends with 1).
//   TESTLORVAN_CLOSE_AFTER_START=1
//                               once the window has been drawn, sends it the
//                               close request its title bar's close box sends.
//   TESTLORVAN_PRINT_FIRST_FRAME=1
//                               once the window has been drawn, prints
//                               "first frame: N" on standard output, N being
//                               the monotonic clock in nanoseconds (for
//                               timing start-up from outside).
//
// With none set, nothing is installed.
#pragma once

class QWidget;

void InstallStartupHooks(QWidget& form);
