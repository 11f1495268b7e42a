/*
 * Makes a bystander react to the level: it cheers, flinches, steps aside when bumped and runs from
 * fire or from a hero with an extinguisher. Awake signs it up with the level's managers and
 * OnDestroy signs it off again. Events lead to ShowReaction for the animation and emoji, and
 * movement goes through StartMove into MoveRoutine, a coroutine that steers in a random direction
 * for a fixed time. A flight hands that routine a callback that tests the danger again, so the
 * bystander may run several times in a row. Go is a separate walk to a given point.
 */
#include "characters/NPC.h"

#include <algorithm>
#include <utility>

#include "characters/CharacterMotor.h"
#include "characters/ObjectReaction.h"
#include "characters/PlayerCharacter.h"
#include "characters/SitPlace.h"
#include "foundation/Helpers.h"
#include "level/DestructionManager.h"
#include "level/Fire.h"
#include "level/FireExtinguisher.h"
#include "level/FireTrigger.h"
#include "level/GameState.h"
#include "level/JoystickServices.h"
#include "level/PaintCamera.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routines/Coroutines.h"
#include "platform/tween/Tween.h"

HOUSEDAYS_COMPONENT(NPC);

using FullBody = BaseCharacter::FullBodyAnimationType;
using ReactionAnimation = BaseCharacter::ReactionAnimationType;

// Each list is a pool from which one animation is drawn at random; standing and sitting bystanders
// have separate pools because the poses differ.
const std::vector<FullBody> NPC::_positiveStandingReactionAnimations = {
    FullBody::Action_Win_01, FullBody::Action_Win_02, FullBody::Action_Win_03, FullBody::Action_Win_04};
const std::vector<FullBody> NPC::_positiveSittingReactionAnimations = {
    FullBody::Action_Sit_Win_01, FullBody::Action_Sit_Win_02, FullBody::Action_Sit_Win_03};
const std::vector<ReactionAnimation> NPC::_negativeWaterStandingReactionAnimations = {
    ReactionAnimation::Reaction_React_01, ReactionAnimation::Reaction_React_02,
    ReactionAnimation::Reaction_React_03, ReactionAnimation::Reaction_React_04,
    ReactionAnimation::Reaction_React_05};
const std::vector<ReactionAnimation> NPC::_negativeWaterSittingReactionAnimations = {
    ReactionAnimation::Reaction_Sit_React_01, ReactionAnimation::Reaction_Sit_React_02,
    ReactionAnimation::Reaction_Sit_React_03, ReactionAnimation::Reaction_Sit_React_04};
const std::vector<ReactionAnimation> NPC::_negativeDestructionStandingReactionAnimations = {
    ReactionAnimation::Reaction_Flinch_01, ReactionAnimation::Reaction_Flinch_02,
    ReactionAnimation::Reaction_Flinch_03};
const std::vector<ReactionAnimation> NPC::_negativeDestructionSittingReactionAnimations = {
    ReactionAnimation::Reaction_Sit_Dodge_01, ReactionAnimation::Reaction_Sit_Dodge_02,
    ReactionAnimation::Reaction_Sit_Dodge_03};

void NPC::Describe(engine::json::Members<NPC>& m) {
    m.Inherit<BaseCharacter>()
        .Field("_objectToTake", &NPC::_objectToTake)
        .Field("_dropObjectOnCollision", &NPC::_dropObjectOnCollision)
        .Field("_positiveEmoji", &NPC::_positiveEmoji);
}

void NPC::Awake() {
    BaseCharacter::Awake();
    if (GameState* session = GameState::Instance()) {
        session->AddNPC(this);
    } else {
        engine::Log::Error("The bystander " + gameObject()->name() +
                           " woke without a level session; it will not react to the level.");
    }
    // The floor's paint camera, in a cleaning level, tells of spilled water.
    if (PaintCamera* paint = PaintCamera::Instance()) paint->AddNPC(this);
    // A level with a breakable wall tells of broken pieces.
    if (DestructionManager* walls = DestructionManager::Instance()) walls->AddNPC(this);
    if (FireTrigger* fires = FireTrigger::Instance())
        _fireAdded = fires->FireAdded.Subscribe([this](Fire*) { OnFireAdded(); });
}

