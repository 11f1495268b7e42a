/*
 * Holds one object at a time and keeps the take and drop steps in a fixed order. A take records
 * the object, attaches it and then listens to its Taken event, so a later Taken means the object
 * has gone to another holder. That event and a drop both end in OnPortableAway, which empties this
 * holder.
 */
#include "level/PortableObjectReciever.h"

#include "level/PortableObject.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Rigidbody.h"

HOUSEDAYS_COMPONENT(PortableObjectReciever);

void PortableObjectReciever::Describe(engine::json::Members<PortableObjectReciever>& m) {
    m.Field("_rigidbody", &PortableObjectReciever::_rigidbody)
        .Field("_achor", &PortableObjectReciever::_achor)
        .Field("_kinematicJoint", &PortableObjectReciever::_kinematicJoint)
        .Field("_update", &PortableObjectReciever::_update)
        .Field("_hand", &PortableObjectReciever::_hand);
}

void PortableObjectReciever::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
}

void PortableObjectReciever::OnDestroy() {
    _takenSubscription.Reset();
}

void PortableObjectReciever::TakePortableObject(PortableObject* portableObject) {
    if (_takenObject || !portableObject || portableObject->IsDestroyRequested()) return;
    // An object without its body or collider was reported when it was made; it stays where it is.
    if (!portableObject->IsTakeable()) return;
    // Recorded before Take runs, so anything that asks for TakenObject during the take already
    // sees it.
    _takenObject = portableObject;
    // A previous holder hears this through the object's Taken, before this holder listens to it.
    portableObject->Take(this);
    // Subscribing before Take would let this holder hear its own take and forget the object at
    // once.
    _takenSubscription = portableObject->Taken.Subscribe(
        [this](PortableObjectReciever* reciever) { OnPortableAway(reciever); });
    OnObjectAdded(portableObject);
    ObjectTaken.Raise(portableObject);
}

void PortableObjectReciever::DropPortableObject() {
    PortableObject* portableObject = _takenObject.get();
    if (!portableObject) return;
    ObjectDroped.Raise(portableObject);
    OnObjectRemoved(portableObject);
    portableObject->Drop();
    // Comes last, so TakenObject still returns the object in ObjectDroped and in the hook. The
    // null tells overrides that this was a drop.
    OnPortableAway(nullptr);
}

void PortableObjectReciever::OnPortableAway(PortableObjectReciever* /*reciever*/) {
    _takenSubscription.Reset();
    _takenObject = nullptr;
}
