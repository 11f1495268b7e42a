/*
 * Moves a carried object between the scene and a hand. Awake finds the object this pose belongs
 * to; Take and Drop then act on that object's transform and body, not on their own, and do nothing
 * when none was found. Drop relies on the parent that Take cached.
 */
#include "level/HandHeldObject.h"

#include "level/PortableObject.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"
#include "platform/physics/Rigidbody.h"

HOUSEDAYS_COMPONENT(HandHeldObject);

void HandHeldObject::Describe(engine::json::Members<HandHeldObject>& m) {
    m.Field("_position", &HandHeldObject::_position).Field("_rotation", &HandHeldObject::_rotation);
}

void HandHeldObject::Awake() {
    _portableObject = GetComponentInParent<PortableObject>(true);
}

void HandHeldObject::Take(engine::Transform& hand) {
    PortableObject* object = _portableObject.get();
    if (!object) return;
    if (engine::Rigidbody* body = object->Rigidbody()) {
        body->SetIsKinematic(true);
        body->SetDetectCollisions(false);
    }
    engine::Transform* moved = object->transform();
    // On a hand-to-hand take the current parent is already a hand, so it must not be cached.
    if (!_inHand) _cachedParent = moved->parent();
    _inHand = true;
    moved->SetParent(&hand, false);
    moved->SetLocalPosition(_position);
    moved->SetLocalEulerAngles(_rotation);
    // Raised last, so listeners find the pose set and InHand() true.
    Taken.Raise();
}

void HandHeldObject::Drop() {
    PortableObject* object = _portableObject.get();
    if (!object) return;
    if (engine::Rigidbody* body = object->Rigidbody()) {
        body->SetIsKinematic(false);
        body->SetDetectCollisions(true);
    }
    object->transform()->SetParent(_cachedParent.get(), true);
    _cachedParent = nullptr;
    _inHand = false;
    Dropped.Raise();
}
