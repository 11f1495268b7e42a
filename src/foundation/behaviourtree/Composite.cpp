/*
 * Passes a reset down to the children; a child that is itself a composite hands it on to its own.
 */
#include "foundation/behaviourtree/Composite.h"

namespace BehaviourTree {

void Composite::OnReset() {
    for (auto& task : _subtasks) task->Reset();
}

}  // namespace BehaviourTree