// Asks what is really held instead of trusting _objectToTake, so the pose follows the held object,
// or is the standing one when the hands are empty.
void NPC::Start() {
    if (_objectToTake) TakePortableObject(_objectToTake.get());
    if (PortableObject* held = TakenObject()) {
        SetFullBodyAnimation(held->FullBodyAnimationType());
    } else {
        SetStandUpAnimation();
    }
}

// The managers are looked up afresh, since one may be gone before the bystander. The fire
// subscription captures a bare pointer to this object, so it must be dropped here.
void NPC::OnDestroy() {
    if (GameState* session = GameState::Instance()) session->RemoveNPC(this);
    if (PaintCamera* paint = PaintCamera::Instance()) paint->RemoveNPC(this);
    if (DestructionManager* walls = DestructionManager::Instance()) walls->RemoveNPC(this);
    _fireAdded.Reset();
    engine::Tweens::Kill(static_cast<const engine::Object*>(this));
    BaseCharacter::OnDestroy();
}

void NPC::OnCollisionEnter(const engine::Collision& collision) {
    engine::Rigidbody* body = collision.rigidbody();
    // Only a body tagged as the player matters; bumps from scenery or other characters end here.
    if (!body || !body->CompareTag("Player")) return;
    if (_dropObjectOnCollision) {
        DropPortableObject();
        SetStandUpAnimation();
    }
    auto* hero = body->GetComponent<PlayerCharacter>();
    if (hero && dynamic_cast<FireExtinguisher*>(hero->TakenObject())) {
        OnEscapeFromCharacter(hero);
        // Read before the body is made non-kinematic below. The first scare therefore raises true
        // and later ones false, as long as nothing makes the body kinematic again.
        bool firstTime = BodyIsKinematic();
        ImScared.Raise(firstTime);
        // Once scared, the bystander's body is pushed by the hero and steps aside on every bump.
        if (CharacterMotor* motor = CharacterController(); motor && motor->Rigidbody())
            motor->Rigidbody()->SetIsKinematic(false);
        return;
    }
    // A bystander that is still kinematic does not step aside for a hero without an extinguisher.
    if (!BodyIsKinematic()) GoReaction();
}

void NPC::GoReaction() {
    ShowReaction(Reaction::Negative, ReactionType::Collision);
    StartMove(kStepVelocity, FullBody::Normal, {});
}

// A positive reaction ignores the reaction type. For negative ones the type picks the emoji and
// whether an animation is played.
void NPC::ShowReaction(Reaction reaction, ReactionType reactionType) {
    if (reaction == Reaction::Positive) {
        SetPositiveReactionAnimation();
        // A bystander authored with no cheering emoji cheers without one.
        if (!_positiveEmoji.empty()) ShowEmoji(Helpers::GetRandom(_positiveEmoji));
        return;
    }
    switch (reactionType) {
        case ReactionType::Water:
            SetNegativeReactionAnimation(reactionType);
            ShowEmoji(kWaterEmoji);
            break;
        case ReactionType::Destruction:
            SetNegativeReactionAnimation(reactionType);
            ShowEmoji(kFrightEmoji);
            break;
        // Fire and Collision play no reaction animation here: Flee and GoReaction start a move
        // right after, and that sets the body's animation.
        case ReactionType::Fire:
            ShowEmoji(kFrightEmoji);
            break;
        case ReactionType::Collision:
            ShowEmoji(kBumpEmoji);
            break;
        // No pool belongs to this type, so the call below only turns a standing bystander to the
        // hero; the emoji carries the surprise.
        case ReactionType::None:
            SetNegativeReactionAnimation(reactionType);
            ShowEmoji(Helpers::Random().Range(kFirstSurpriseEmoji, kLastSurpriseEmoji + 1));
            break;
    }
}

