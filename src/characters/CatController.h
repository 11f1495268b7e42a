#pragma once
// The home cat. It is no character of the base: it plays its own animator through animation states,
// an endless chain of idle states (lying, sitting, sleeping) that never repeats a kind twice in a row,
// and a walk state while the navigation or a scenario moves it. The navigation walks it as any agent.
#include <memory>
#include <vector>

#include "characters/AnimationControllerHandler.h"
#include "characters/CatAnimationState.h"
#include "characters/INavigationAgent.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class CatController : public engine::Behaviour, public Home::Navigation::INavigationAgent {
public:
    CatController() = default;
    // A copy (made from a template) has the editor fields and plays nothing yet.
    CatController(const CatController& other)
        : engine::Behaviour(other),
          _animationHandler(other._animationHandler),
          _defaultVelocity(other._defaultVelocity) {}

    // Set in the cat's prefab.
    engine::Ref<AnimationControllerHandler> _animationHandler;
    float _defaultVelocity = 4;

    // The idle kinds, in the order the cat draws from them.
    static const std::vector<CatAnimationStateKind> _idleStates;

    float DefaultVelocity() const override { return _defaultVelocity; }
    engine::GameObject* gameObject() const override { return Component::gameObject(); }
    using engine::Behaviour::GetComponent;
    // The navigation's first step of a walk starts the walk state, its end the next idle state.
    void PlayMoveAnimation(engine::Vector3 direction) override;
    void StopMoveAnimation() override;

    // Leaves the state that plays and starts an idle state of another kind than the one left.
    void RunIdleAnimation();
    // The walk state replaces whatever plays, without leaving it.
    void RunMoveAnimation();

    // The state now playing; null before the first.
    CatAnimationState* ActiveAnimationState() const { return _activeAnimationAnimationState.get(); }
    bool Moving() const { return _moving; }

    void Awake() override;
    void Update() override;

    static void Describe(engine::json::Members<CatController>& m);
    static std::vector<std::string> RequiredReferences() { return {"_animationHandler"}; }

private:
    void Activate(CatAnimationStateKind kind);

    std::shared_ptr<CatAnimationState> _activeAnimationAnimationState;
    // The kind of the state now playing; null for the walk.
    CatAnimationStateKind _activeKind = nullptr;
    bool _moving = false;
    // A state that ends as it starts (its animator lacks the states) goes on at the next frame, not
    // in an endless chain of calls.
    bool _starting = false;
    bool _idleDue = false;
};
