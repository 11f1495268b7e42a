#include "level/UpVelocityLimiter.h"

#include "platform/physics/Rigidbody.h"

void UpVelocityLimiter::OnFixedUpdate(engine::Rigidbody& rigidbody) {
    engine::Vector3 velocity = rigidbody.velocity();
    if (velocity.y <= _maxUpVelocity) return;
    velocity.y = _maxUpVelocity;
    rigidbody.SetVelocity(velocity);
}
