/*
 * Steers the hero from the stick and lets it take, carry, drag and drop objects. Awake wires the
 * scene's events; the stick sets _direction, which FixedUpdate turns into walking, turning or
 * pulling furniture. Trigger contacts fill _canBeTaken, from which Update chooses the object to
 * highlight and announce and Take the one to pick up. OnObjectAdded and OnObjectRemoved then fit
 * animation, colliders and reach to what is held. A hero flagged _isUIPlayer skips the stick, the
 * take interaction and the camera target, but still follows look changes.
 */
#include "characters/PlayerCharacter.h"

#include <algorithm>
#include <cmath>

#include "characters/CharacterMotor.h"
#include "characters/GameplayCamera.h"
#include "characters/Joystick.h"
#include "foundation/GameStatistics.h"
#include "foundation/Helpers.h"
#include "level/GameState.h"
#include "level/InteriorPortableObject.h"
#include "level/LookShopScreenServices.h"
#include "level/ObjectsInteractionsHandler.h"
#include "level/PortableObject.h"
#include "level/ResultScreenServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/MaterialTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "services/SoundPlayer.h"

using engine::Vector2;
using engine::Vector3;

HOUSEDAYS_COMPONENT(PlayerCharacter);

namespace {

// Above this height the hero is put back on the floor.
constexpr float kFloorTolerance = 0.01f;

// Height is left out, so an object on a shelf counts as no farther away than one on the floor
// below it.
float FlatDistance(Vector3 a, Vector3 b) {
    return Vector3(a.x - b.x, 0, a.z - b.z).magnitude();
}

}  // namespace

const std::vector<PlayerCharacter::FullBodyAnimationType> PlayerCharacter::_sceneCompleteAnimations = {
    FullBodyAnimationType::Action_Dance_01, FullBodyAnimationType::Action_Dance_02,
    FullBodyAnimationType::Action_Dance_03, FullBodyAnimationType::Action_Dance_04,
    FullBodyAnimationType::Action_Dance_05, FullBodyAnimationType::Action_Dance_06,
    FullBodyAnimationType::Action_Dance_07, FullBodyAnimationType::Action_Dance_08,
    FullBodyAnimationType::Action_Dance_09,
};

void PlayerCharacter::Describe(engine::json::Members<PlayerCharacter>& m) {
    m.Inherit<BaseCharacter>()
        .Field("_headTransform", &PlayerCharacter::_headTransform)
        .Field("_rotationVelocity", &PlayerCharacter::_rotationVelocity)
        .Field("_forceArrow", &PlayerCharacter::_forceArrow)
        .Field("_forceArrowBody", &PlayerCharacter::_forceArrowBody)
        .Field("_highlightMaterial", &PlayerCharacter::_highlightMaterial)
        .Field("_mopCollider", &PlayerCharacter::_mopCollider)
        .Field("_clothesController", &PlayerCharacter::_clothesController)
        .Field("_isUIPlayer", &PlayerCharacter::_isUIPlayer);
}

void PlayerCharacter::Awake() {
    BaseCharacter::Awake();
    // Nothing is carried yet.
    if (_mopCollider) _mopCollider->SetEnabled(false);
    // A hero shown in an interface view (the look shop's) only wears looks: it neither takes the stick
    // from the playing hero nor takes objects.
    if (!_isUIPlayer) SubscribeToStick();

    // Each callback below holds this Ref and tests it, so an event raised after the hero is
    // destroyed does nothing.
    engine::Ref<PlayerCharacter> self = this;
    // A scene without these still plays: the hero just cannot take, or cannot be steered.
    ObjectsInteractionsHandler* interactions = _isUIPlayer ? nullptr : ObjectsInteractionsHandler::Instance();
    if (interactions) {
        _subscriptions.take = interactions->ObjectReadyToTake.Subscribe([self] {
            if (self) self->Take();
        });
    } else if (!_isUIPlayer) {
        engine::Log::Error(gameObject()->name() +
                           ": the hero finds no take interaction in the scene and cannot take anything.");
    }
    auto updateClothes = [self] {
        if (self) self->UpdateClothes();
    };
    _subscriptions.giftReward = ResultScreenServices::GiftRewardWasTaken.Subscribe(updateClothes);
    _subscriptions.lookShop = LookShopScreenServices::LookShopWasClosed.Subscribe(updateClothes);

    if (GameplayCamera* camera = GameplayCamera::Instance()) {
        _camera = camera->transform();
        if (!_isUIPlayer) {
            camera->SetTarget(transform());
            camera->SetArrow(_forceArrowBody.get());
        }
    } else if (!_isUIPlayer) {
        engine::Log::Error(gameObject()->name() +
                           ": the hero finds no gameplay camera in the scene; the stick cannot steer it.");
    }

    if (GameState* session = GameState::Instance()) {
        _subscriptions.sceneCompleted = session->SceneCompleted.Subscribe([self] {
            if (self) self->OnSceneCompleted();
        });
    }
    // Puts on the look chosen before this scene; later changes arrive through the two look
    // subscriptions above.
    UpdateClothes();
}