// Picks the pool by seat and by cause. A seated bystander is not turned, since it has to keep
// facing as its seat has it.
void NPC::SetNegativeReactionAnimation(ReactionType reactionType) {
    const std::vector<ReactionAnimation>* animations = nullptr;
    if (SitPlace()) {
        if (reactionType == ReactionType::Water) animations = &_negativeWaterSittingReactionAnimations;
        if (reactionType == ReactionType::Destruction)
            animations = &_negativeDestructionSittingReactionAnimations;
    } else {
        TurnToHero();
        if (reactionType == ReactionType::Water) animations = &_negativeWaterStandingReactionAnimations;
        if (reactionType == ReactionType::Destruction)
            animations = &_negativeDestructionStandingReactionAnimations;
    }
    // Stays null for types without a pool, and then no reaction animation is set.
    if (animations) SetReactionAnimation(Helpers::GetRandom(*animations));
}

// A level without a stick, or a stick that drives no hero yet, leaves the bystander facing as it was.
void NPC::TurnToHero() {
    JoystickServices* stick = JoystickServices::Instance();
    auto* hero = stick ? dynamic_cast<engine::Component*>(stick->CurrentPlayer()) : nullptr;
    if (hero) transform()->LookAt(hero->transform()->position());
}

void NPC::SetPositiveReactionAnimation() {
    // A seated bystander's own object is switched off while its body sits on the seat.
    bool standing = gameObject()->activeInHierarchy();
    SetFullBodyAnimation(Helpers::GetRandom(standing ? _positiveStandingReactionAnimations
                                                     : _positiveSittingReactionAnimations));
}

// Returns whether the bystander is on the move afterwards. The callback calls this method again
// when a flight ends, so it runs on until the hero is at kFearDistance or beyond, or no longer
// exists.
bool NPC::OnEscapeFromCharacter(PlayerCharacter* hero) {
    if (IsMoving()) return true;
    if (!hero ||
        engine::Vector3::Distance(hero->transform()->position(), Body()->position()) >= kFearDistance)
        return false;
    // Held as references that can be tested, because either character may be destroyed before the
    // flight ends.
    engine::Ref<NPC> self(this);
    engine::Ref<PlayerCharacter> chaser(hero);
    Flee([self, chaser] {
        if (self) self->OnEscapeFromCharacter(chaser.get());
    });
    return IsMoving();
}

void NPC::OnFireAdded() {
    FireTrigger* fires = FireTrigger::Instance();
    if (!fires) return;
    // A copy: a flight that ends at once could start another scan while this one runs.
    std::vector<engine::Ref<Fire>> flames = fires->Flames();
    for (const engine::Ref<Fire>& fire : flames) {
        // Stops at the first flame that finds or sets the bystander moving; one flight at a time
        // is enough, and its end scans the flames again.
        if (fire && OnFireAddedAction(fire.get())) return;
    }
}

// Only an active flame nearer than kFearDistance starts a flight. The result is true as well when
// the bystander was already moving for another reason.
bool NPC::OnFireAddedAction(Fire* fire) {
    if (!IsMoving() && fire->Active() &&
        engine::Vector3::Distance(fire->transform()->position(), Body()->position()) < kFearDistance) {
        engine::Ref<NPC> self(this);
        Flee([self] {
            if (self) self->OnFireAdded();
        });
    }
    return IsMoving();
}

// A seated bystander gets off its seat first (which makes it step aside as well), then runs in fright.
void NPC::Flee(std::function<void()> then) {
    // The leading colons name the class; inside NPC the plain name means the method that returns
    // the seat.
    if (::SitPlace* seat = SitPlace()) seat->StandUp(this);
    ShowReaction(Reaction::Negative, ReactionType::Fire);
    StartMove(kFlightVelocity, FullBody::Action_Run, std::move(then));
}

void NPC::StartMove(float velocity, FullBodyAnimationType animation, std::function<void()> then) {
    _moveRoutine = engine::StartCoroutine(
        this, MoveRoutine(engine::Ref<NPC>(this), kMoveTime, velocity, animation, std::move(then)));
}

// Replacing a speed of zero or less also protects WalkRoutine, which divides by it. The handle
// goes to the caller and is not kept in _moveRoutine.
engine::RoutineHandle NPC::Go(engine::Vector3 point, float speed, std::function<void()> callback) {
    // As for every walk of a character: no speed of its own means the character's own.
    if (speed <= 0) speed = DefaultVelocity();
    return engine::StartCoroutine(this,
                                  WalkRoutine(engine::Ref<NPC>(this), point, speed, std::move(callback)));
}

