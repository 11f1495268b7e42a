#pragma once
// Runs routines in parallel: every step advances each unfinished child by one executor step (see
// CoroutineExecutor), and the group ends once every child has ended. Yielded from a routine the engine
// runs, that is one step per frame for each child. Single use; it cannot be restarted.
#include <memory>
#include <vector>

#include "foundation/CoroutineExecutor.h"

class WaitForCoroutines : public engine::Steppable {
public:
    explicit WaitForCoroutines(std::vector<engine::StepPtr> routines);
    template <class... Routines>
    requires(sizeof...(Routines) > 0) explicit WaitForCoroutines(Routines&&... routines)
        : WaitForCoroutines(
              std::vector<engine::StepPtr>{engine::MakeStep(std::forward<Routines>(routines))...}) {}

    // Children still running when the group is dropped (its routine stopped) go last-started first, so
    // that what they put back unwinds in order: two that changed the same thing leave what the first found.
    ~WaitForCoroutines() override;
    WaitForCoroutines(WaitForCoroutines&&) = default;

    bool MoveNext() override;

private:
    // An entry is cleared once its child has ended.
    std::vector<std::unique_ptr<CoroutineExecutor>> _executors;
};
