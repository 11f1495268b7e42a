/*
 * Wraps a routine in an executor and has the engine run that wrapper, which gives up the frame
 * only once its time budget is spent.
 */
#include "foundation/CoroutineExecutorExtensions.h"

#include "foundation/CoroutineExecutor.h"
#include "platform/Time.h"

engine::RoutineHandle CoroutineExecutorExtensions::StartCoroutine(engine::Component* target,
                                                                  engine::StepPtr routine,
                                                                  float executionTimeThreshold) {
    return engine::StartCoroutine(target,
                                  CoroutineWithTimeThreshold(std::move(routine), executionTimeThreshold));
}

engine::Routine CoroutineExecutorExtensions::CoroutineWithTimeThreshold(engine::StepPtr routine,
                                                                        float executionTimeThreshold) {
    CoroutineExecutor executor(std::move(routine));
    float start = engine::Time::realtimeSinceStartup();
    while (executor.MoveNext()) {
        // With a threshold of 0.005 and steps of 0.002 seconds, the third step reaches 0.006 and
        // ends the frame's work.
        if (engine::Time::realtimeSinceStartup() - start >= executionTimeThreshold) {
            co_yield engine::NextFrame;
            // Read again after the wait, so time between frames does not count against the new
            // budget.
            start = engine::Time::realtimeSinceStartup();
        }
    }
}