// Static, with its arguments taken by value, so that the coroutine owns them and can find out
// after each pause whether the bystander still exists.
engine::Routine NPC::MoveRoutine(engine::Ref<NPC> self, float time, float velocity,
                                 FullBodyAnimationType animation, std::function<void()> then) {
    // The direction is random and not away from the danger, so a flight may end still too close;
    // that is why Flee's callers pass a callback that checks again.
    engine::Vector3 direction = Helpers::RandomDirectionXZ();
    self->SetDirection({direction.x, direction.z});
    engine::Quaternion facing = engine::Quaternion::LookRotation(direction, engine::Vector3::up());
    engine::Vector3 travel = direction * velocity * time;
    self->SetFullBodyAnimation(animation);
    // Seating is barred for the length of the move and allowed again after the loop; an early exit
    // has no bystander left to restore.
    self->SetCanSeat(false);
    for (float elapsed = 0; elapsed < time; elapsed += engine::Time::deltaTime()) {
        self->Move(travel * engine::Time::deltaTime());
        self->MoveRotation(facing);
        co_yield nullptr;
        // The bystander may have been destroyed during the pause, and the loop's next step would
        // use it.
        if (!self) co_return;
    }
    self->SetDirection(engine::Vector2::zero());
    self->SetStandUpAnimation();
    self->SetCanSeat(true);
    // Cleared before the callback, which may start a new flight and store its handle here;
    // clearing afterwards would lose that handle.
    self->_moveRoutine = {};
    if (then) then();
}

engine::Routine NPC::WalkRoutine(engine::Ref<NPC> self, engine::Vector3 point, float speed,
                                 std::function<void()> then) {
    engine::Vector3 start = self->transform()->position();
    engine::Vector3 direction = (point - start).normalized();
    self->SetDirection({direction.x, direction.z});
    engine::Quaternion startRotation = self->transform()->rotation();
    // Time for the straight line at an even speed: 6 units at speed 2 take 3 seconds, and after
    // 1.5 seconds the aim is 3 units along.
    float duration = engine::Vector3::Distance(start, point) / speed;
    engine::Quaternion targetRotation = engine::Quaternion::LookRotation(direction, engine::Vector3::up());
    // The turn takes a tenth of a second, or the whole walk if that is shorter: a walk of 0.05
    // seconds turns in 0.05. With a duration of zero the loop never runs, so nothing is divided by
    // zero there.
    float rotationDuration = std::min(0.1f, duration);
    self->SetFullBodyAnimation(FullBody::Normal);
    self->SetCanSeat(false);
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime()) {
        engine::Vector3 floor = self->transform()->position();
        floor.y = 0;
        // The step across the floor is measured from where the bystander stands now to where the
        // line should have it, so a push off the path is made up on the next frame.
        self->Move(engine::Vector3::Lerp(start, point, elapsed / duration) - floor);
        self->MoveRotation(
            engine::Quaternion::Lerp(startRotation, targetRotation, elapsed / rotationDuration));
        co_yield nullptr;
        if (!self) co_return;
    }
    self->SetDirection(engine::Vector2::zero());
    self->SetStandUpAnimation();
    self->SetCanSeat(true);
    // Called only when the walk runs its full time; a bystander destroyed on the way leaves
    // without calling back.
    if (then) then();
}

// The animated figure, or the object itself when there is none. Distances and emoji use it because
// the figure can be on a seat, apart from its own object.
engine::Transform* NPC::Body() const {
    engine::Transform* body = AnimatorTransform();
    return body ? body : transform();
}

// No motor or no rigidbody counts as not kinematic, so such a bystander steps aside on a plain
// bump and its first scare is raised as false.
bool NPC::BodyIsKinematic() const {
    CharacterMotor* motor = CharacterController();
    return motor && motor->Rigidbody() && motor->Rigidbody()->isKinematic();
}

void NPC::ShowEmoji(int index) {
    ObjectReaction::Create(index, Body());
}
