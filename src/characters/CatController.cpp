/*
 * Runs one animation state at a time and ticks it from Update. An idle state reports its end
 * through the callback given to RunState; that leads to RunIdleAnimation, which leaves the state
 * and then lets Activate start another kind. The walk gets an empty callback, so it plays until
 * StopMoveAnimation asks for the next idle state. The callbacks hold a Ref to the cat and check
 * it, since the cat may be gone when they run.
 */
#include "characters/CatController.h"

#include <algorithm>

#include "foundation/extensions/ArrayExtensions.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(CatController);

const std::vector<CatAnimationStateKind> CatController::_idleStates = {
    &MakeCatAnimationState<LyingAnimationState>,
    &MakeCatAnimationState<SittingAnimationState>,
    &MakeCatAnimationState<SleepAnimationState>,
};

void CatController::Describe(engine::json::Members<CatController>& m) {
    m.Field("_animationHandler", &CatController::_animationHandler)
        .Field("_defaultVelocity", &CatController::_defaultVelocity);
}

void CatController::Awake() {
    RunIdleAnimation();
}

void CatController::Update() {
    // Held for the tick: the state may end and be replaced inside it.
    if (_idleDue) {
        // Cleared before the call, because RunIdleAnimation sets it again when the next state also
        // ends as it starts.
        _idleDue = false;
        RunIdleAnimation();
    }
    std::shared_ptr<CatAnimationState> state = _activeAnimationAnimationState;
    if (state) state->CustomUpdate();
}

void CatController::Activate(CatAnimationStateKind kind) {
    _activeKind = kind;
    _activeAnimationAnimationState = kind(_animationHandler.get());
    engine::Ref<CatController> self = this;
    std::shared_ptr<CatAnimationState> state = _activeAnimationAnimationState;
    _starting = true;
    state->RunState([self] {
        if (!self) return;
        if (self->_starting) {
            self->_idleDue = true;
            return;
        }
        self->RunIdleAnimation();
    });
    _starting = false;
}

void CatController::RunIdleAnimation() {
    using Tolvar::Extensions::ArrayExtensions;
    std::shared_ptr<CatAnimationState> active = _activeAnimationAnimationState;
    if (!active) {
        Activate(ArrayExtensions::RandomOrDefault(_idleStates));
        return;
    }
    CatAnimationStateKind left = _activeKind;
    engine::Ref<CatController> self = this;
    active->LeaveState([self, left] {
        if (!self) return;
        std::vector<CatAnimationStateKind> kinds = _idleStates;
        // After lying, the draw is between sitting and sleeping. After a walk the kind is null,
        // nothing is erased and all three can come.
        std::erase(kinds, left);
        self->Activate(ArrayExtensions::RandomOrDefault(kinds));
    });
}

void CatController::RunMoveAnimation() {
    _activeKind = nullptr;
    _activeAnimationAnimationState = MakeCatAnimationState<MoveAnimationState>(_animationHandler.get());
    _activeAnimationAnimationState->RunState({});
}

void CatController::PlayMoveAnimation(engine::Vector3) {
    // Further calls during a walk must not start the walk state over.
    if (_moving) return;
    RunMoveAnimation();
    _moving = true;
}

void CatController::StopMoveAnimation() {
    if (!_moving) return;
    RunIdleAnimation();
    _moving = false;
}
