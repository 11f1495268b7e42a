#pragma once
// A place in a level where objects are delivered: a trigger volume that keeps the objects of its
// colour that are inside it and reports every accepted arrival and departure. It can be switched
// off; then it ignores arrivals and departures and keeps what it has.
#include <vector>

#include "level/IColoredObject.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class PortableObject;

class ObjectTriggerZone : public engine::Behaviour {
public:
    // Set by the scene.
    ::ObjectColor _color = ::ObjectColor::None;
    // Objects that leave stay counted.
    bool _disableTriggerExit = false;

    ::ObjectColor Color() const { return _color; }
    bool Active() const { return _active; }
    void SetActive(bool active);

    // After every accepted entry or exit, with the number of objects inside.
    engine::Event<ObjectTriggerZone*, int> StateUpdated;
    // After every accepted entry; null when what entered is not a portable object (a character).
    engine::Event<PortableObject*> ObjectRecieved;
    engine::Event<bool> ActiveStateChanged;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void Describe(engine::json::Members<ObjectTriggerZone>& m);

protected:
    bool IsValid(const IColoredObject* object) const;
    void UpdateState();

private:
    // An object inside and those of its colliders that are inside: it leaves with the last of them.
    struct Inside {
        engine::Ref<IColoredObject> object;
        std::vector<engine::Ref<engine::Collider>> colliders;
    };

    Inside* Find(const IColoredObject* object);

    bool _active = true;
    // Objects destroyed inside are dropped before every count.
    std::vector<Inside> _portableObjects;
};
