#include "characters/AnimationActionBase.h"

void AnimationActionBase::Run() {
    _isActive = true;
    onRun(this);
}

void AnimationActionBase::Complete() {
    _isActive = false;
    // Whoever is told may drop the last reference to this action: keep it until the call is over.
    auto self = weak_from_this().lock();
    onComplete(this);
    Drop();
}

void AnimationActionBase::Drop() {
    if (dropped) return;
    dropped = true;
    onRun.Clear();
    onComplete.Clear();
}
