#pragma once
// Tries its children one after another and succeeds at the first child that succeeds. When every
// child has failed the selector still ends Completed: the wandering AI relies on a selector never
// failing its parent.
#include "foundation/behaviourtree/Sequence.h"

namespace BehaviourTree {

class Selector : public Sequence {
public:
    using Sequence::Sequence;

protected:
    void CurrentTaskCompleted() override;
    void CurrentTaskFailed() override;
};

}  // namespace BehaviourTree
