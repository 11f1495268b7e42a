#pragma once
// Sits on animator states and passes their entries and exits to the object's
// AnimationControllerHandler, which it looks up once.
#include "characters/AnimationControllerHandler.h"
#include "platform/Ref.h"
#include "platform/animation/StateMachineBehaviour.h"

class ObjectStateBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layerIndex) override;

private:
    AnimationControllerHandler* Handler(engine::Animator& animator);

    engine::Ref<AnimationControllerHandler> _animatorStateControllerHandler;
    bool _reportedMissing = false;
};