void PlayerCharacter::SubscribeToStick() {
    Joystick* stick = Joystick::Instance();
    if (!stick) return;
    stick->SetCurrentPlayer(this);
    engine::Ref<PlayerCharacter> self = this;
    _subscriptions.direction = stick->DirectionUpdated.Subscribe([self](Vector2 direction) {
        if (self) self->OnStickDirection(direction);
    });
    _subscriptions.put = stick->PutPressed.Subscribe([self] {
        if (self) self->Put();
    });
    stick->SetLockDrop(false);
    // The zero direction this raises finds no camera yet and is ignored.
    stick->SetLockMotion(false);
    _direction = Vector3::zero();
}

// Zeroing _direction matters as much as unsubscribing: FixedUpdate goes on using the last
// direction, and without the reset the hero would walk on with no stick to stop it.
void PlayerCharacter::RemoveStickControls() {
    _subscriptions.direction.Reset();
    _subscriptions.put.Reset();
    _direction = Vector3::zero();
}

void PlayerCharacter::OnDestroy() {
    // Ends the tweens that have the hero as their target: the delayed announcement from Put and
    // the capsule resize.
    engine::Tweens::Kill(this);
    RemoveStickControls();
    _subscriptions.take.Reset();
    _subscriptions.sceneCompleted.Reset();
    _subscriptions.giftReward.Reset();
    _subscriptions.lookShop.Reset();
    BaseCharacter::OnDestroy();
}

void PlayerCharacter::UpdateClothes() {
    GameStatistics& statistics = GameStatistics::Instance();
    SetHat(statistics.CurrentLookHat());
    SetSuit(statistics.CurrentLookSuit());
}

void PlayerCharacter::SetDirection(Vector2 direction) {
    BaseCharacter::SetDirection(direction);
    // The angle about the vertical axis, measured from z: a direction of (1, 0, 0) gives 90
    // degrees and (0, 0, 1) gives 0. A zero direction keeps the last angle, so the hero does not
    // turn back when it stops.
    if (_direction != Vector3::zero()) _faceAngle = std::atan2(_direction.x, _direction.z);
}

// The deflection only chooses the heading: any deflection at all walks at full speed.
void PlayerCharacter::OnStickDirection(Vector2 direction) {
    if (!_camera) return;
    // Moving the stick ends a reaction.
    if (CurrentReactionAnimation() != ReactionAnimationType::Normal)
        SetReactionAnimation(ReactionAnimationType::Normal);
    // The stick's y becomes depth along the camera's view. Normalizing after the height is dropped
    // makes up for a tilted camera: (0, -0.6, 0.8) flattens to (0, 0, 0.8) and becomes (0, 0, 1),
    // where otherwise the hero would walk at 0.8 of its speed.
    Vector3 world = _camera->TransformDirection({direction.x, 0, direction.y});
    world.y = 0;
    _direction = world.normalized();
    if (_direction != Vector3::zero()) _faceAngle = std::atan2(_direction.x, _direction.z);
}

// What is held decides the step. With empty hands or a carried object the hero walks; an object
// taken by Force is pushed instead. Turning needs empty hands or a HandHeldStatic object. Pull
// comes last because it may drop the furniture, and `held` is not used after it.
void PlayerCharacter::FixedUpdate() {
    Vector3 direction = _direction;
    float deltaTime = engine::Time::fixedDeltaTime();
    PortableObject* held = TakenObject();
    bool pushes = held && held->TakeMethod() == TakeMethod::Force;
    // Furniture on a rope is pushed rather than carried: the hero does not walk with it, the joint
    // pulls it along.
    if (pushes && direction != Vector3::zero()) held->AddForce(direction, Velocity());
    if (!pushes) {
        // The direction has length 1 or 0, so a velocity of 5 and a step of 0.02 give an offset of
        // 0.1 or none.
        Vector3 offset = direction * Velocity() * deltaTime;
        // Also for a zero offset: the motor keeps the body on the floor and still.
        Move(offset);
        // Walking cancels a dance or any other whole-body animation.
        if (offset != Vector3::zero() && !held) SetFullBodyAnimation(FullBodyAnimationType::Normal);
    }
    // Carrying an ordinary object the hero keeps its heading; a static hand-held prop turns with it.
    if (!held || held->HandHeldStatic()) {
        engine::Quaternion rotation = transform()->rotation();
        if (direction != Vector3::zero()) {
            engine::Quaternion heading =
                engine::Quaternion::AngleAxis(_faceAngle * engine::Mathf::Rad2Deg, Vector3::up());
            // Covers a share of the angle still left: a rotation velocity of 10 and a step of 0.02
            // give 0.2, so the turn slows down as it nears the heading.
            rotation = engine::Quaternion::Slerp(rotation, heading, _rotationVelocity * deltaTime);
        }
        MoveRotation(rotation);
        ShrinkForceArrow();
    }
    // The cast gives null for empty hands and for ordinary objects, which therefore skip Pull.
    if (auto* furniture = dynamic_cast<InteriorPortableObject*>(held)) Pull(*furniture, direction);
}

