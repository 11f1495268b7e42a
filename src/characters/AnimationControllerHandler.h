#pragma once
// The animated object's companion: gives animation actions their animator and raises the entries and
// exits of the animator's states that carry an ObjectStateBehaviour.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"

class AnimationControllerHandler : public engine::Behaviour {
public:
    engine::Event<std::string> onAnimationEnd;
    engine::Event<const engine::AnimatorStateInfo&, int> onStateEnter;
    engine::Event<const engine::AnimatorStateInfo&, int> onStateExit;

    // The animator on the same object, looked up on first use.
    engine::Animator* Animator();

    void OnAnimationClipEnd(const std::string& animationName) { onAnimationEnd(animationName); }
    void OnStateEnter(const engine::AnimatorStateInfo& state, int layerIndex) {
        onStateEnter(state, layerIndex);
    }
    void OnStateExit(const engine::AnimatorStateInfo& state, int layerIndex) {
        onStateExit(state, layerIndex);
    }

    static void Describe(engine::json::Members<AnimationControllerHandler>& m);

private:
    engine::Ref<engine::Animator> _animator;
};
