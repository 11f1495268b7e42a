/*
 * Enters the joint into the physics world on enable, reports a changed connection, and takes the
 * joint out on disable or destruction.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

HOUSEDAYS_COMPONENT(FixedJoint);

void FixedJoint::Describe(json::Members<FixedJoint>& m) {
    m.Property("connectedBody", &FixedJoint::_connectedBody);
}

// `_world` and `_record` stay null, so destroying the copy leaves the original's joint alone.
FixedJoint::FixedJoint(const FixedJoint& other) : Component(other), _connectedBody(other._connectedBody) {}

FixedJoint::~FixedJoint() {
    if (_world) _world->Remove(*this);
}

void FixedJoint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    if (_world) _world->JointChanged(*this);
}

void FixedJoint::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void FixedJoint::OnDisable() {
    if (_world) _world->Remove(*this);
}

}  // namespace engine
