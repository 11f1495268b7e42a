/*
 * Keeps the started flag outside the task, behind two callbacks, so it survives the timer's reset
 * at each start.
 */
#include "characters/StartCondition.h"

#include "platform/Time.h"

void StartCondition::OnStarted() {
    _timer = 0;
    SetTaskStatus(BehaviourTree::TaskResult::Successed);
}

void StartCondition::OnUpdated() {
    if (_isStarted && _isStarted()) {
        SetTaskStatus(BehaviourTree::TaskResult::Completed);
        return;
    }
    _timer += engine::Time::deltaTime();
    // Strictly longer: with a cooldown of 2 and ticks of 0.5, the fifth tick opens it.
    if (_timer > _cooldown) {
        if (_setStarted) _setStarted(true);
        SetTaskStatus(BehaviourTree::TaskResult::Completed);
    }
}
