#pragma once
// The gate at the head of a wandering cycle: it opens by itself once its cooldown has passed, and
// once open lets every later cycle through at its first tick.
#include <functional>

#include "foundation/behaviourtree/BaseTask.h"

class StartCondition : public BehaviourTree::BaseTask {
public:
    StartCondition(std::function<bool()> isStarted, std::function<void(bool)> setStarted, float cooldown)
        : _cooldown(cooldown), _isStarted(std::move(isStarted)), _setStarted(std::move(setStarted)) {}

protected:
    void OnStarted() override;
    void OnUpdated() override;

private:
    float _timer = 0;
    float _cooldown;
    std::function<bool()> _isStarted;
    std::function<void(bool)> _setStarted;
};
