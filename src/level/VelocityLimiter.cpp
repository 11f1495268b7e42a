#include "level/VelocityLimiter.h"

#include "platform/physics/Rigidbody.h"

void VelocityLimiter::OnFixedUpdate(engine::Rigidbody& rigidbody) {
    engine::Vector3 velocity = rigidbody.velocity();
    if (velocity.magnitude() > _maxVelocity) velocity = velocity.normalized() * _maxVelocity;
    if (velocity.y > _maxVerticalVelocity) velocity.y = _maxVerticalVelocity;
    rigidbody.SetVelocity(velocity);
}
