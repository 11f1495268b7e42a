#pragma once
// Runs all its children at once and completes when every one has finished, whatever their outcomes;
// it never fails.
#include <vector>

#include "foundation/behaviourtree/Composite.h"

namespace BehaviourTree {

class Parallel : public Composite {
public:
    explicit Parallel(TaskList subtasks) : Composite(std::move(subtasks)) {}
    template <class... Tasks>
    explicit Parallel(std::unique_ptr<Tasks>... tasks) : Parallel(MakeTaskList(std::move(tasks)...)) {}

protected:
    void OnReset() override;
    void OnStarted() override;
    void OnUpdated() override;

private:
    std::vector<const BaseTask*> _finished;
};

}  // namespace BehaviourTree
