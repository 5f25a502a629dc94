// Starting the application object for the program, which takes no
// arguments: Qt's own command-line options (-reverse, -stylesheet FILE, ...)
// must not reach it, and a missing display is a plain error, not an abort.
#pragma once

#include "platform/widgets/application.h"

#include <memory>

// The application object, handed only the program's name. When the Qt
// platform cannot start (no display to open), prints one line saying so
// and how to choose one, and ends the process with exit code 1.
std::unique_ptr<TApplication> StartApplication(const char* programName);
