/*
 * Forwards resets, starts and ticks to the child, and never takes on the child's outcome as its
 * own.
 */
#include "foundation/behaviourtree/Repeater.h"

namespace BehaviourTree {

Repeater::Repeater(std::unique_ptr<BaseTask> task) : _task(std::move(task)) {
    SetTaskStatus(TaskResult::Successed);
}

void Repeater::OnReset() {
    if (_task) _task->Reset();
}

void Repeater::OnStarted() {
    if (_task) _task->Start();
}

void Repeater::OnUpdated() {
    if (!_task) return;
    _task->Update();
    // The restarted child gets its first tick at the repeater's next update, not in this one.
    if (IsFinished(_task->TaskStatus())) _task->Restart();
}

}  // namespace BehaviourTree
