#pragma once
// One animation state of the home cat, played through animation actions that its owner ticks every
// frame. An idle state (lying, sitting, sleeping) plays its start, two idle loops picked at random and
// its end, then calls back; the walk state plays "Walk" and stays there. States are made fresh each
// time from their kind and held as shared pointers, so a state that calls back may be replaced by
// the callback without being freed under it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/AnimationActionBase.h"
#include "characters/AnimationControllerHandler.h"
#include "platform/Ref.h"

class CatAnimationState : public std::enable_shared_from_this<CatAnimationState> {
public:
    enum class State { In = 0, Idle = 1, Out = 2 };

    // Loops an idle state plays between its start and its end.
    static constexpr int IdleAnimationsCount = 2;

    explicit CatAnimationState(AnimationControllerHandler* handler) : animationHandler(handler) {}
    virtual ~CatAnimationState() = default;

    virtual std::string InAnimation() const = 0;
    virtual std::vector<std::string> IdleAnimations() const = 0;
    virtual std::string OutAnimation() const = 0;
    // Plays the state; `callback` (may be empty) runs once it has played to its end.
    virtual void RunState(std::function<void()> callback);
    // Stops following the state's actions (the animator keeps what it plays) and calls back at once.
    virtual void LeaveState(std::function<void()> callback);
    // Ticks the running action.
    void CustomUpdate();

    State ActiveState() const { return _activeState; }

protected:
    // Runs `action` as the state's active one.
    void Play(AnimationActionPtr action);
    // The state's callback, kept alive for the call: it may replace this state.
    void CallBack();

    engine::Ref<AnimationControllerHandler> animationHandler;
    State _activeState = State::In;
    AnimationActionPtr _activeAction;
    std::function<void()> _stateCallback;
};

// What a kind of state is: the maker of a fresh state of that kind.
using CatAnimationStateKind = std::shared_ptr<CatAnimationState> (*)(AnimationControllerHandler*);

template <class TState>
std::shared_ptr<CatAnimationState> MakeCatAnimationState(AnimationControllerHandler* handler) {
    return std::make_shared<TState>(handler);
}

class SittingAnimationState : public CatAnimationState {
public:
    using CatAnimationState::CatAnimationState;
    std::string InAnimation() const override { return "Sit_Start"; }
    std::vector<std::string> IdleAnimations() const override { return {"Sit_Clean_01", "Sit_Clean_02"}; }
    std::string OutAnimation() const override { return "Sit_End"; }
};

class LyingAnimationState : public CatAnimationState {
public:
    using CatAnimationState::CatAnimationState;
    std::string InAnimation() const override { return "Lying_Start"; }
    std::vector<std::string> IdleAnimations() const override { return {"Lying_Idle", "Lying_Clean"}; }
    std::string OutAnimation() const override { return "Lying_End"; }
};

class SleepAnimationState : public CatAnimationState {
public:
    using CatAnimationState::CatAnimationState;
    std::string InAnimation() const override { return "Sleep_Start"; }
    std::vector<std::string> IdleAnimations() const override { return {"Sleep_Idle"}; }
    std::string OutAnimation() const override { return "Sleep_End"; }
};

// Plays "Walk" once through and leaves the animator in it; nobody waits for its end.
class MoveAnimationState : public CatAnimationState {
public:
    using CatAnimationState::CatAnimationState;
    std::string InAnimation() const override { return "Walk"; }
    std::vector<std::string> IdleAnimations() const override { return {}; }
    std::string OutAnimation() const override { return ""; }
    void RunState(std::function<void()> callback) override;
};
