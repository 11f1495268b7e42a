/*
 * Chains actions through their completion events: each one's onComplete raises the index and runs
 * the next, until the list is used up and the sequence completes itself. Ticks go to the current
 * action alone.
 */
#include "characters/AnimationSequenceAction.h"

AnimationSequenceAction::AnimationSequenceAction(std::vector<AnimationActionPtr> actions)
    : _actions(std::move(actions)) {}

void AnimationSequenceAction::Run() {
    AnimationActionBase::Run();
    RunCurrent();
}

void AnimationSequenceAction::RunCurrent() {
    if (static_cast<std::size_t>(_activeActionIndex) >= _actions.size()) {
        Complete();
        return;
    }
    AnimationActionPtr action = _actions[static_cast<std::size_t>(_activeActionIndex)];
    // Held weakly: a sequence let go of by its owner must not be called back by its actions.
    std::weak_ptr<AnimationActionBase> self = weak_from_this();
    // Added before Run, because an action may complete inside it. The sequence must itself be held
    // by a shared pointer, or the lock fails and it never moves on.
    action->onComplete.Add([self](AnimationActionBase*) {
        if (auto sequence = std::static_pointer_cast<AnimationSequenceAction>(self.lock()))
            sequence->OnActionComplete();
    });
    action->Run();
}

void AnimationSequenceAction::OnActionComplete() {
    ++_activeActionIndex;
    RunCurrent();
}

void AnimationSequenceAction::CustomUpdate() {
    if (!IsActive() || static_cast<std::size_t>(_activeActionIndex) >= _actions.size()) return;
    _actions[static_cast<std::size_t>(_activeActionIndex)]->CustomUpdate();
}

void AnimationSequenceAction::Drop() {
    if (dropped) return;
    AnimationActionBase::Drop();
    // This also clears the callback that moves the sequence on.
    for (auto& action : _actions) action->Drop();
}
