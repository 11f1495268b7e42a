/*
 * Forwards an animator's state entries and exits to the AnimationControllerHandler found through
 * that animator. Both callbacks go through Handler, which keeps what it has found; while there is
 * no handler the events are dropped.
 */
#include "characters/ObjectStateBehaviour.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

HOUSEDAYS_STATE_BEHAVIOUR(ObjectStateBehaviour);

AnimationControllerHandler* ObjectStateBehaviour::Handler(engine::Animator& animator) {
    // Looked up again as long as the reference is null, so a handler added later is still found.
    // _reportedMissing limits only the log, to one error for each behaviour instance.
    if (!_animatorStateControllerHandler)
        _animatorStateControllerHandler = animator.GetComponent<AnimationControllerHandler>();
    if (!_animatorStateControllerHandler && !_reportedMissing) {
        _reportedMissing = true;
        engine::Log::Error("ObjectStateBehaviour: " + animator.gameObject()->name() +
                           " has no AnimationControllerHandler beside its animator");
    }
    return _animatorStateControllerHandler.get();
}

void ObjectStateBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                        int layerIndex) {
    if (auto* handler = Handler(animator)) handler->OnStateEnter(state, layerIndex);
}

void ObjectStateBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                       int layerIndex) {
    if (auto* handler = Handler(animator)) handler->OnStateExit(state, layerIndex);
}
