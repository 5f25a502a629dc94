// Counts the bell rung while it lives, instead of ringing it.
#pragma once

#include "platform/widgets/beep.h"

class BeepCounter {
public:
    BeepCounter() : FListener(&Count, this) {}
    int Beeps() const { return FBeeps; }

private:
    static void Count(void* self) { ++static_cast<BeepCounter*>(self)->FBeeps; }
    int FBeeps = 0;
    platform::widgets::BeepListener FListener;
};
