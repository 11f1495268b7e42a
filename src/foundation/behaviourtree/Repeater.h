#pragma once
// Runs its one child forever, restarting it whenever it finishes. A new repeater already counts as
// running, so Start() does nothing on it: its owner begins it with Restart(), which starts the child.
#include <memory>

#include "foundation/behaviourtree/BaseTask.h"

namespace BehaviourTree {

class Repeater : public BaseTask {
public:
    explicit Repeater(std::unique_ptr<BaseTask> task);

protected:
    void OnReset() override;
    void OnStarted() override;
    void OnUpdated() override;

private:
    std::unique_ptr<BaseTask> _task;
};

}  // namespace BehaviourTree
