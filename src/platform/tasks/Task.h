#pragma once
// Work handed to the engine's worker thread, and the handle the main thread checks it through. The
// worker runs tasks one at a time, in the order they were started. Rules the game relies on:
//   - Completion publishes the task's writes: once IsCompleted() has read true, everything the work
//     wrote is visible to the reader (the worker releases on completion, the check acquires), so a
//     result can be handed over without locks.
//   - The work, with everything it captured, is destroyed on the worker before completion is
//     published; what it kept alive (shared ownership of its data) is let go there, and the caller
//     may hold the task handle without keeping the work's data alive through it.
//   - A task left running when its caller goes away finishes on its own. At process exit the worker
//     finishes what was started before it stops.
//   - A replay (a run whose frames must come out the same every time) runs work on the caller at once
//     instead, so that no result depends on how fast the worker was.
#include <functional>
#include <memory>

namespace engine {

class Task {
public:
    // No task: reads as completed.
    Task() = default;

    // Queues `work` on the worker thread (or runs it at once in a replay).
    static Task Run(std::function<void()> work);
    // Process-wide; set before the first frame, from the main thread.
    static void SetRunOnCaller(bool onCaller);

    bool IsCompleted() const;
    // Blocks the caller until the work has run; for shutdown paths and tests, never a frame.
    void Wait() const;

    struct State;

private:
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

}  // namespace engine
