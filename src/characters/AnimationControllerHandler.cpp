/*
 * Finds the animator on the component's own object when the scene has set none, and keeps it; a
 * lookup that finds nothing is tried again at the next call.
 */
#include "characters/AnimationControllerHandler.h"

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(AnimationControllerHandler);

void AnimationControllerHandler::Describe(engine::json::Members<AnimationControllerHandler>& m) {
    m.Field("_animator", &AnimationControllerHandler::_animator);
}

engine::Animator* AnimationControllerHandler::Animator() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    return _animator.get();
}
