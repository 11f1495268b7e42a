#pragma once
// Every walking person of the game: the hero, the level's people and the girl at home. A holder of
// one carryable object with a type, a motor that keeps the body on the floor, a walking direction and
// speed, a bubble anchor, and an animation model: the animator's walk blend is fed from the direction,
// everything else is one trigger at a time from three vocabularies (whole body, arms while carrying,
// short reactions), with the neutral triggers that a change of layer needs.
#include <vector>

#include "characters/INavigationAgent.h"
#include "characters/ISpeaker.h"
#include "foundation/CharacterType.h"
#include "level/BaseCharacterFullBodyAnimationType.h"
#include "level/BaseCharacterReactionAnimationType.h"
#include "level/BaseCharacterTopAnimationType.h"
#include "level/PortableObjectReciever.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace engine {
class Animator;
class ContentCheckReport;
}  // namespace engine

class CharacterMotor;
class SitPlace;

class BaseCharacter : public PortableObjectReciever,
                      public ISpeaker,
                      public Home::Navigation::INavigationAgent {
public:
    using FullBodyAnimationType = BaseCharacterFullBodyAnimationType;
    using TopAnimationType = BaseCharacterTopAnimationType;
    using ReactionAnimationType = BaseCharacterReactionAnimationType;
    // The trigger identifiers of every character, shared (BaseCharacterAnimation.h).
    class Animation;

    // Whose template this is at home.
    ::CharacterType _characterType = ::CharacterType::Hero;
    engine::Ref<CharacterMotor> _characterController;
    // The skeletal animator of the visual child.
    engine::Ref<engine::Animator> animator;
    // World units per second.
    float _velocity = 5;
    // World space, unit length or zero.
    engine::Vector3 _direction;
    engine::Ref<engine::Transform> _speechBubbleAnchor;
    // A seat picks one of these when the character sits down.
    std::vector<FullBodyAnimationType> _sittingAnimations = {
        FullBodyAnimationType::Action_Sit_Idle,      FullBodyAnimationType::Action_Sit_Reflect,
        FullBodyAnimationType::Action_Sit_Relax,     FullBodyAnimationType::Action_Sit_Swing_Legs,
        FullBodyAnimationType::Sitting_Idle_1,       FullBodyAnimationType::Sitting_Idle_Passive,
        FullBodyAnimationType::Sitting_Idle_Talking, FullBodyAnimationType::Sitting_Typing,
    };
    std::vector<FullBodyAnimationType> _happyLoops = {FullBodyAnimationType::Action_Girl_Dance_01,
                                                      FullBodyAnimationType::Action_Girl_Dance_02};

    // Every character stands up with one of these.
    static const std::vector<FullBodyAnimationType> _standUpAnimations;

    ::CharacterType CharacterType() const { return _characterType; }
    float DefaultVelocity() const override { return _velocity; }
    void SetDefaultVelocity(float velocity) { _velocity = velocity; }
    // The walking speed: the own speed, capped by the held object's limit.
    float Velocity() const;
    // Seats and reactions move the visual through it; null without an animator.
    engine::Transform* AnimatorTransform() const;
    CharacterMotor* CharacterController() const { return _characterController.get(); }
    TopAnimationType CurrentTopAnimation() const { return _currentTopAnimation; }
    FullBodyAnimationType CurrentFullBodyAnimation() const { return _currentFullBodyAnimation; }
    ReactionAnimationType CurrentReactionAnimation() const { return _currentReactionAnimation; }
    bool CanSeat() const { return _canSeat; }
    void SetCanSeat(bool canSeat) { _canSeat = canSeat; }
    // The seat the character sits on, null while standing; the seat writes it.
    ::SitPlace* SitPlace() const { return _sitPlace.get(); }
    void SetSitPlace(engine::Ref<::SitPlace> sitPlace) { _sitPlace = std::move(sitPlace); }

    engine::GameObject* gameObject() const override { return Component::gameObject(); }
    using PortableObjectReciever::GetComponent;

    engine::Vector3 GetBubblePosition() const override;

    // The unit vector of (x, 0, y), zero for a zero input.
    virtual void SetDirection(engine::Vector2 direction);
    void Move(engine::Vector3 offset);
    void MoveRotation(engine::Quaternion rotation);

    // A walker drives the walk blend for this world direction instead of the character's direction.
    void PlayMoveAnimation(engine::Vector3 direction) override;
    // Ends the walker's drive and sends the body and the reactions back to neutral, leaving the
    // remembered trigger and layer values alone.
    void StopMoveAnimation() override;

    // Each remembers its value and fires its trigger (the layer's neutral one for a value outside the
    // vocabulary).
    void SetTopAnimation(TopAnimationType animation);
    void SetFullBodyAnimation(FullBodyAnimationType animation);
    void SetReactionAnimation(ReactionAnimationType animation);
    void SetSeatAnimation();
    void SetStandUpAnimation();
    void SetHappyLoop();
    bool IsHappyLoopActive() const;

    // Subclasses that override these call them first.
    void Awake() override;
    void Update() override;

    static void Describe(engine::json::Members<BaseCharacter>& m);
    // A character cannot move without its motor nor play without its animator and controller.
    static void CheckPlacement(const BaseCharacter& character, engine::ContentCheckReport& report);

protected:
    // Animator identifiers of the walk blend's floats.
    int SpeedD = 0;
    int SpeedX = 0;
    int SpeedY = 0;

private:
    void SetAnimation(int trigger);
    void BlendMoveAnimation(engine::Vector3 direction);

    bool _manualMoveAnimation = false;
    int _currentAnimation = 0;
    TopAnimationType _currentTopAnimation = TopAnimationType::Normal;
    FullBodyAnimationType _currentFullBodyAnimation = FullBodyAnimationType::Normal;
    ReactionAnimationType _currentReactionAnimation = ReactionAnimationType::Normal;
    bool _canSeat = true;
    engine::Ref<::SitPlace> _sitPlace;
};
