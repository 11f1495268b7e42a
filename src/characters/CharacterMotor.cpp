/*
 * Moves the body through its rigidbody but turns it directly on the transform. Without a rigidbody
 * both calls do nothing.
 */
#include "characters/CharacterMotor.h"

#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

HOUSEDAYS_COMPONENT(CharacterMotor);

void CharacterMotor::Describe(engine::json::Members<CharacterMotor>& m) {
    m.Field("_rigidbody", &CharacterMotor::_rigidbody)
        .Field("_capsuleCollider", &CharacterMotor::_capsuleCollider);
}

void CharacterMotor::Awake() {
    // Without a capsule the default radius stays 0 until SetDefaultRadius is called.
    if (_capsuleCollider) _defaultRadius = _capsuleCollider->radius();
}

void CharacterMotor::Move(engine::Vector3 offset) {
    if (!_rigidbody) return;
    _rigidbody->SetVelocity(engine::Vector3::zero());
    _rigidbody->SetAngularVelocity(engine::Vector3::zero());
    engine::Vector3 position = _rigidbody->transform()->position();
    // Only the current height is dropped; the offset's y still counts. From (2, 0.3, 1) an offset
    // of (0.5, 0, 0) leads to (2.5, 0, 1).
    position.y = 0;
    _rigidbody->MovePosition(position + offset);
}

void CharacterMotor::MoveRotation(engine::Quaternion rotation) {
    if (_rigidbody) _rigidbody->transform()->SetRotation(rotation);
}
