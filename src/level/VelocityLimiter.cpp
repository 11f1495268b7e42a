/*
 * Applies both caps to a local copy of the velocity and writes it back once per call, changed or
 * not.
 */
#include "level/VelocityLimiter.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Rigidbody.h"

HOUSEDAYS_COMPONENT(VelocityLimiter);

void VelocityLimiter::Describe(engine::json::Members<VelocityLimiter>& m) {
    m.Inherit<PortableObjectHelper>()
        .Field("_maxVelocity", &VelocityLimiter::_maxVelocity)
        .Field("_maxVerticalVelocity", &VelocityLimiter::_maxVerticalVelocity);
}

void VelocityLimiter::OnFixedUpdate(engine::Rigidbody& rigidbody) {
    engine::Vector3 velocity = rigidbody.velocity();
    if (velocity.magnitude() > _maxVelocity) velocity = velocity.normalized() * _maxVelocity;
    // Works on the vector already scaled: with caps 5 and 3, (6, 8, 0) becomes (3, 4, 0) and then
    // (3, 3, 0).
    if (velocity.y > _maxVerticalVelocity) velocity.y = _maxVerticalVelocity;
    rigidbody.SetVelocity(velocity);
}
