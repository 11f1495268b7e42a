/*
 * Holds a body's settings and velocities and passes changes on to the physics world it is in.
 * Setters store the value in a field first, then tell the world, so the same calls work while the
 * body is out of it. Velocity and force calls first ask the world for the prepared Bullet body,
 * which may be null, and act on that directly. MovePosition and MoveRotation only leave a target
 * in the body's record.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

HOUSEDAYS_COMPONENT(Rigidbody);

// Setters are registered rather than fields, so a value that comes through them meets the same
// checks as one from game code: a mass of 0 is refused, a drag of -1 becomes 0. Velocities and
// detectCollisions are not registered.
void Rigidbody::Describe(json::Members<Rigidbody>& m) {
    m.Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Property("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints)
        .Property("collisionDetectionMode", &Rigidbody::collisionDetectionMode,
                  &Rigidbody::SetCollisionDetectionMode);
}

// Velocities are read through the getters because the fields can be out of date while the original
// is in the world. _world and _record are not copied and stay null, so the copy must be enabled to
// join a world itself.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      _mass(other._mass),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _isKinematic(other._isKinematic),
      _useGravity(other._useGravity),
      _detectCollisions(other._detectCollisions),
      _constraints(other._constraints),
      _collisionDetectionMode(other._collisionDetectionMode),
      _velocity(other.velocity()),
      _angularVelocity(other.angularVelocity()) {}

// Covers a body destroyed while still in a world, whose record points back at it.
Rigidbody::~Rigidbody() {
    if (_world) _world->Remove(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->Remove(*this);
}

// With `rebuild` true the body is taken out and put back: mass, kinematic and collision detection
// need that. Out of a world nothing is sent; the fields hold the setting.
void Rigidbody::SettingsChanged(bool rebuild) {
    if (_world) _world->BodyChanged(*this, rebuild);
}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Log::Warning("Rigidbody: a mass of " + std::to_string(mass) + " on " + gameObject()->name() +
                     " is refused; it stays " + std::to_string(_mass) + ".");
        return;
    }
    _mass = mass;
    SettingsChanged(true);
}

// fmax also turns NaN into 0, as it returns the operand that is a number.
void Rigidbody::SetDrag(float drag) {
    _drag = std::fmax(0.0f, drag);
    SettingsChanged(false);
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::fmax(0.0f, drag);
    SettingsChanged(false);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // An unchanged value must not cost a rebuild.
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    SettingsChanged(true);
}

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    SettingsChanged(false);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    SettingsChanged(false);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    _collisionDetectionMode = mode;
    SettingsChanged(false);
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (_detectCollisions == detect) return;
    _detectCollisions = detect;
    // The broadphase keeps the pairs it made; only taking the body out and back in renews them.
    SettingsChanged(true);
}

Vector3 Rigidbody::velocity() const {
    if (_world) {
        if (const btRigidBody* body = _world->Prepared(*this)) return FromBullet(body->getLinearVelocity());
    }
    return _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Stored even when Bullet takes it too, so the getter has a value to return when there is no
    // Bullet body.
    _velocity = velocity;
    if (!_world) return;
    if (btRigidBody* body = _world->Prepared(*this)) {
        body->setLinearVelocity(ToBullet(velocity));
        // Bullet does not move a sleeping body, so a new velocity would have no effect until
        // something woke it.
        body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (_world) {
        if (const btRigidBody* body = _world->Prepared(*this)) return FromBullet(body->getAngularVelocity());
    }
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    _angularVelocity = velocity;
    if (!_world) return;
    if (btRigidBody* body = _world->Prepared(*this)) {
        body->setAngularVelocity(ToBullet(velocity));
        body->activate(true);
    }
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // From the transform, which the game may have moved since the last step.
    Transform* own = transform();
    const detail::BodyRecord* record = _world ? _world->RecordOf(*this) : nullptr;
    // Without a record the object's origin stands in for the centre of mass.
    Vector3 offset = record ? record->centerOfMass : Vector3::zero();
    return own->position() + own->rotation() * offset;
}

// Adds the turning part, angular velocity cross arm: turning at (0, 0, 2), a point 3 along x from
// the centre gains (0, 6, 0).
Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    AddForceAtPosition(force, worldCenterOfMass(), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!_world || _isKinematic) return;
    btRigidBody* body = _world->Prepared(*this);
    if (!body) return;
    // Bullet takes the point relative to the centre of mass, in world axes. It is measured after
    // Prepared, which may rebuild the shape.
    btVector3 arm = ToBullet(position - worldCenterOfMass());
    switch (mode) {
        case ForceMode::Force:
            body->applyForce(ToBullet(force), arm);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass, so multiplying first cancels it: 3 on a mass of 2 is
            // applied as 6 and accelerates the body by 3. VelocityChange does the same with an
            // impulse.
            body->applyForce(ToBullet(force * _mass), arm);
            break;
        case ForceMode::Impulse:
            body->applyImpulse(ToBullet(force), arm);
            break;
        case ForceMode::VelocityChange:
            body->applyImpulse(ToBullet(force * _mass), arm);
            break;
    }
    body->activate(true);
}

// A later call before the target is used replaces it; without a record the call is dropped.
void Rigidbody::MovePosition(Vector3 position) {
    if (_record) _record->movePosition = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (_record) _record->moveRotation = rotation;
}

}  // namespace engine
