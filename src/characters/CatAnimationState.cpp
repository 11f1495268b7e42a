/*
 * Plays a cat state as a chain of animation actions. RunState builds the chain and starts it
 * through Play, CustomUpdate ticks it, and the action events move _activeState on and finally
 * reach CallBack. LeaveState cuts the chain short.
 */
#include "characters/CatAnimationState.h"

#include "characters/AnimationAction.h"
#include "characters/AnimationSequenceAction.h"
#include "foundation/extensions/ArrayExtensions.h"

namespace {
// Normalised time of a state at which its step is done, and fades in seconds.
constexpr float kIdleStepDuration = 0.9f;
constexpr float kInOutFade = 0.3f;
constexpr float kIdleFade = 0.2f;
constexpr float kWalkDuration = 1;
constexpr float kWalkFade = 0.3f;
}  // namespace

void CatAnimationState::Play(AnimationActionPtr action) {
    // Stored before it runs, so the state already owns the action during Run. The action must not
    // be null.
    _activeAction = std::move(action);
    _activeAction->Run();
}

void CatAnimationState::CallBack() {
    std::shared_ptr<CatAnimationState> keep = shared_from_this();
    // Copied because the callback may give this state a new one, which would destroy the function
    // while it runs.
    std::function<void()> callback = _stateCallback;
    if (callback) callback();
}

void CatAnimationState::RunState(std::function<void()> callback) {
    _activeState = State::In;
    _stateCallback = std::move(callback);
    AnimationControllerHandler* handler = animationHandler.get();
    // The state owns the sequence and the sequence owns these handlers, so a shared pointer in
    // them would form a cycle that is never freed.
    std::weak_ptr<CatAnimationState> self = weak_from_this();

    auto in = std::make_shared<AnimationAction>(handler, InAnimation(), kIdleStepDuration, kInOutFade);
    in->onComplete.Add([self](AnimationActionBase*) {
        if (auto state = self.lock()) state->_activeState = State::Idle;
    });
    auto sequence = std::make_shared<AnimationSequenceAction>();
    sequence->AddAction(in);
    std::vector<std::string> idles = IdleAnimations();
    // Each pick is made from the full list, so a loop can repeat; the sleeping state has one and
    // plays it twice.
    for (int i = 0; i < IdleAnimationsCount; ++i) {
        sequence->AddAction(std::make_shared<AnimationAction>(
            handler, Tolvar::Extensions::ArrayExtensions::RandomOrDefault(idles), kIdleStepDuration,
            kIdleFade));
    }
    auto out = std::make_shared<AnimationAction>(handler, OutAnimation(), kIdleStepDuration, kInOutFade);
    out->onRun.Add([self](AnimationActionBase*) {
        if (auto state = self.lock()) state->_activeState = State::Out;
    });
    sequence->AddAction(out);
    sequence->onComplete.Add([self](AnimationActionBase*) {
        if (auto state = self.lock()) state->CallBack();
    });
    Play(sequence);
}

void CatAnimationState::LeaveState(std::function<void()> callback) {
    // Replaces the callback given to RunState, which then does not run for a state left early.
    _stateCallback = std::move(callback);
    if (_activeAction) {
        _activeAction->Drop();
        _activeAction.reset();
    }
    CallBack();
}

void CatAnimationState::CustomUpdate() {
    // Held for the tick: a completing action may end this state and drop it.
    AnimationActionPtr action = _activeAction;
    if (action) action->CustomUpdate();
}

void MoveAnimationState::RunState(std::function<void()> callback) {
    _activeState = State::In;
    _stateCallback = std::move(callback);
    // No completion handler is added, so the end of the walk does not run the callback.
    Play(std::make_shared<AnimationAction>(animationHandler.get(), InAnimation(), kWalkDuration, kWalkFade));
}
