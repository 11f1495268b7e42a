/*
 * Holds an object's state and the typed ways to add and find its components. The creating and
 * adding templates record what only the concrete type can tell, its frame calls and how to copy
 * it, and then pass the component on as a plain Component. Lookups test each component's dynamic
 * type, and the tree searches follow the transforms' parent and child links. The component-side
 * lookups at the end forward to the owning object.
 */
#pragma once
// A thing in a scene: a transform, a name, a tag, a layer, an active flag and its components.
// Scenes own their objects and objects own their components; everything else holds Refs.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/Transform.h"

namespace engine {

class GameObject : public Object {
public:
    // Creates an object under `parent`, or as a root of the scene being built or the active scene.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // The same with a transform of a derived kind in place of the plain one (interface objects
    // are created with a RectTransform). Copies of the object keep that kind.
    template <class TTransform>
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>, "the transform derives from Transform");
        auto transform = std::make_unique<TTransform>();
        transform->_frameCalls = detail::FrameCallsOf<TTransform>();
        // The copy must be made where the concrete type is known. The cast holds because the
        // cloner is stored on a component of exactly this type.
        transform->_cloner = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<TTransform>(static_cast<const TTransform&>(original));
        };
        return CreateWith(std::move(name), parent, std::move(transform));
    }

    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    Transform* transform() const { return _transform; }
    // Built from the stored handle, which becomes 0 once the object has been destroyed.
    Scene scene() const { return Scene(_sceneHandle); }

    // The object's own flag only; activeInHierarchy also needs every ancestor's flag to be on.
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsDestroyRequested() const { return _destroyRequested; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        // These fields are filled in before Attach, which may enable the component at once and put
        // it on the phase lists according to _frameCalls.
        component->_frameCalls = detail::FrameCallsOf<T>();
        component->_fixedUpdateOrder = detail::FixedUpdateOrderOf<T>();
        component->_contactCallbacks = detail::ContactCallbacksOf<T>();
        // A type that cannot be copied is given no cloner here.
        if constexpr (std::is_copy_constructible_v<T>) {
            component->_cloner = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        // The match is by dynamic type, so T may be a base class or an interface. Among several
        // matches the earliest added wins, and the transform comes before them all.
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match) found.push_back(match);
        }
        return found;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Cuts off the whole branch, since everything under an inactive object is inactive too.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (Transform* child : _transform->children()) {
            if (auto* found = child->gameObject()->template GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* at = _transform; at; at = at->parent()) {
            const GameObject* owner = at->gameObject();
            // Skips rather than stops, because an ancestor may be active above an inactive object:
            // from C under inactive B under active A, only A is searched.
            if (!includeInactive && !owner->activeInHierarchy()) continue;
            if (auto* found = owner->GetComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Engine;
    friend class Transform;

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        // Appends to one shared vector down the tree, so results come parent first, then child by
        // child, in the order components were added.
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (Transform* child : _transform->children())
            child->gameObject()->CollectInChildren(found, includeInactive);
    }

    // Owns the components, with the transform in slot 0 and the others in the order they were
    // added.
    std::vector<std::unique_ptr<Component>> _components;
    // Points into slot 0 without owning it; RequestDestroy refuses a lone transform, which keeps
    // this pointer valid.
    Transform* _transform = nullptr;
    bool _activeSelf = true;
    // Set once by Engine::Introduce, even when the object is inactive at that moment.
    bool _introduced = false;
    // Set for a whole subtree as soon as its destruction is queued, while the objects still exist.
    // A delayed request sets it only when due.
    bool _destroyRequested = false;
    std::string _tag = "Untagged";
    int _layer = 0;
    // The owning scene: positive for a loaded one, -1 for the persistent scene, -2 for prefabs,
    // and 0 before an object is placed or after it is destroyed.
    int _sceneHandle = 0;
};

// These bodies call into GameObject, so they must come after its full definition.
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

// Every T in the trees of these root objects, inactive ones included.
template <class T>
std::vector<T*> ComponentsUnder(const std::vector<GameObject*>& roots) {
    // Roots should not contain one another: a component under two of the listed objects would
    // appear twice.
    std::vector<T*> found;
    for (GameObject* root : roots) {
        for (T* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
    }
    return found;
}

}  // namespace engine
