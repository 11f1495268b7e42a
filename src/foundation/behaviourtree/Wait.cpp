/*
 * Adds up frame time while ticked and compares the sum with the wait.
 */
#include "foundation/behaviourtree/Wait.h"

#include "platform/Time.h"

namespace BehaviourTree {

void Wait::OnReset() {
    // Otherwise a second run would carry on from the old elapsed time.
    _timer = 0;
}

void Wait::OnStarted() {
    SetTaskStatus(TaskResult::Successed);
}

void Wait::OnUpdated() {
    _timer += engine::Time::deltaTime();
    if (_time < _timer) SetTaskStatus(TaskResult::Completed);
}

}  // namespace BehaviourTree
