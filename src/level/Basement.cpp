#include "level/Basement.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/MeshRenderer.h"

HOUSEDAYS_COMPONENT(Basement);

Basement* Basement::Instance() {
    return engine::CachedInstance(_instance);
}

engine::Bounds Basement::CalculateSceneBounds() const {
    engine::Bounds bounds(engine::Vector3::zero(), engine::Vector3::zero());
    // Meshes under switched-off objects, and switched-off renderers, are not part of the floor shown.
    for (const engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>()) {
        if (renderer->enabled()) bounds.Encapsulate(renderer->bounds());
    }
    return bounds;
}
