#pragma once
// Heavy step-wise work spread over frames: a routine tree stepped by an executor for as many steps as
// fit in a real-time budget per frame (at least one), started on a component as an engine routine.
#include "platform/Component.h"
#include "platform/routines/Coroutines.h"

class CoroutineExecutorExtensions {
public:
    // Starts CoroutineWithTimeThreshold(routine, executionTimeThreshold) on `target`.
    static engine::RoutineHandle StartCoroutine(engine::Component* target, engine::StepPtr routine,
                                                float executionTimeThreshold);
    // Steps `routine` until `executionTimeThreshold` seconds of real time have gone by in this frame, then
    // waits for the next frame. A threshold of 0 gives one step per frame. The clock is read after each
    // step, so one long step may overrun it; game-time and frame waits inside are not honoured.
    static engine::Routine CoroutineWithTimeThreshold(engine::StepPtr routine, float executionTimeThreshold);
};
