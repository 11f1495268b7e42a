/*
 * Clamps the y part of a copied velocity and hands the whole vector back to the body, so x and z
 * return as they were read.
 */
#include "level/UpVelocityLimiter.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Rigidbody.h"

HOUSEDAYS_COMPONENT(UpVelocityLimiter);

void UpVelocityLimiter::Describe(engine::json::Members<UpVelocityLimiter>& m) {
    m.Inherit<PortableObjectHelper>().Field("_maxUpVelocity", &UpVelocityLimiter::_maxUpVelocity);
}

void UpVelocityLimiter::OnFixedUpdate(engine::Rigidbody& rigidbody) {
    engine::Vector3 velocity = rigidbody.velocity();
    // With the default infinite cap this returns for finite speeds, so the body is not written to.
    if (velocity.y <= _maxUpVelocity) return;
    velocity.y = _maxUpVelocity;
    rigidbody.SetVelocity(velocity);
}
