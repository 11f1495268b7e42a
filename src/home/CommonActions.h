#pragma once
// Waits of scripted scenes.
#include "platform/routines/Routine.h"

class CommonActions {
public:
    // Waits until more than `delay` seconds of game time have passed: Delay(0) waits one frame, a
    // negative delay none.
    static engine::Routine Delay(float delay);
};
