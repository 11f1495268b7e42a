/*
 * Starts all children together and ticks them in list order, noting in _finished those that need
 * no more ticks.
 */
#include "foundation/behaviourtree/Parallel.h"

#include <algorithm>

namespace BehaviourTree {

void Parallel::OnReset() {
    Composite::OnReset();
    // Left filled, this would make the next run skip every child and complete at once.
    _finished.clear();
}

void Parallel::OnStarted() {
    for (auto& task : _subtasks) task->Start();
}

void Parallel::OnUpdated() {
    for (auto& task : _subtasks) {
        if (std::find(_finished.begin(), _finished.end(), task.get()) != _finished.end()) continue;
        task->Update();
        if (IsFinished(task->TaskStatus())) _finished.push_back(task.get());
    }
    // With no children this is 0 == 0, so the task completes on its first tick.
    if (_finished.size() == _subtasks.size()) SetTaskStatus(TaskResult::Completed);
}

}  // namespace BehaviourTree
