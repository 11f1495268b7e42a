/*
 * Moves a character and picks what its animator plays. Offsets and rotations go to the
 * CharacterMotor, while Update feeds the direction to the animator's speed values unless
 * PlayMoveAnimation has taken that over. Pose requests are converted from an animation type to a
 * trigger and meet in SetAnimation, which remembers the last one so that it can be cleared. Awake
 * has to run before any of this animation, as it fills the hashes and calls Animation::Initialize.
 */
#include "characters/BaseCharacter.h"

#include <algorithm>

#include "characters/BaseCharacterAnimation.h"
#include "characters/CharacterMotor.h"
#include "foundation/Helpers.h"
#include "level/PortableObject.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(BaseCharacter);

// The poses SetStandUpAnimation draws from; unlike the sitting and happy ones, they are fixed here
// and not read from content.
const std::vector<BaseCharacter::FullBodyAnimationType> BaseCharacter::_standUpAnimations = {
    FullBodyAnimationType::Standing_Holding_OneHand,
    FullBodyAnimationType::Standing_Idle_Clipboard_1,
    FullBodyAnimationType::Standing_Idle_Main,
    FullBodyAnimationType::Standing_Idle_Mobile_Clipboard,
    FullBodyAnimationType::Standing_Idle_Mobile_Clipboard_Main,
    FullBodyAnimationType::Standing_Idle_Passive,
    FullBodyAnimationType::Standing_Idle_Stretching,
    FullBodyAnimationType::Standing_Idle_Talking,
};

void BaseCharacter::Describe(engine::json::Members<BaseCharacter>& m) {
    m.Inherit<PortableObjectReciever>()
        .Field("_characterType", &BaseCharacter::_characterType)
        .Field("_characterController", &BaseCharacter::_characterController)
        .Field("animator", &BaseCharacter::animator)
        .Field("_velocity", &BaseCharacter::_velocity)
        .Field("_direction", &BaseCharacter::_direction)
        .Field("_speechBubbleAnchor", &BaseCharacter::_speechBubbleAnchor)
        .Field("_sittingAnimations", &BaseCharacter::_sittingAnimations)
        .Field("_happyLoops", &BaseCharacter::_happyLoops);
}

// Reports and goes on, so one pass can show both a missing motor and an animator problem.
void BaseCharacter::CheckPlacement(const BaseCharacter& character, engine::ContentCheckReport& report) {
    if (!character._characterController)
        report.Error("_characterController", "a character needs its CharacterMotor to move");
    const engine::Animator* animator = character.animator.get();
    if (!animator) {
        report.Error("animator", "a character needs its Animator to play");
    } else if (!animator->runtimeAnimatorController() &&
               !engine::ContentLibrary::AnimatorFile(animator->_controller)) {
        // Templates are checked before they wake, so the controller is known by its name.
        report.Error("animator",
                     "the character's Animator plays no controller ('" + animator->_controller + "')");
    }
}

float BaseCharacter::Velocity() const {
    PortableObject* held = TakenObject();
    // The lower limit wins: with a `_velocity` of 5, an object limited to 3 gives 3, and one
    // limited to 8 leaves 5.
    return held ? std::min(held->LimitedVelocity(), _velocity) : _velocity;
}

engine::Transform* BaseCharacter::AnimatorTransform() const {
    return animator ? animator->transform() : nullptr;
}

engine::Vector3 BaseCharacter::GetBubblePosition() const {
    // Without its anchor a character still answers, from where it stands.
    return _speechBubbleAnchor ? _speechBubbleAnchor->position() : transform()->position();
}

void BaseCharacter::Awake() {
    PortableObjectReciever::Awake();
    SpeedD = engine::Animator::StringToHash("SpeedD");
    SpeedX = engine::Animator::StringToHash("SpeedX");
    SpeedY = engine::Animator::StringToHash("SpeedY");
    Animation::Initialize();
}

void BaseCharacter::Update() {
    if (!_manualMoveAnimation) BlendMoveAnimation(_direction);
}

void BaseCharacter::SetDirection(engine::Vector2 direction) {
    // The input's y becomes the world's z, and only the heading is kept: (3, 4) gives (0.6, 0,
    // 0.8).
    _direction = engine::Vector3(direction.x, 0, direction.y).normalized();
}

// Without a motor the offset is dropped silently and the character stays where it is.
void BaseCharacter::Move(engine::Vector3 offset) {
    if (_characterController) _characterController->Move(offset);
}

void BaseCharacter::MoveRotation(engine::Quaternion rotation) {
    if (_characterController) _characterController->MoveRotation(rotation);
}

