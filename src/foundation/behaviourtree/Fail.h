#pragma once
// Fails on its first tick.
#include "foundation/behaviourtree/BaseTask.h"

namespace BehaviourTree {

class Fail : public BaseTask {
protected:
    void OnUpdated() override { SetTaskStatus(TaskResult::Failed); }
};

}  // namespace BehaviourTree