// Runs at each fixed step while furniture is held. With the stick moved, gathered force shows the
// arrow and zooms the camera out, and no force undoes both; with the stick let go, gathered force
// throws the furniture and no force leaves it in hand.
void PlayerCharacter::Pull(InteriorPortableObject& furniture, Vector3 direction) {
    float force = furniture.AccumulatedForce().magnitude();
    GameplayCamera* camera = GameplayCamera::Instance();
    if (direction != Vector3::zero()) {
        ShowForceArrow(furniture, force);
        if (force != 0) {
            if (camera) camera->PauseFollowAndZoomOut();
        } else {
            ShrinkForceArrow();
            if (camera) camera->ResumeFollow(0);
        }
        return;
    }
    if (force > 0) {
        // The stick let go while the rope pulls: the furniture's own drop throws it.
        ShowForceArrow(furniture, 0);
        // Must follow the arrow call above, which still reads the furniture's gathered force to
        // decide on the sound.
        DropPortableObject();
        if (camera) camera->ResumeFollow(kThrowFollowDelay);
        ShrinkForceArrow();
        return;
    }
    // Let go with nothing gathered: the hero keeps the furniture.
    ShrinkForceArrow();
    if (camera) camera->ResumeFollow(0);
}

// `force` decides whether the arrow is shown and how large it is, while the furniture's own
// gathered force gives its direction and the sound on hiding. The two differ on release, when Pull
// passes 0 although force is still gathered.
void PlayerCharacter::ShowForceArrow(const InteriorPortableObject& furniture, float force) {
    if (!_forceArrow) return;
    engine::GameObject* arrow = _forceArrow->gameObject();
    Vector3 gathered = furniture.AccumulatedForce();
    // Compares the new force with the arrow's state before SetActive below changes it, so a sound
    // marks a change and is not repeated at each step. Hiding the arrow is heard only above
    // kDropWireForce.
    if (SoundPlayer* sounds = SoundPlayer::Instance()) {
        if (force > 0 && !arrow->activeSelf()) {
            sounds->WireTension();
        } else if (force <= 0 && arrow->activeSelf() && gathered.magnitude() > kDropWireForce) {
            sounds->DropWire();
        }
    }
    arrow->SetActive(force > 0);
    if (force <= 0) return;
    Vector3 pull = gathered.normalized();
    // Long and thin from no force to 0.6, then full width; as long as twice the force, up to 2.
    float share = engine::Mathf::Clamp01(2 * force / kArrowFullWidthForce);
    // Eases the width in and out: a share of 0.25 gives 0.1875 - 0.03125 = 0.15625, while 0, 0.5
    // and 1 stay as they are.
    float smooth = 3 * share * share - 2 * share * share * share;
    Vector3 scale = _forceArrow->localScale();
    scale.x = kArrowNarrowWidth + (kArrowFullWidth - kArrowNarrowWidth) * smooth;
    scale.z = std::min(2 * force, kArrowMaxLength);
    _forceArrow->SetLocalScale(scale);
    _forceArrow->SetRotation(
        engine::Quaternion::AngleAxis(std::atan2(pull.x, pull.z) * engine::Mathf::Rad2Deg, Vector3::up()));
    // The arrow starts at the furniture but lies at height 0, however high the furniture's own
    // origin is.
    Vector3 position = furniture.transform()->position();
    position.y = 0;
    _forceArrow->SetPosition(position);
}

// Shortens the arrow without hiding it: with a step of 0.02 each call leaves a fiftieth of the
// length, so it is all but gone after one or two. Width and active state stay as they were.
void PlayerCharacter::ShrinkForceArrow() {
    if (!_forceArrow) return;
    Vector3 scale = _forceArrow->localScale();
    scale.z *= engine::Time::fixedDeltaTime();
    _forceArrow->SetLocalScale(scale);
}

