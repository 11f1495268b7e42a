/*
 * Handles the dragging of furniture from the take to the throw. Take lines up object and carrier,
 * lets the base class do the take and starts with no gathered pull. While held, AddForceAtPosition
 * gathers the rope's pull and passes it to the body, and the Updater's event clears what was
 * gathered. Drop turns what is left into a throw.
 */
#include "level/InteriorPortableObject.h"

#include "foundation/Helpers.h"
#include "level/PortableObjectReciever.h"
#include "level/Updater.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Rigidbody.h"

HOUSEDAYS_COMPONENT(InteriorPortableObject);

using engine::Vector3;

void InteriorPortableObject::Describe(engine::json::Members<InteriorPortableObject>& m) {
    m.Inherit<PortableObject>().Field("_objectType", &InteriorPortableObject::_objectType);
}

void InteriorPortableObject::Awake() {
    PortableObject::Awake();
    // The handler holds a handle instead of a bare pointer, so an event raised after the object is
    // destroyed finds null and does nothing.
    engine::Ref<InteriorPortableObject> self = this;
    if (auto* updater = GetTakeHelper<Updater>()) {
        _updated = updater->Updated.Subscribe([self] {
            if (self) self->ResetForces();
        });
    }
}

void InteriorPortableObject::ResetForces() {
    _accumulatedForce = Vector3::zero();
    SetElasticForce(Vector3::zero());
}

void InteriorPortableObject::Take(PortableObjectReciever* objectReciever) {
    // Checked before the alignment, so that a refused take moves neither the object nor the
    // carrier.
    if (!IsTakeable() || !objectReciever) return;
    AlignBeforeTake(*objectReciever);
    PortableObject::Take(objectReciever);
    ResetForces();
}

void InteriorPortableObject::AlignBeforeTake(PortableObjectReciever& carrier) {
    engine::Transform* own = transform();
    engine::Transform* carrierTransform = carrier.transform();
    // From the object's footprint centre to the carrier, on the floor plane. Read against the
    // carrier to come rather than through Owner, which stays the previous holder until the take.
    auto directionToCarrier = [this, carrierTransform] {
        Vector3 toCarrier = carrierTransform->position() - Bounds().center;
        toCarrier.y = 0;
        return toCarrier.normalized();
    };

    // Keeps only the heading; any tilt from being knocked about is dropped.
    own->SetRotation(engine::Quaternion::Euler(0, own->rotation().eulerAngles().y, 0));
    engine::Bounds local = LocalBounds();
    Vector3 position = own->position();
    // Rests the box on height 0: with extents.y 0.5 and center.y 0.4 the pivot goes to 0.1, and
    // the bottom is at 0.1 + 0.4 - 0.5 = 0.
    own->SetPosition(Vector3{position.x, local.extents.y, position.z} - local.center);

    Vector3 forward = own->forward();
    Vector3 right = own->right();
    // Picks the side nearest the carrier, so it stands square to one of four sides and not at a
    // corner.
    Vector3 axis = Helpers::ClosestAxis2D(directionToCarrier(), {forward, -forward, right, -right});
    bool alongForward = axis == forward || axis == -forward;
    float halfSize = alongForward ? local.extents.z : local.extents.x;
    // Bounds() is read again because the object has just moved. With a half size of 1 the carrier
    // stands 1 + 0.5 = 1.5 from the centre.
    Vector3 carrierPosition = Bounds().center + axis * halfSize + axis * kCarrierGap;
    carrierPosition.y = 0;
    carrierTransform->SetPosition(carrierPosition);
    // Worked out anew from the carrier's new place; a zero direction gives no heading, so the
    // rotation is then left alone.
    Vector3 look = -directionToCarrier();
    if (look != Vector3::zero())
        carrierTransform->SetRotation(engine::Quaternion::LookRotation(look, Vector3::up()));
}

void InteriorPortableObject::Drop() {
    if (!IsTakeable()) return;
    PortableObject::Drop();
    // VelocityChange ignores mass, so heavy and light pieces get the same throw.
    engine::Rigidbody* body = Rigidbody();
    // Only the direction of the pull counts; nothing gathered throws nothing.
    body->AddForce(_accumulatedForce.normalized() * kThrowSpeed, engine::ForceMode::VelocityChange);
    // Back to discrete detection at its first contact with anything but the floor.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    // Only now, since the throw above reads the gathered pull.
    ResetForces();
}

Vector3 InteriorPortableObject::GetPointVelocity(Vector3 worldPoint) const {
    engine::Rigidbody* body = Rigidbody();
    return body ? body->GetPointVelocity(worldPoint) : Vector3::zero();
}

void InteriorPortableObject::AddForceAtPosition(Vector3 force, Vector3 position, engine::ForceMode mode) {
    Vector3 pull = force.normalized();
    Vector3 toCarrier = DirectionToOwher();
    // How much the pull points away from the carrier: a pull towards it gathers nothing.
    float away = std::max(0.0f, Vector3::Dot(pull, -toCarrier));
    // The whole force is added here, even a pull towards the carrier that the next line leaves
    // out.
    SetElasticForce(ElasticForce() + force);
    // A force of 10 straight away from the carrier adds 10; at 60 degrees off that line it adds 10
    // * 0.87 * 0.5, about 4.3, aimed midway between the two directions; at 90 degrees nothing.
    _accumulatedForce += (pull - toCarrier) / 2 * force.magnitude() * away;
    if (engine::Rigidbody* body = Rigidbody()) body->AddForceAtPosition(force, position, mode);
}
