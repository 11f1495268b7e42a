/*
 * Lets a component reach its owning object and turns changes of a behaviour's enabled flag into
 * lifecycle calls. The tag functions need an owner, while transform and isActiveAndEnabled also
 * cope without one.
 */
#include "platform/Component.h"

#include "platform/EngineInternal.h"
#include "platform/GameObject.h"

namespace engine {

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}

const std::string& Component::tag() const {
    return _gameObject->tag();
}

bool Component::CompareTag(const std::string& tag) const {
    return _gameObject->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return _gameObject && IsEnabledSelf() && _gameObject->activeInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
    if (_enabled == value) return;
    // Stored before any callback, so OnEnable and OnDisable already see the new value.
    // _enableDelivered then keeps either call from being delivered twice in a row.
    _enabled = value;
    GameObject* owner = gameObject();
    if (!owner || !_awakeCalled || !owner->activeInHierarchy() || IsDestroyRequested()) return;
    EngineInternal engine(Engine::Current());
    if (value && !_enableDelivered) engine.DeliverEnable(this);
    if (!value && _enableDelivered) engine.DeliverDisable(this);
}

}  // namespace engine
