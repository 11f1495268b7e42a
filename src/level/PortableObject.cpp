#include "level/PortableObject.h"

#include "foundation/Helpers.h"
#include "level/HandHeldObject.h"
#include "level/HintArrow.h"
#include "level/PlayerCharacterServices.h"
#include "level/PortableObjectHelper.h"
#include "level/PortableObjectInteractionFeedback.h"
#include "level/PortableObjectReciever.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/routines/Coroutines.h"
#include "services/SoundPlayer.h"

HOUSEDAYS_COMPONENT(PortableObject);

namespace {
// How long after its creation an object's contacts stay silent.
constexpr double kSilentContactsSeconds = 1.0;
}  // namespace

void PortableObject::Describe(engine::json::Members<PortableObject>& m) {
    m.Field("_color", &PortableObject::_color)
        .Field("_priority", &PortableObject::_priority)
        .Field("_autoTake", &PortableObject::_autoTake)
        .Field("_dragDirection", &PortableObject::_dragDirection)
        .Field("_rigidbody", &PortableObject::_rigidbody)
        .Field("_collider", &PortableObject::_collider)
        .Field("_handHeld", &PortableObject::_handHeld)
        .Field("_handHeldStatic", &PortableObject::_handHeldStatic)
        .Field("_takeHelpers", &PortableObject::_takeHelpers)
        .Field("_dropHelpers", &PortableObject::_dropHelpers)
        .Field("_handHeldObject", &PortableObject::_handHeldObject)
        .Field("_limitedVelocity", &PortableObject::_limitedVelocity)
        .Field("_limitedAngularVelocity", &PortableObject::_limitedAngularVelocity)
        .Field("_topAnimationType", &PortableObject::_topAnimationType)
        .Field("_fullBodyAnimationType", &PortableObject::_fullBodyAnimationType)
        .Field("_characterCustomCollider", &PortableObject::_characterCustomCollider)
        .Field("_meshFilter", &PortableObject::_meshFilter)
        .Field("_showHintAtStart", &PortableObject::_showHintAtStart)
        .Field("_delayedHintTime", &PortableObject::_delayedHintTime)
        .Field("_showDelayedHint", &PortableObject::_showDelayedHint);
}

void PortableObject::CheckPlacement(const PortableObject& object, engine::ContentCheckReport& report) {
    if (!object._rigidbody && !object.GetComponent<engine::Rigidbody>()) {
        report.Error("_rigidbody", "a carryable object needs a rigid body on its own object");
    }
    if (!object._collider && !object.GetComponent<engine::Collider>()) {
        report.Error("_collider", "a carryable object needs a collider on its own object");
    }
}

void PortableObject::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
    if (!_collider) _collider = GetComponent<engine::Collider>();
    _createdAt = engine::Time::timeAsDouble();
    if (!_rigidbody || !_collider) {
        // Attaching and dropping move the body and read the collider: without them the object can
        // only be counted by the zones it lies in.
        _takeable = false;
        engine::Log::Error(gameObject()->name() +
                           ": a carryable object needs a rigid body and a collider on its own "
                           "object; it cannot be taken.");
        return;
    }
    if (!_meshFilter) _meshFilter = FindMeshFilter();

    auto* feedback = GetComponent<PortableObjectInteractionFeedback>();
    if (!feedback) {
        InteractionSettings settings;
        settings.SetIsAutoTake(_autoTake);
        feedback = gameObject()->AddComponent<PortableObjectInteractionFeedback>();
        feedback->ForceSetInteractionSettings(settings);
    }
    _interactionFeedback = feedback;
    feedback->Initialize(_meshFilter.get());

    if (auto* ownFilter = GetComponent<engine::MeshFilter>()) {
        if (ownFilter->sharedMesh()) {
            _localBounds = ownFilter->sharedMesh()->bounds;
        } else {
            engine::Transform* parent = transform()->parent();
            engine::Log::Error("Error, meshFilter of " + gameObject()->name() + " in " +
                               (parent ? parent->gameObject()->name() : "null") + " has no sharedMesh");
        }
    }
    if (_showHintAtStart) ShowHintArrow();
}