// Takes the blend away from Update until StopMoveAnimation. Each call eases "SpeedD" by one step
// only, so the caller has to repeat it every frame.
void BaseCharacter::PlayMoveAnimation(engine::Vector3 direction) {
    _manualMoveAnimation = true;
    BlendMoveAnimation(direction);
}

void BaseCharacter::StopMoveAnimation() {
    // Cleared before the animator test, so that Update takes the blend back in either case.
    _manualMoveAnimation = false;
    if (!animator) return;
    animator->SetTrigger(Animation::Action_Normal());
    animator->SetTrigger(Animation::Reaction_Normal());
}

// "SpeedD" eases towards walking forwards or backwards at 10 per second (-1 to 1 in 0.2 s) and holds
// while the character walks sideways.
void BaseCharacter::BlendMoveAnimation(engine::Vector3 direction) {
    if (!animator) return;
    // Turned into the character's own axes: z tells forwards from backwards and x is sideways,
    // whatever way it faces in the world.
    engine::Vector3 local = transform()->InverseTransformDirection(direction).normalized();
    animator->SetFloat(SpeedX, local.x);
    animator->SetFloat(SpeedY, local.z);
    float speed = animator->GetFloat(SpeedD);
    // At 60 frames per second a step is about 0.167, so -1 to 1 takes 12 frames. The clamps below
    // stop an overshoot: 0.9 would otherwise become 1.067.
    float step = 10 * engine::Time::deltaTime();
    if (speed < 1 && local.z >= 0.2f) {
        animator->SetFloat(SpeedD, std::min(speed + step, 1.0f));
    } else if (speed > -1 && local.z <= -0.2f) {
        animator->SetFloat(SpeedD, std::max(speed - step, -1.0f));
    }
}

void BaseCharacter::SetTopAnimation(TopAnimationType animation) {
    _currentTopAnimation = animation;
    SetAnimation(
        Animation::Convert(animation, Animation::TopAnimationTypes(), Animation::Action_Top_Normal()));
}

void BaseCharacter::SetFullBodyAnimation(FullBodyAnimationType animation) {
    _currentFullBodyAnimation = animation;
    SetAnimation(
        Animation::Convert(animation, Animation::FullBodyAnimationTypes(), Animation::Action_Normal()));
}

void BaseCharacter::SetReactionAnimation(ReactionAnimationType animation) {
    _currentReactionAnimation = animation;
    SetAnimation(
        Animation::Convert(animation, Animation::ReactionAnimationTypes(), Animation::Reaction_Normal()));
}

// One trigger at a time: the previous one and the neutrals are reset, and a change between the arms'
// layer and the others sends the layers left behind back to neutral.
void BaseCharacter::SetAnimation(int trigger) {
    bool top = Animation::IsTopAnimation(trigger);
    bool wasTop = Animation::IsTopAnimation(_currentAnimation);
    int previous = _currentAnimation;
    // Remembered even without an animator, so the next change still compares against the latest
    // request.
    _currentAnimation = trigger;
    if (!animator) return;
    // Zero stands for no earlier trigger. One still unused could otherwise pull the animator to an
    // older pose later.
    if (previous != 0) animator->ResetTrigger(previous);
    animator->ResetTrigger(Animation::Action_Normal());
    animator->ResetTrigger(Animation::Reaction_Normal());
    animator->ResetTrigger(Animation::Action_Top_Normal());
    // Going from a full-body pose to an arms pose sets the two other neutrals, and going back sets
    // the arms' one. A change within the same group sets none.
    if (top && !wasTop) {
        animator->SetTrigger(Animation::Action_Normal());
        animator->SetTrigger(Animation::Reaction_Normal());
    } else if (!top && wasTop) {
        animator->SetTrigger(Animation::Action_Top_Normal());
    }
    // Set last, because the new trigger may equal the previous one or be a neutral, and the resets
    // above would then wipe it out.
    animator->SetTrigger(trigger);
}

void BaseCharacter::SetSeatAnimation() {
    SetFullBodyAnimation(Helpers::GetRandom(_sittingAnimations));
}

void BaseCharacter::SetStandUpAnimation() {
    SetFullBodyAnimation(Helpers::GetRandom(_standUpAnimations));
}

void BaseCharacter::SetHappyLoop() {
    SetFullBodyAnimation(Helpers::GetRandom(_happyLoops));
}

// Judged by the last full-body animation asked for, not by what the animator shows: an arms or
// reaction animation set since then does not change the answer.
bool BaseCharacter::IsHappyLoopActive() const {
    return std::find(_happyLoops.begin(), _happyLoops.end(), _currentFullBodyAnimation) != _happyLoops.end();
}
