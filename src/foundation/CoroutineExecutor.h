#pragma once
// Steps a tree of nested routines by hand, one step per call. A step that yields a steppable (a nested
// routine, a parallel or sequential group, a condition or real-time wait) descends into it, which costs
// that step; the nested one then takes one step per call until it ends, and the call in which it ends
// only hands the tree back to its parent. Any other yield (a game-time wait, the end of the frame, the
// handle of a routine the engine runs) only ends the step: it is not waited on. So a WaitForSeconds
// inside an executor lasts one step; use engine::WaitForGameSeconds for a wait that holds here too.
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/routines/Steppable.h"

class CoroutineExecutor : public engine::Steppable {
public:
    explicit CoroutineExecutor(engine::StepPtr routine) : _active(std::move(routine)) {}

    bool MoveNext() override;
    // The active routine's last yield; "next frame" once the tree has ended.
    const engine::Yield& Current() const override;
    // Drops the tree: the executor is finished for good.
    void Reset() override;

    // Runs the whole tree to its end inside this one call.
    static void ExecuteSynchronously(engine::StepPtr routine);

private:
    std::vector<engine::StepPtr> _parents;
    engine::StepPtr _active;
};
