#pragma once
// Fades the animator to a state and completes once that state has played to a normalised time
// (1 = one full play). A state that already plays completes the action at once, so two equal steps
// in a row play once; the fade's source stays the current state, so the test waits for its end.
#include <string>

#include "characters/AnimationActionBase.h"
#include "characters/AnimationControllerHandler.h"
#include "platform/Ref.h"

class AnimationAction : public AnimationActionBase {
public:
    AnimationAction(AnimationControllerHandler* handler, std::string name, float duration, float transition);

    void Run() override;
    void CustomUpdate() override;

private:
    engine::Ref<AnimationControllerHandler> _animationHandler;
    std::string _animationName;
    float _animationDuration;
    float _transitionDuration;
};
