/*
 * Reverses the inherited reactions: a completed child ends the task, a failed one moves it on
 * through the shuffled order.
 */
#include "foundation/behaviourtree/RandomSelector.h"

namespace BehaviourTree {

void RandomSelector::CurrentTaskCompleted() {
    SetTaskStatus(TaskResult::Completed);
}

void RandomSelector::CurrentTaskFailed() {
    NextTask();
}

}  // namespace BehaviourTree
