#pragma once
// Helpers on scene objects, components and transforms: required components, a scene's root
// component, copies of loaded templates, duplicates placed next to their source, transform reset and layers
// of a whole tree.
#include <algorithm>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace Tolvar::Extensions {

struct EngineObjectExtensions {
    // The object's T, added when it has none.
    template <class T>
    static T* GetRequiredComponent(engine::GameObject* gameObject) {
        if (!gameObject) return nullptr;
        if (T* found = gameObject->GetComponent<T>()) return found;
        return gameObject->AddComponent<T>();
    }

    // The first active T of that scene; failing that, the first T, inactive ones included, in the
    // trees of the loaded scenes' root objects that lies in that scene; null for an unloaded scene.
    template <class T>
    static T* GetRootComponent(engine::Scene scene) {
        if (!scene.isLoaded()) return nullptr;
        for (T* found : engine::FindObjectsOfType<T>()) {
            if (found->gameObject()->scene() == scene) return found;
        }
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) {
                for (T* found : root->GetComponentsInChildren<T>(true)) {
                    if (found->gameObject()->scene() == scene) return found;
                }
            }
        }
        return nullptr;
    }

    // A live copy under `parent` of the template loaded by that name; null (logged) when none loads.
    template <class T>
    static T* Instantiate(const std::string& path, engine::Transform* parent) {
        T* original = engine::Resources::Load<T>(path);
        return original ? engine::Instantiate(*original, parent) : nullptr;
    }

    static void SafeDestroy(engine::Object* o) {
        if (o) engine::Destroy(o);
    }

    // A copy under the source's parent, placed directly after it among its siblings.
    static engine::GameObject* Duplicate(engine::GameObject* source);
    template <class T>
    static T* Duplicate(T* source) {
        if (!source) return nullptr;
        engine::GameObject* copy = Duplicate(source->gameObject());
        auto originals = source->gameObject()->template GetComponents<engine::Component>();
        auto copies = copy->GetComponents<engine::Component>();
        auto at = std::find(originals.begin(), originals.end(), source) - originals.begin();
        if (at >= static_cast<std::ptrdiff_t>(copies.size())) return nullptr;
        return dynamic_cast<T*>(copies[static_cast<std::size_t>(at)]);
    }

    // Local position (0, 0, z), unit scale, no rotation.
    static void Reset(engine::Transform* transform, float z);

    // The object and all its descendants; a null object does nothing.
    static void SetLayerRecursively(engine::GameObject* go, int newLayer);
    // The sorting layer (and the order, when given) of the object's renderer and canvas and of
    // every descendant's.
    static void SetSortingLayerRecursively(engine::GameObject* go, const std::string& newLayer,
                                           std::optional<int> newOrder = std::nullopt);
};

}  // namespace Tolvar::Extensions
