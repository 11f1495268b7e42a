/*
 * Settles which body to use on waking, then passes it to the subclass hook in every physics step,
 * skipping the step whenever that reference is empty.
 */
#include "level/PortableObjectHelper.h"

#include "platform/GameObject.h"
#include "platform/content/RefTraits.h"
#include "platform/physics/Rigidbody.h"

void PortableObjectHelper::Describe(engine::json::Members<PortableObjectHelper>& m) {
    m.Field("_rigidbody", &PortableObjectHelper::_rigidbody);
}

void PortableObjectHelper::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
}

void PortableObjectHelper::FixedUpdate() {
    if (engine::Rigidbody* rigidbody = _rigidbody.get()) OnFixedUpdate(*rigidbody);
}
