#pragma once
// The holder side of carrying: anything that holds one carryable object at a time (every character,
// a socket). It owns the order of the take and drop steps and tells its subclasses through three
// hooks. When another holder takes the object away, this one hears only OnPortableAway.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

class PortableObject;

class PortableObjectReciever : public engine::Behaviour {
public:
    PortableObjectReciever() = default;
    // A copy (a character made from a template) holds nothing yet.
    PortableObjectReciever(const PortableObjectReciever& other)
        : Behaviour(other),
          _rigidbody(other._rigidbody),
          _achor(other._achor),
          _kinematicJoint(other._kinematicJoint),
          _update(other._update),
          _hand(other._hand) {}

    // Set by the scene. The body held objects are joined to (the one on this object when unset).
    engine::Ref<engine::Rigidbody> _rigidbody;
    // The pose a hand-held object without a hand pose snaps to.
    engine::Ref<engine::Transform> _achor;
    // Held objects are made kinematic where they are instead of being joined.
    bool _kinematicJoint = false;
    // A plug taken by this holder watches its cable length.
    bool _update = false;
    // The parent of hand-held objects.
    engine::Ref<engine::Transform> _hand;

    engine::Rigidbody* Rigidbody() const { return _rigidbody.get(); }
    engine::Transform* Anchor() const { return _achor.get(); }
    bool KinematicJoint() const { return _kinematicJoint; }
    bool DoUpdate() const { return _update; }
    engine::Transform* Hand() const { return _hand.get(); }
    // Null when empty.
    PortableObject* TakenObject() const { return _takenObject.get(); }

    // Before the drop, while the object is still held and attached.
    engine::Event<PortableObject*> ObjectDroped;
    // After the take, with the object attached and this holder its owner.
    engine::Event<PortableObject*> ObjectTaken;

    // Ignored while holding, and for a null or destroyed object.
    void TakePortableObject(PortableObject* portableObject);
    // Ignored while empty.
    void DropPortableObject();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<PortableObjectReciever>& m);

protected:
    // The held object has gone: `reciever` took it away, or null when this holder dropped it.
    // The base stops listening to the object and forgets it; overrides call it.
    virtual void OnPortableAway(PortableObjectReciever* reciever);
    // After a take.
    virtual void OnObjectAdded(PortableObject* /*portableObject*/) {}
    // Before a drop.
    virtual void OnObjectRemoved(PortableObject* /*portableObject*/) {}

private:
    engine::Ref<PortableObject> _takenObject;
    engine::Subscription _takenSubscription;
};
