#pragma once
// Runs actions one after another and completes after the last; an action that completes as it
// starts moves the sequence on at once. An empty sequence completes as it starts.
#include <vector>

#include "characters/AnimationActionBase.h"

class AnimationSequenceAction : public AnimationActionBase {
public:
    explicit AnimationSequenceAction(std::vector<AnimationActionPtr> actions = {});

    void AddAction(AnimationActionPtr action) { _actions.push_back(std::move(action)); }

    void Run() override;
    void CustomUpdate() override;
    void Drop() override;

private:
    void RunCurrent();
    void OnActionComplete();

    std::vector<AnimationActionPtr> _actions;
    int _activeActionIndex = 0;
};
