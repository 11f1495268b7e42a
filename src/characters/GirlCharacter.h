#pragma once
// The girl who lives at home. Her wander AI walks her along the navigation mesh, the home scenarios
// steer and walk her, and the hero's stick wakes her AI when a story has stopped it. Between walks she
// changes her idle pose every 10 s; cheered, she dances until something else sets her pose.
#include <optional>
#include <vector>

#include "characters/BaseCharacter.h"
#include "characters/IPositiveReacting.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class AIModule;

class GirlCharacter : public BaseCharacter, public IPositiveReacting {
public:
    static constexpr float IntervalBetweenIdleAnimations = 10;

    GirlCharacter() = default;
    // A copy (made from a template) has the editor fields and listens to nothing until it wakes.
    GirlCharacter(const GirlCharacter& other)
        : BaseCharacter(other), IPositiveReacting(other), _rotationVelocity(other._rotationVelocity) {}

    // Share of the way to the heading turned per second of physics.
    float _rotationVelocity = 5;

    // Her idle poses, one picked at random every 10 s.
    static const std::vector<FullBodyAnimationType> _idleAnimations;

    // Picks an idle pose (leaving a dance alone) and starts the 10 s cycle again.
    void SetIdleAnimation();
    // Switches one of her walk booleans on (picked at random per walk) or the one on off; either way
    // the idle cycle stops.
    void SetMoveAnimation(bool active);
    void SetPositiveReactionAnimation() override;

    void PlayMoveAnimation(engine::Vector3 direction) override;
    // Back to standing, and the idle cycle again.
    void StopMoveAnimation() override;
    // The base rule, then the heading follows a non-zero direction.
    void SetDirection(engine::Vector2 direction) override;

    // The animator hash of the walk boolean now on, none while she stands.
    std::optional<int> ActiveWalkAnimation() const { return _activeWalkAnimation; }
    // Radians about the up axis, measured from +z towards +x.
    float FaceAngle() const { return _faceAngle; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<GirlCharacter>& m);

private:
    void OnStickDirection(engine::Vector2 direction);

    std::vector<int> _walkAnimations;
    std::optional<int> _activeWalkAnimation;
    float _faceAngle = 0;
    engine::Ref<AIModule> _aiModule;
    engine::Subscription _stickDirection;
};
