#pragma once
// Runs routines one after another, each through its own executor (see CoroutineExecutor). The step in
// which a child ends moves on without stepping the next child, which takes its first step at the
// following call (the next frame, when the engine steps the group). Single use; it cannot be restarted.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CoroutineExecutor.h"

class WaitForSequenceCoroutines : public engine::Steppable {
public:
    explicit WaitForSequenceCoroutines(std::vector<engine::StepPtr> routines);
    template <class... Routines>
    requires(sizeof...(Routines) > 0) explicit WaitForSequenceCoroutines(Routines&&... routines)
        : WaitForSequenceCoroutines(
              std::vector<engine::StepPtr>{engine::MakeStep(std::forward<Routines>(routines))...}) {}

    bool MoveNext() override;

private:
    std::vector<std::unique_ptr<CoroutineExecutor>> _executors;
    std::int32_t _index = 0;
};
