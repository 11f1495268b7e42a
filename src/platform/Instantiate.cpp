// Instantiate: copies an object tree with its components, pointing the copies' references that lead
// into the original tree at the matching copies.
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/EngineScenes.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace engine {
namespace {

// Gathers what one Clone call needs to redirect references. In `copies` a null value means that
// the original belongs to the tree but has no copy yet, so Covers still answers true for it.
// `tracked` holds the references to look at once copying is over; Untrack drops one again.
class CloneRemapImpl : public detail::CloneRemap {
public:
    std::unordered_map<const Object*, Object*> copies;
    std::unordered_set<detail::RefBase*> tracked;

    void Track(detail::RefBase* ref) override { tracked.insert(ref); }
    void Untrack(detail::RefBase* ref) override { tracked.erase(ref); }
    bool Covers(const Object* original) const override { return original && copies.count(original); }
};

}  // namespace

GameObject* Engine::Clone(const GameObject& original, Transform* parent, bool worldPositionStays) {
    std::vector<GameObject*> originals;
    detail::CollectSubtree(const_cast<GameObject*>(&original), originals);

    CloneRemapImpl remap;
    std::vector<std::unique_ptr<GameObject>> copies;
    for (GameObject* source : originals) {
        // A transform of a derived kind is copied whole; a plain one is made fresh.
        std::unique_ptr<Transform> transform;
        if (auto cloner = source->_transform->_cloner) {
            transform.reset(static_cast<Transform*>(cloner(*source->_transform).release()));
            transform->_cloner = cloner;
            transform->_frameCalls = source->_transform->_frameCalls;
        }
        auto copy = std::unique_ptr<GameObject>(new GameObject(source->name(), std::move(transform)));
        // Game objects enter the map here, before any component is copied, so that a reference to
        // any object in the tree is already covered.
        remap.copies[source] = copy.get();
        copies.push_back(std::move(copy));
    }
    // Placeholders first so that Refs to components not yet copied are recognised.
    for (GameObject* source : originals) {
        for (auto& c : source->_components) remap.copies[c.get()] = nullptr;
    }

    // The remap is active only while the loop below runs the component cloners. The registry keeps
    // a bare pointer to this local variable, so it is cleared again further down.
    detail::CloneRemap::SetActive(&remap);
    for (std::size_t i = 0; i < originals.size(); ++i) {
        GameObject* source = originals[i];
        GameObject* copy = copies[i].get();
        copy->_activeSelf = source->_activeSelf;
        copy->_tag = source->_tag;
        copy->_layer = source->_layer;
        // Replaces the transform's null placeholder. The transform was made together with its
        // object above, which is why the component loop skips it.
        remap.copies[source->_transform] = copy->_transform;
        copy->_transform->_localPosition = source->_transform->_localPosition;
        copy->_transform->_localRotation = source->_transform->_localRotation;
        copy->_transform->_localScale = source->_transform->_localScale;
        for (auto& c : source->_components) {
            if (c.get() == source->_transform) continue;
            if (!c->_cloner) {
                Log::Error("Instantiate: a component of " + source->name() +
                           " cannot be copied and is left out.");
                // The placeholder stays null, so references to this component are not retargeted
                // below.
                continue;
            }
            std::unique_ptr<Component> duplicate = c->_cloner(*c);
            // Carrying the cloner over lets the duplicate be cloned in its turn.
            duplicate->_cloner = c->_cloner;
            duplicate->_frameCalls = c->_frameCalls;
            duplicate->_fixedUpdateOrder = c->_fixedUpdateOrder;
            duplicate->_gameObject = copy;
            remap.copies[c.get()] = duplicate.get();
            copy->_components.push_back(std::move(duplicate));
        }
    }
    detail::CloneRemap::SetActive(nullptr);
    // Runs after the whole tree is copied, since a component may refer to one that is copied
    // later. References whose target lies outside the tree are not found in the map and keep their
    // target.
    for (detail::RefBase* ref : remap.tracked) {
        auto it = remap.copies.find(ref->object());
        if (it != remap.copies.end() && it->second) ref->Retarget(it->second);
    }

    // Rebuild the hierarchy of the copies.
    for (std::size_t i = 1; i < originals.size(); ++i) {
        Transform* sourceParent = originals[i]->_transform->_parent;
        auto* parentCopy = static_cast<GameObject*>(remap.copies[sourceParent->gameObject()]);
        copies[i]->_transform->_parent = parentCopy->_transform;
        parentCopy->_transform->_children.push_back(copies[i]->_transform);
    }

    GameObject* root = copies[0].get();
    root->SetName(original.name() + "(Clone)");
    int sceneHandle = parent ? parent->gameObject()->_sceneHandle : SceneForNewRoot();
    // A handle that matches no scene falls back to the active scene, except 0, which is kept as it
    // is.
    if (!FindScene(sceneHandle) && sceneHandle != 0) sceneHandle = _scenes->activeHandle;
    for (auto& copy : copies) {
        // The bare pointer is taken first because the move leaves `copy` null.
        GameObject* raw = copy.get();
        AddToScene(std::move(copy), sceneHandle);
        for (auto& c : raw->_components) RegisterComponent(c.get());
    }
    if (parent) {
        // The copy took over the local values unchanged. Without rotation or scaling, an original
        // at local x 1 under a parent at 5 stands at 6; its copy under a parent at 10 would stand
        // at 11, and worldPositionStays brings it back to 6.
        Vector3 worldPosition = original._transform->position();
        Quaternion worldRotation = original._transform->rotation();
        root->_transform->_parent = parent;
        parent->_children.push_back(root->_transform);
        if (worldPositionStays) root->_transform->SetPositionAndRotation(worldPosition, worldRotation);
    } else if (original._transform->_parent) {
        // With no parent, the local values would be read as world values, so the original's world
        // pose is applied instead.
        root->_transform->SetPositionAndRotation(original._transform->position(),
                                                 original._transform->rotation());
    }

    // Introduce is left out here only while the innermost scene being built is the one the root
    // joined.
    if (!IsBuilding() || _building.back().sceneHandle != root->_sceneHandle) {
        std::vector<GameObject*> created;
        // Collected anew because the entries of `copies` were moved into the scene.
        detail::CollectSubtree(root, created);
        for (GameObject* member : created) Introduce(member);
    }
    return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return EngineInternal().Clone(original, parent, worldPositionStays);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    // Passes false because the pose is overwritten on the next line anyway.
    GameObject* copy = EngineInternal().Clone(original, parent, false);
    copy->transform()->SetPositionAndRotation(position, rotation);
    return copy;
}

// ---- Clone remap registry ----

namespace detail {
namespace {
// One slot per thread, so a clone on one thread does not see references copied on another.
thread_local CloneRemap* activeRemap = nullptr;
}
CloneRemap* CloneRemap::Active() {
    return activeRemap;
}
void CloneRemap::SetActive(CloneRemap* remap) {
    activeRemap = remap;
}
}  // namespace detail

}  // namespace engine
