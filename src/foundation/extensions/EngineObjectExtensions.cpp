/*
 * Copies scene objects, resets transforms and applies layers down a tree. The two layer methods
 * treat the object first and then call themselves for its children, so a call covers the whole
 * subtree. A null argument ends each method at once.
 */
#include "foundation/extensions/EngineObjectExtensions.h"

#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace Tolvar::Extensions {

engine::GameObject* EngineObjectExtensions::Duplicate(engine::GameObject* source) {
    if (!source) return nullptr;
    engine::Transform* parent = source->transform()->parent();
    engine::GameObject* copy = engine::Instantiate(*source, parent);
    // Sibling order is set explicitly: a source at index 2 gets its copy at index 3, and later
    // siblings move back by one.
    copy->transform()->SetSiblingIndex(source->transform()->GetSiblingIndex() + 1);
    return copy;
}

void EngineObjectExtensions::Reset(engine::Transform* transform, float z) {
    if (!transform) return;
    transform->SetLocalPosition({0.0f, 0.0f, z});
    transform->SetLocalScale(engine::Vector3::one());
    transform->SetLocalRotation(engine::Quaternion::identity());
}

void EngineObjectExtensions::SetSortingLayerRecursively(engine::GameObject* go, const std::string& newLayer,
                                                        std::optional<int> newOrder) {
    if (!go) return;
    // Renderer and canvas are looked up separately, so an object with both gets both set. One with
    // neither still passes the layer on to its children.
    if (auto* renderer = go->GetComponent<engine::Renderer>()) {
        renderer->SetSortingLayerName(newLayer);
        // Without a given order the existing one stays, which keeps the relative order of objects
        // within the new layer.
        if (newOrder) renderer->SetSortingOrder(*newOrder);
    }
    if (auto* canvas = go->GetComponent<engine::Canvas>()) {
        canvas->SetSortingLayerName(newLayer);
        if (newOrder) canvas->SetSortingOrder(*newOrder);
    }
    for (engine::Transform* child : go->transform()->children())
        SetSortingLayerRecursively(child->gameObject(), newLayer, newOrder);
}

void EngineObjectExtensions::SetLayerRecursively(engine::GameObject* go, int newLayer) {
    if (!go) return;
    go->SetLayer(newLayer);
    for (engine::Transform* child : go->transform()->children())
        SetLayerRecursively(child->gameObject(), newLayer);
}

}  // namespace Tolvar::Extensions
