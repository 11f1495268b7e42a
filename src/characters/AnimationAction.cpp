/*
 * Plays one animator state as a step. Run starts the fade, then the owner's ticks of CustomUpdate
 * poll the animator until the state has played long enough, and Complete tells the subscribers.
 */
#include "characters/AnimationAction.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

AnimationAction::AnimationAction(AnimationControllerHandler* handler, std::string name, float duration,
                                 float transition)
    : _animationHandler(handler),
      _animationName(std::move(name)),
      _animationDuration(duration),
      _transitionDuration(transition) {}

void AnimationAction::Run() {
    AnimationActionBase::Run();
    engine::Animator* animator = _animationHandler ? _animationHandler->Animator() : nullptr;
    int state = engine::Animator::StringToHash(_animationName);
    // A state the animator lacks would never play: waiting for it would stall its owner for good.
    if (!animator || !animator->HasState(0, state)) {
        engine::Log::Error(
            "AnimationAction: no animator state '" + _animationName + "' to play" +
            (_animationHandler ? " on " + _animationHandler->gameObject()->name() : std::string()));
        Complete();
        return;
    }
    // Here, as with a missing state, onComplete fires inside Run, so subscribers must be added
    // before Run is called.
    if (animator->GetCurrentAnimatorStateInfo(0).nameHash == state) {
        Complete();
        return;
    }
    animator->CrossFadeInFixedTime(state, _transitionDuration);
}

void AnimationAction::CustomUpdate() {
    if (!IsActive()) return;
    engine::Animator* animator = _animationHandler ? _animationHandler->Animator() : nullptr;
    if (!animator) return;
    engine::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
    // The name is tested too, since the old state's time may already be past the mark. A duration
    // of 0.9 means nine tenths of one play.
    if (current.IsName(_animationName) && current.normalizedTime >= _animationDuration) Complete();
}
