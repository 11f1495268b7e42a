/*
 * Tracks which objects of one colour are inside a trigger volume and raises events as that
 * changes. Physics reports single colliders while the zone counts objects, so each entry lists its
 * colliders: an entering one joins or creates the entry, and a leaving one is taken off it. Both
 * paths end in UpdateState, which reports the count.
 */
#include "level/ObjectTriggerZone.h"

#include <algorithm>

#include "level/PortableObject.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collider.h"

using engine::Collider;
using engine::Ref;

HOUSEDAYS_COMPONENT(ObjectTriggerZone);

void ObjectTriggerZone::Describe(engine::json::Members<ObjectTriggerZone>& m) {
    m.Field("_color", &ObjectTriggerZone::_color)
        .Field("_disableTriggerExit", &ObjectTriggerZone::_disableTriggerExit);
}

void ObjectTriggerZone::SetActive(bool active) {
    // Callers may set the same state repeatedly; listeners hear of real changes only.
    if (_active == active) return;
    _active = active;
    ActiveStateChanged.Raise(active);
}

bool ObjectTriggerZone::IsValid(const IColoredObject* object) const {
    return object && object->ObjectColor() == _color;
}

void ObjectTriggerZone::UpdateState() {
    std::erase_if(_portableObjects, [](const Inside& inside) { return !inside.object; });
    StateUpdated.Raise(this, static_cast<int>(_portableObjects.size()));
}

ObjectTriggerZone::Inside* ObjectTriggerZone::Find(const IColoredObject* object) {
    for (Inside& inside : _portableObjects) {
        // The pointer leads into the vector, so it must not be used after entries are added or
        // erased.
        if (inside.object.get() == object) return &inside;
    }
    return nullptr;
}

void ObjectTriggerZone::OnTriggerEnter(Collider* other) {
    if (!_active || !other) return;
    auto* object = other->GetComponent<IColoredObject>();
    if (!IsValid(object)) return;
    if (Inside* inside = Find(object)) {
        // Keeps each collider once, so that a single exit is enough to remove it.
        if (std::find(inside->colliders.begin(), inside->colliders.end(), other) == inside->colliders.end())
            inside->colliders.emplace_back(other);
    } else {
        _portableObjects.push_back({Ref<IColoredObject>(object), {Ref<Collider>(other)}});
    }
    UpdateState();
    // Raised after the count is reported, and for each accepted collider: an object entering with
    // two raises it twice but counts as one.
    ObjectRecieved.Raise(dynamic_cast<PortableObject*>(object));
}

void ObjectTriggerZone::OnTriggerExit(Collider* other) {
    if (!_active || _disableTriggerExit || !other) return;
    auto* object = other->GetComponent<IColoredObject>();
    if (!IsValid(object)) return;
    if (Inside* inside = Find(object)) {
        // A collider switched off inside raised no exit of its own; it is not inside any more either.
        std::erase_if(inside->colliders, [other](const Ref<Collider>& collider) {
            return collider == other || !collider || !collider->isActiveAndEnabled();
        });
        // An object with two colliders inside stays counted after the first exit and goes with the
        // second.
        if (inside->colliders.empty()) {
            std::erase_if(_portableObjects,
                          [object](const Inside& entry) { return entry.object.get() == object; });
        }
    }
    UpdateState();
}
