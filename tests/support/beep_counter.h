// Counts the bell rung while it lives, instead of ringing it.
#pragma once

#include "platform/widgets/beep.h"

class BeepCounter {
public:
    BeepCounter() : listener_(&Count, this) {}
    int Beeps() const { return beeps_; }

private:
    static void Count(void* self) { ++static_cast<BeepCounter*>(self)->beeps_; }
    int beeps_ = 0;
    platform::widgets::BeepListener listener_;
};
