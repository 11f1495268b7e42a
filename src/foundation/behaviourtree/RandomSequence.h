#pragma once
// A sequence whose children run in an order drawn at construction and anew at every reset.
#include "foundation/behaviourtree/Sequence.h"

namespace BehaviourTree {

class RandomSequence : public Sequence {
public:
    explicit RandomSequence(TaskList subtasks);
    template <class... Tasks>
    explicit RandomSequence(std::unique_ptr<Tasks>... tasks)
        : RandomSequence(MakeTaskList(std::move(tasks)...)) {}

protected:
    void UpdateEnumerator() override;
};

}  // namespace BehaviourTree
