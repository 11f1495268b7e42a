#include "foundation/behaviourtree/RandomSequence.h"

#include "foundation/behaviourtree/Tools.h"

namespace BehaviourTree {

RandomSequence::RandomSequence(TaskList subtasks) : Sequence(std::move(subtasks)) {
    // The base constructor could only rewind; the first order is drawn here.
    RandomSequence::UpdateEnumerator();
}

void RandomSequence::UpdateEnumerator() {
    Tools::Shuffle(_subtasks);
    Sequence::UpdateEnumerator();
}

}  // namespace BehaviourTree
