#include "level/PortableObjectHelper.h"

#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"

void PortableObjectHelper::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
}

void PortableObjectHelper::FixedUpdate() {
    if (engine::Rigidbody* rigidbody = _rigidbody.get()) OnFixedUpdate(*rigidbody);
}