void PlayerCharacter::Update() {
    BaseCharacter::Update();
    Offer();
    Vector3 position = transform()->position();
    // Corrects only upwards drift: a height of 0.005 is within the tolerance and stays, and one
    // below 0 is left alone.
    if (position.y > kFloorTolerance) {
        position.y = 0;
        transform()->SetPosition(position);
    }
}

// Moves the highlight to the object that Take would pick up now. It is cleared when nothing is in
// reach and also while something is held, since NearestPortableObject then finds nothing.
void PlayerCharacter::Offer() {
    PortableObject* nearest = nullptr;
    if (NearestPortableObject(nearest) && nearest->gameObject()->activeInHierarchy()) {
        // The old object must lose its highlight before SetHighLightedObject overwrites the only
        // reference to it.
        if (_highLightedObject && _highLightedObject.get() != nearest)
            _highLightedObject->Interact(false, {});
        SetHighLightedObject(nearest);
        nearest->Interact(true, _highlightMaterial);
        return;
    }
    if (_highLightedObject) _highLightedObject->Interact(false, {});
    SetHighLightedObject(nullptr);
}

void PlayerCharacter::SetHighLightedObject(PortableObject* object) {
    // Compared by id, so that an offered object that was destroyed counts as a change to null.
    int id = object ? object->GetInstanceID() : 0;
    _highLightedObject = object;
    // The event marks changes only: offering the same object for many frames and then nothing
    // raises it once for the object and once with null.
    if (id == _highLightedId) return;
    _highLightedId = id;
    PlayerHasPortableObjectNear.Raise(object);
}

// Returns true only with free hands and a takeable object in reach. Objects within
// kOfferConeDegrees of the hero's forward direction shut out the rest; if there are none, all
// reachable ones compete. Among the candidates the highest Priority wins, then the shortest flat
// distance: with priority 1 at 0.5 and priority 2 at 1.5, both ahead, the second is chosen.
bool PlayerCharacter::NearestPortableObject(PortableObject*& found) {
    found = nullptr;
    // Has to come before the loop below, which uses the stored references without testing them.
    CleanReach();
    if (TakenObject() || _canBeTaken.empty()) return false;
    Vector3 position = transform()->position();
    Vector3 forward = transform()->forward();
    std::vector<PortableObject*> reachable;
    std::vector<PortableObject*> ahead;
    for (const auto& entry : _canBeTaken) {
        PortableObject* object = entry.second.get();
        // An object without its body or collider, or with its collider off, is never offered.
        if (!object->IsTakeable() || !object->AllowsTake()) continue;
        reachable.push_back(object);
        // Measured to the nearest point of the bounds and not to the centre, so a long object
        // counts as ahead when just its near end is.
        Vector3 toObject = object->Bounds().ClosestPoint(position) - position;
        toObject.y = 0;
        // Standing inside the object's footprint counts as facing it.
        float angle = toObject == Vector3::zero() ? 0 : Vector3::Angle(forward, toObject.normalized());
        if (angle < kOfferConeDegrees) ahead.push_back(object);
    }
    std::vector<PortableObject*>& candidates = ahead.empty() ? reachable : ahead;
    if (candidates.empty()) return false;
    std::stable_sort(candidates.begin(), candidates.end(), [position](PortableObject* a, PortableObject* b) {
        return FlatDistance(position, a->transform()->position()) <
               FlatDistance(position, b->transform()->position());
    });
    int highest =
        (*std::max_element(candidates.begin(), candidates.end(), [](PortableObject* a, PortableObject* b) {
            return a->Priority() < b->Priority();
        }))->Priority();
    // The candidates are sorted by distance, so the first one with the highest priority is also
    // the nearest of that priority.
    found = *std::find_if(candidates.begin(), candidates.end(),
                          [highest](PortableObject* object) { return object->Priority() == highest; });
    return true;
}

// Drops objects that were destroyed or switched off while in reach, so the set does not depend on
// a trigger exit for them. The ids are gathered first, which leaves the container unchanged during
// the loop, and being keys they work even when the object itself is gone.
void PlayerCharacter::CleanReach() {
    std::vector<int> gone;
    for (const auto& entry : _canBeTaken) {
        PortableObject* object = entry.second.get();
        if (!object || !object->gameObject()->activeInHierarchy()) gone.push_back(entry.first);
    }
    for (int id : gone) _canBeTaken.Remove(id);
}

