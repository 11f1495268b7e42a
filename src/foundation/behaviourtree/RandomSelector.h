#pragma once
// A selector whose children are tried in an order drawn at construction and anew at every reset.
#include "foundation/behaviourtree/RandomSequence.h"

namespace BehaviourTree {

class RandomSelector : public RandomSequence {
public:
    using RandomSequence::RandomSequence;

protected:
    void CurrentTaskCompleted() override;
    void CurrentTaskFailed() override;
};

}  // namespace BehaviourTree