engine::MeshFilter* PortableObject::FindMeshFilter() const {
    for (engine::MeshFilter* filter : GetComponentsInChildren<engine::MeshFilter>()) {
        if (filter->gameObject()->name() == "Mesh") return filter;
    }
    return nullptr;
}

void PortableObject::Start() {
    if (_takeable)
        engine::StartCoroutine(this, ShowDelayedHint(engine::Ref<PortableObject>(this), _delayedHintTime));
}

engine::Routine PortableObject::ShowDelayedHint(engine::Ref<PortableObject> self, float delay) {
    co_yield engine::WaitForSeconds(delay);
    // An arrow shown since (at creation, by a tutorial) is the only one.
    if (self && !self->_hintArrow && self->_showDelayedHint) self->ShowHintArrow();
}

void PortableObject::OnDestroy() {
    // The arrow lives on the HUD, which outlives the level: it goes back to its pool with the object.
    HideHintArrow();
}

void PortableObject::OnCollisionEnter(const engine::Collision& collision) {
    if (engine::Time::timeAsDouble() - _createdAt < kSilentContactsSeconds) return;
    engine::GameObject* other = collision.gameObject();
    if (other && other->CompareTag("Floor")) {
        if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->ObjectFalls();
        return;
    }
    // A thrown object goes back to the cheaper detection at its first landing on something else.
    engine::Rigidbody* body = _rigidbody.get();
    if (body && body->collisionDetectionMode() == engine::CollisionDetectionMode::Continuous) {
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    }
}

void PortableObject::SetHandHeldObject(HandHeldObject* handHeldObject) {
    _handHeldObject = handHeldObject;
}

engine::Bounds PortableObject::Bounds() const {
    return _collider ? _collider->bounds() : engine::Bounds{};
}

engine::Vector3 PortableObject::DirectionToOwherUnorm() const {
    PortableObjectReciever* owner = Owner();
    if (!owner) return engine::Vector3::zero();
    engine::Vector3 ownerPosition = owner->transform()->position();
    engine::Vector3 center = Bounds().center;
    ownerPosition.y = 0;
    center.y = 0;
    return ownerPosition - center;
}

engine::Vector3 PortableObject::DirectionToOwher() const {
    return DirectionToOwherUnorm().normalized();
}

float PortableObject::DistanceToOwner() const {
    return DirectionToOwherUnorm().magnitude();
}

bool PortableObject::AllowsTake() const {
    return _takeable && _collider && _collider->enabled();
}

void PortableObject::SetAllowsTake(bool allows) {
    if (_collider) _collider->SetEnabled(allows);
}

void PortableObject::Take(PortableObjectReciever* objectReciever) {
    if (!_takeable) return;
    Taken.Raise(objectReciever);
    SetReciever(objectReciever);
    SwitchHelpers(true);
    // Only the hero's take ends the hint: a socket or a character taking the object leaves it pending.
    if (dynamic_cast<PlayerCharacterServices*>(objectReciever)) {
        _showDelayedHint = false;
        HideHintArrow();
    }
    if (_interactionFeedback) _interactionFeedback->SetIsInteract(false);
}

void PortableObject::Drop() {
    if (!_takeable) return;
    Dropped.Raise(Owner());
    SetReciever(nullptr);
    SwitchHelpers(false);
    if (_interactionFeedback) _interactionFeedback->Drop();
}

void PortableObject::SetReciever(PortableObjectReciever* objectReciever) {
    _owner = objectReciever;
    engine::Rigidbody& body = *_rigidbody;
    body.SetIsKinematic(false);
    body.SetDetectCollisions(true);
    body.SetVelocity(engine::Vector3::zero());
    HandHeldObject* hand = _handHeld ? _handHeldObject.get() : nullptr;

    if (!objectReciever) {
        // A hand-held object that its holder had no hand for was joined like any other: let go of
        // the joint as well.
        if (hand && hand->InHand()) hand->Drop();
        RemoveJoint();
        return;
    }
    if (hand && objectReciever->Hand()) {
        // Straight from another holder's joint into this hand: the old joint must not pull it along.
        RemoveJoint();
        hand->Take(*objectReciever->Hand());
        return;
    }
    // Taken from a hand by a holder without one: out of that hand first.
    if (hand && hand->InHand()) hand->Drop();
    if (_handHeld) {
        if (engine::Transform* anchor = objectReciever->Anchor()) {
            transform()->SetPositionAndRotation(anchor->position(), anchor->rotation());
            transform()->SetLocalScale(anchor->lossyScale());
        }
    }
    HoldByJointOrKinematic(*objectReciever);
}

