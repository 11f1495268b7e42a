#pragma once
// A trigger volume, always on, that keeps the scene objects of any of its colours that are inside,
// in order of entry. An object with two colliders inside stands in it twice and needs two exits.
#include <set>
#include <vector>

#include "level/IColoredObject.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class GameObject;
}

class ColorObjectTrigger : public engine::Behaviour {
public:
    // Set by the scene.
    std::vector<::ObjectColor> _supportedObjects;

    // The objects inside; objects destroyed inside are dropped first.
    const std::vector<engine::Ref<engine::GameObject>>& Objects();
    bool IsValid(const IColoredObject* object) const;

    engine::Event<engine::GameObject*> ObjectTriggerEnter;
    engine::Event<engine::GameObject*> ObjectTriggerExit;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void Describe(engine::json::Members<ColorObjectTrigger>& m);

private:
    std::set<::ObjectColor> _supportedObjectsTypes;
    std::vector<engine::Ref<engine::GameObject>> _objects;
};
