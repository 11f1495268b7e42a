/*
 * Switches her between timed idle poses and walk booleans, and turns her towards the direction she
 * is given. The idle timer is a sequence tagged with her, and the methods that change her pose
 * kill it first, so one timer at most is pending. A walk begins in PlayMoveAnimation and ends in
 * StopMoveAnimation, which starts the timer again.
 */
#include "characters/GirlCharacter.h"

#include <cmath>

#include "characters/AIModule.h"
#include "characters/Joystick.h"
#include "foundation/Helpers.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/tween/Tween.h"

HOUSEDAYS_COMPONENT(GirlCharacter);

using engine::Vector3;

const std::vector<GirlCharacter::FullBodyAnimationType> GirlCharacter::_idleAnimations = {
    FullBodyAnimationType::Girl_Happy,
    FullBodyAnimationType::Girl_Standing_01,
    FullBodyAnimationType::Girl_Standing_02,
};

void GirlCharacter::Describe(engine::json::Members<GirlCharacter>& m) {
    m.Inherit<BaseCharacter>().Field("_rotationVelocity", &GirlCharacter::_rotationVelocity);
}

void GirlCharacter::Awake() {
    BaseCharacter::Awake();
    _walkAnimations.push_back(engine::Animator::StringToHash("Girl_Walk_01"));
    _walkAnimations.push_back(engine::Animator::StringToHash("Girl_Walk_02"));
    SetIdleAnimation();
    _aiModule = GetComponent<AIModule>();
}

void GirlCharacter::OnEnable() {
    Joystick* stick = Joystick::Instance();
    if (!stick) return;
    // The event may outlive her, so the handler holds a Ref and checks it before each call.
    engine::Ref<GirlCharacter> self = this;
    _stickDirection = stick->DirectionUpdated.Subscribe([self](engine::Vector2 direction) {
        if (self) self->OnStickDirection(direction);
    });
}

void GirlCharacter::OnDisable() {
    _stickDirection.Reset();
}

void GirlCharacter::OnDestroy() {
    engine::Tweens::Kill(this);
    _stickDirection.Reset();
    BaseCharacter::OnDestroy();
}

// The player moving the hero means the story is over for her too.
void GirlCharacter::OnStickDirection(engine::Vector2 direction) {
    // The stick also reports zero, on release and when motion is locked; that is no sign of the
    // player moving the hero.
    if (direction == engine::Vector2::zero() || !_aiModule) return;
    _aiModule->SafeRestartBehaviour(true);
}

void GirlCharacter::SetIdleAnimation() {
    engine::Tweens::Kill(this);
    // A dance keeps its pose, but the timer below is armed all the same, so idle poses return at
    // the first turn after it ends.
    if (!IsHappyLoopActive()) SetFullBodyAnimation(Helpers::GetRandom(_idleAnimations));
    engine::Ref<GirlCharacter> self = this;
    engine::Tweens::NewSequence()
        .AppendInterval(IntervalBetweenIdleAnimations)
        .AppendCallback([self] {
            if (self) self->SetIdleAnimation();
        })
        .SetId(this);
}

void GirlCharacter::SetMoveAnimation(bool active) {
    engine::Tweens::Kill(this);
    engine::Animator* body = animator.get();
    // The previous boolean goes off before a new one is picked, so two walks are never on
    // together.
    if (_activeWalkAnimation && body) body->SetBool(*_activeWalkAnimation, false);
    _activeWalkAnimation.reset();
    if (!active) return;
    _activeWalkAnimation = Helpers::GetRandom(_walkAnimations);
    if (body) body->SetBool(*_activeWalkAnimation, true);
}

void GirlCharacter::PlayMoveAnimation(Vector3 direction) {
    BaseCharacter::PlayMoveAnimation(direction);
    // The walker calls this every frame; without this check each frame would pick another walk.
    if (_activeWalkAnimation) return;
    SetFullBodyAnimation(FullBodyAnimationType::Normal);
    SetMoveAnimation(true);
}

void GirlCharacter::StopMoveAnimation() {
    BaseCharacter::StopMoveAnimation();
    // Must precede SetIdleAnimation: it kills the tweens tagged with her, which would include a
    // freshly armed idle timer.
    SetMoveAnimation(false);
    SetIdleAnimation();
}

void GirlCharacter::SetPositiveReactionAnimation() {
    engine::Tweens::Kill(this);
    SetHappyLoop();
}

void GirlCharacter::SetDirection(engine::Vector2 direction) {
    BaseCharacter::SetDirection(direction);
    // The arguments are x then z, so 0 faces +z and a direction of (1, 0, 0) gives a quarter turn,
    // 90 degrees. A zero direction keeps the last heading.
    if (_direction != Vector3::zero()) _faceAngle = std::atan2(_direction.x, _direction.z);
}

void GirlCharacter::FixedUpdate() {
    float deltaTime = engine::Time::fixedDeltaTime();
    Vector3 offset = _direction * Velocity() * deltaTime;
    Move(offset);
    if (offset != Vector3::zero()) SetFullBodyAnimation(FullBodyAnimationType::Normal);
    // Standing still, she keeps her rotation even if the turn was not finished.
    if (_direction == Vector3::zero()) return;
    engine::Quaternion heading =
        engine::Quaternion::AngleAxis(_faceAngle * engine::Mathf::Rad2Deg, Vector3::up());
    // Turns a share of the remaining angle: 0.02 s at a velocity of 5 closes a tenth of it per
    // step.
    MoveRotation(engine::Quaternion::Slerp(transform()->rotation(), heading, deltaTime * _rotationVelocity));
}
