/*
 * Reverses the reactions of Sequence; NextTask reports Completed once no child is left.
 */
#include "foundation/behaviourtree/Selector.h"

namespace BehaviourTree {

void Selector::CurrentTaskCompleted() {
    SetTaskStatus(TaskResult::Completed);
}

void Selector::CurrentTaskFailed() {
    NextTask();
}

}  // namespace BehaviourTree
