/*
 * Filters colliders entering and leaving the volume by the colour of their object, keeps a list of
 * weak handles to those inside and raises an event for each accepted entry and exit. Awake must
 * run before the first contact, since the filter is empty until then and accepts nothing.
 */
#include "level/ColorObjectTrigger.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collider.h"

using engine::Collider;
using engine::GameObject;
using engine::Ref;

HOUSEDAYS_COMPONENT(ColorObjectTrigger);

void ColorObjectTrigger::Describe(engine::json::Members<ColorObjectTrigger>& m) {
    m.Field("_supportedObjects", &ColorObjectTrigger::_supportedObjects);
}

void ColorObjectTrigger::Awake() {
    // The set is a copy taken once, in which duplicate colours collapse; later changes to the
    // authored list do not reach the filter.
    _supportedObjectsTypes = std::set<::ObjectColor>(_supportedObjects.begin(), _supportedObjects.end());
}

const std::vector<Ref<GameObject>>& ColorObjectTrigger::Objects() {
    std::erase_if(_objects, [](const Ref<GameObject>& object) { return !object; });
    return _objects;
}

// Null, which is what a collider without a coloured object gives, is refused.
bool ColorObjectTrigger::IsValid(const IColoredObject* object) const {
    return object && _supportedObjectsTypes.count(object->ObjectColor()) != 0;
}

void ColorObjectTrigger::OnTriggerEnter(Collider* other) {
    if (!other || !IsValid(other->GetComponent<IColoredObject>())) return;
    GameObject* object = other->gameObject();
    _objects.emplace_back(object);
    ObjectTriggerEnter.Raise(object);
}

void ColorObjectTrigger::OnTriggerExit(Collider* other) {
    if (!other || !IsValid(other->GetComponent<IColoredObject>())) return;
    GameObject* object = other->gameObject();
    // One exit removes one entry, the earliest. An object listed as A, B, A leaves B, A behind
    // after its first exit.
    auto first = std::find(_objects.begin(), _objects.end(), object);
    if (first != _objects.end()) _objects.erase(first);
    // Raised for each accepted exit, even when the object was not in the list or still has another
    // entry in it, so a listener that needs to know whether it is really gone must look at
    // Objects().
    ObjectTriggerExit.Raise(object);
}