void PortableObject::HoldByJointOrKinematic(const PortableObjectReciever& objectReciever) {
    if (!objectReciever.KinematicJoint()) {
        if (!_joint) _joint = gameObject()->AddComponent<engine::FixedJoint>();
        _joint->SetConnectedBody(objectReciever.Rigidbody());
        return;
    }
    _rigidbody->SetIsKinematic(true);
    RemoveJoint();
}

void PortableObject::RemoveJoint() {
    if (!_joint) return;
    // Forgotten at once, so that a take later in this frame adds a fresh joint rather than keep
    // the one that goes at the end of the frame.
    engine::Destroy(_joint.get());
    _joint = nullptr;
}

void PortableObject::SwitchHelpers(bool held) {
    for (const auto& helper : _takeHelpers) {
        if (helper) helper->SetEnabled(held);
    }
    for (const auto& helper : _dropHelpers) {
        if (helper) helper->SetEnabled(!held);
    }
}

void PortableObject::AddForce(engine::Vector3 value, float maxVelocity) {
    using engine::Vector3;
    engine::Rigidbody* body = _rigidbody.get();
    if (!_takeable || !body) return;
    Vector3 toOwner = DirectionToOwherUnorm().normalized();
    float alignment = Vector3::Dot(toOwner, value) + forwardDirectionPercent;
    float side = engine::Mathf::Sign(alignment);
    float scale = alignment >= 0 ? alignment / forwardDirectionMaxValue : alignment / backDirectionMinValue;
    Vector3 push = value * engine::Mathf::SmoothStep(minForceScale, 1, scale) * kDragAcceleration;

    _elasticForce = Vector3::ClampMagnitude(_elasticForce * kElasticForceStretch, kElasticForceLimit);
    Vector3 elastic = _elasticForce * kElasticPushScale / body->mass();
    push += Vector3::ClampMagnitude(elastic, push.magnitude());

    // Pushing from the carrier's side, or from the mirror point beyond the centre when either the
    // push or the object's own drag sense is backwards.
    Vector3 center = Bounds().center;
    Vector3 ownerPosition = Owner() ? Owner()->transform()->position() : center;
    Vector3 point = Vector3::LerpUnclamped(center, ownerPosition, side * engine::Mathf::Sign(_dragDirection));
    point.y = center.y;
    body->AddForceAtPosition(push, point, engine::ForceMode::Acceleration);

    if (_elasticForce != Vector3::zero()) {
        float yaw = Helpers::FixAngle(transform()->rotation().eulerAngles().y) -
                    Vector3::SignedAngle(_elasticForce, -toOwner, Vector3::up());
        engine::Quaternion target = engine::Quaternion::AngleAxis(yaw, Vector3::up());
        body->MoveRotation(engine::Quaternion::Slerp(transform()->rotation(), target,
                                                     kElasticTurnRate * engine::Time::fixedDeltaTime()));
    }
    Vector3 angular = body->angularVelocity();
    if (angular.magnitude() > _limitedAngularVelocity)
        body->SetAngularVelocity(angular.normalized() * _limitedAngularVelocity);
    Vector3 velocity = body->velocity();
    if (velocity.magnitude() > maxVelocity) body->SetVelocity(velocity.normalized() * maxVelocity);
}

void PortableObject::Interact(bool interact, const engine::MaterialPtr& material) {
    if (_interactionFeedback) _interactionFeedback->Interact(interact, material);
}

void PortableObject::ShowHintArrow() {
    // One arrow per object: a second show keeps the one on screen.
    if (_hintArrow) return;
    _hintArrow = HintArrow::Create(transform()->position());
}

void PortableObject::HideHintArrow() {
    if (!_hintArrow) return;
    HintArrow* arrow = _hintArrow.get();
    // Forgotten before it goes back: once pooled it may be another's arrow.
    _hintArrow = nullptr;
    arrow->Destroy();
}