// Raises ObjectCanBeTaken on each call, also for an object that is already in reach.
void PlayerCharacter::AddToReach(PortableObject* object) {
    _canBeTaken.Set(object->GetInstanceID(), engine::Ref<PortableObject>(object));
    ObjectCanBeTaken.Raise(object);
}

void PlayerCharacter::OnTriggerEnter(engine::Collider* other) {
    // A collider without a rigidbody is ignored, whatever components it has.
    if (!other || !other->attachedRigidbody()) return;
    if (auto* object = other->GetComponent<PortableObject>()) AddToReach(object);
}

void PlayerCharacter::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    // The rigidbody is not tested here, unlike on entry, so an object that lost its body while in
    // reach is still removed.
    if (auto* object = other->GetComponent<PortableObject>()) _canBeTaken.Remove(object->GetInstanceID());
}

void PlayerCharacter::Take() {
    PortableObject* object = nullptr;
    // Chosen afresh instead of using the highlighted object, which dates from the last Update and
    // may have left reach since.
    if (!NearestPortableObject(object)) return;
    // Raised before the object is taken, so listeners run while the hands are still empty.
    if (!TakenObject()) PlayerTakeObject.Raise();
    TakePortableObject(object);
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->TakeObject();
}

void PlayerCharacter::Put() {
    DropPortableObject();
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->DropObject();
    // An object that takes itself would otherwise not be announced again while it stays offered.
    engine::Ref<PlayerCharacter> self = this;
    engine::Tweens::NewSequence()
        .AppendInterval(kAutoTakeReannounceDelay)
        .AppendCallback([self] {
            if (!self) return;
            PortableObject* offered = self->HighLightedObject();
            // Raised directly, because SetHighLightedObject stays silent while the id is
            // unchanged. The offer is read after the delay, so it is the object near the hero by
            // then that counts.
            if (offered && offered->AutoTake()) self->PlayerHasPortableObjectNear.Raise(offered);
        })
        .SetTarget(this);
}

// The controls go first: a stick direction still in force would make FixedUpdate walk the hero and
// cancel the dance that is started at the end.
void PlayerCharacter::OnSceneCompleted() {
    RemoveStickControls();
    Put();
    ResizeCapsuleCollider(1, 1);
    SetFullBodyAnimation(Helpers::GetRandom(_sceneCompleteAnimations));
}

// Tweens the capsule's radius to `size` over `time`, and returns an empty tween when there is no
// motor or capsule. Both callbacks test the capsule again, as it may be destroyed while the tween
// runs.
engine::Tween PlayerCharacter::ResizeCapsuleCollider(float size, float time) {
    CharacterMotor* motor = CharacterController();
    engine::Ref<engine::CapsuleCollider> capsule = motor ? motor->CapsuleCollider() : nullptr;
    if (!capsule) return {};
    return engine::Tweens::To<float>([capsule] { return capsule ? capsule->radius() : 0.0f; },
                                     [capsule](float radius) {
                                         if (capsule) capsule->SetRadius(radius);
                                     },
                                     size, time)
        .SetTarget(this);
}

void PlayerCharacter::OnPortableAway(PortableObjectReciever* reciever) {
    // Raised before the base class handles the hand-over, and only when something is held.
    if (TakenObject()) PlayerDropObject.Raise();
    BaseCharacter::OnPortableAway(reciever);
}

void PlayerCharacter::OnObjectAdded(PortableObject* portableObject) {
    // The visible body stands ahead of the character's body, against the furniture it drags.
    if (dynamic_cast<InteriorPortableObject*>(portableObject)) {
        if (engine::Transform* body = AnimatorTransform()) body->SetLocalPosition(kDragBodyOffset);
    }
    // Set for each object taken, so the collider is on only for one that asks for the mop.
    if (_mopCollider)
        _mopCollider->SetEnabled(portableObject->CharacterCustomCollider() == CustomCollider::Mop);
    // What is held is no longer on offer; OnObjectRemoved puts it back.
    _canBeTaken.Remove(portableObject->GetInstanceID());
    SetTopAnimation(portableObject->TopAnimationType());
}

void PlayerCharacter::OnObjectRemoved(PortableObject* portableObject) {
    // Goes back to zero whatever was held, though only furniture had moved it.
    if (engine::Transform* body = AnimatorTransform()) body->SetLocalPosition(Vector3::zero());
    if (_mopCollider) _mopCollider->SetEnabled(false);
    // The dropped object may still be inside the trigger and cause no new entry, so it is added by
    // hand and can be offered again at once.
    AddToReach(portableObject);
    SetTopAnimation(TopAnimationType::Normal);
}
