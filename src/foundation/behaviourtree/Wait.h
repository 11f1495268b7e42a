#pragma once
// Waits a number of seconds of game time; it completes on the first tick at which the elapsed time
// is strictly greater than the wait.
#include "foundation/behaviourtree/BaseTask.h"

namespace BehaviourTree {

class Wait : public BaseTask {
public:
    explicit Wait(float time) : _time(time) {}

protected:
    void OnReset() override;
    void OnStarted() override;
    void OnUpdated() override;

    float _time;
    float _timer = 0;
};

}  // namespace BehaviourTree
