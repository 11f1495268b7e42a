/*
 * Guards each status change and calls the matching hook of the concrete task.
 */
#include "foundation/behaviourtree/BaseTask.h"

namespace BehaviourTree {

void BaseTask::Start() {
    if (_taskStatus != TaskResult::Waiting) return;
    // Set before the hook, so that a status set inside OnStarted, as Wait does, is not
    // overwritten.
    _taskStatus = TaskResult::Started;
    OnStarted();
}

void BaseTask::Update() {
    if (IsRunning(_taskStatus)) OnUpdated();
}

void BaseTask::Reset() {
    if (_taskStatus == TaskResult::Waiting) return;
    _taskStatus = TaskResult::Waiting;
    OnReset();
}

void BaseTask::Restart() {
    Reset();
    Start();
}

}  // namespace BehaviourTree
