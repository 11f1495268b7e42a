#pragma once
// The pose of a hand-held object in its holder's hand. Taken, the object is parented to the hand at
// this pose with its body kinematic and its collisions off; dropped, it goes back to the parent it
// had, keeping its world pose.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"

namespace engine {
class Transform;
}

class PortableObject;

class HandHeldObject : public engine::Behaviour {
public:
    // Set by the scene: local position and Euler angles in degrees in the hand.
    engine::Vector3 _position;
    engine::Vector3 _rotation;

    engine::Event<> Taken;
    engine::Event<> Dropped;

    // The carryable object on this object or its nearest ancestor, found at creation.
    PortableObject* Object() const { return _portableObject.get(); }

    // Called only by the object's attach step. A take from one hand into another keeps the parent
    // the object had before the first hand, which is where a drop puts it back.
    void Take(engine::Transform& hand);
    void Drop();
    bool InHand() const { return _inHand; }

    void Awake() override;

    static void Describe(engine::json::Members<HandHeldObject>& m);

private:
    engine::Ref<engine::Transform> _cachedParent;
    engine::Ref<PortableObject> _portableObject;
    bool _inHand = false;
};
