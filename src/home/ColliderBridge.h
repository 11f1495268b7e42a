#pragma once
// Sits on an object that carries a collider and points at the component that the collider stands
// for, so that a hit on the collider leads to its owner.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

template <class T>
class ColliderBridge : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<T> _connectedObject;

    T* ConnectedObject() const { return _connectedObject.get(); }

    template <class TBridge>
    static void Describe(engine::json::Members<TBridge>& m) {
        m.template Field<engine::Ref<T>>("_connectedObject", &ColliderBridge::_connectedObject);
    }
};
