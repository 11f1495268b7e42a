// Scenes as the owners of objects: building and unloading them (at once, or at the start of a frame
// for what was asked during the last), and moving objects between them.
#include <unordered_set>
#include <vector>

#include "platform/EngineScenes.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace engine {

// Appends without clearing, so a caller reusing the vector must empty it first. Parents come
// before their children.
void detail::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform()->children()) CollectSubtree(child->gameObject(), out);
}

// A builder registered under the name wins over the providers, which are asked in order until one
// answers.
std::optional<SceneBuilder> Engine::Scenes::FindBuilder(const std::string& name) const {
    if (auto it = builders.find(name); it != builders.end()) return it->second;
    for (const auto& provider : providers) {
        if (auto builder = provider(name)) return builder;
    }
    return std::nullopt;
}

// Makes the scene record, lets the builder fill it, and only then wakes the objects, so an Awake
// can find everything the builder made.
Scene Engine::BuildScene(const std::string& name, const SceneBuilder& builder, LoadSceneMode mode,
                         int reservedHandle) {
    if (mode == LoadSceneMode::Single) {
        std::vector<int> handles;
        // Handles are copied first because UnloadNow erases from the list being read. The
        // persistent and prefab scenes are not in that list, so a Single load leaves them alone.
        for (auto& loaded : _scenes->loaded) handles.push_back(loaded->handle);
        for (int handle : handles) UnloadNow(handle);
    }
    auto data = std::make_unique<SceneData>();
    // A queued load brings the handle it was given when asked for; 0 means the next free one is
    // taken.
    data->handle = reservedHandle != 0 ? reservedHandle : _scenes->nextHandle++;
    data->name = name;
    SceneData* scene = data.get();
    _scenes->loaded.push_back(std::move(data));
    if (_scenes->activeHandle == 0 || !FindScene(_scenes->activeHandle))
        _scenes->activeHandle = scene->handle;

    // While this entry is on top, new roots land in this scene and their waking is held back. It
    // is popped before the waking below, so a root made in an Awake goes to the enclosing build's
    // scene or else the active one, which may not be this scene.
    _building.push_back({scene->handle});
    builder(Scene(scene->handle));
    _building.pop_back();

    // Objects wake in the order the scene made them.
    std::vector<Ref<GameObject>> created;
    // A snapshot of Refs, since waking one object may add objects to the scene or destroy others.
    for (auto& object : scene->objects) created.emplace_back(object.get());
    for (auto& object : created) {
        if (object) Introduce(object.get());
    }
    scene->loaded = true;
    _scenes->sceneLoaded.Raise(Scene(scene->handle), mode);
    return Scene(scene->handle);
}

void Engine::UnloadNow(int handle) {
    SceneData* scene = FindScene(handle);
    // Negative handles, the persistent scene and the prefabs, cannot be unloaded.
    if (!scene || handle < 0) return;
    std::vector<Ref<GameObject>> roots;
    for (auto& object : scene->objects) {
        // Only roots are gathered, as DestroyNow takes their descendants along.
        if (!object->transform()->parent()) roots.emplace_back(object.get());
    }
    for (auto& root : roots) {
        if (root) DestroyNow(root.get());
    }
    ProcessDestroyQueue();
    RemoveDeadObjects();
    CompactComponents();
    std::erase_if(_scenes->loaded,
                  [handle](const std::unique_ptr<SceneData>& s) { return s->handle == handle; });
    if (_scenes->activeHandle == handle) {
        // The longest-loaded scene takes over: with 1, 3, 4 loaded and 3 active, unloading 3 makes
        // 1 active. With none left the handle is 0.
        _scenes->activeHandle = _scenes->loaded.empty() ? 0 : _scenes->loaded.front()->handle;
    }
    _scenes->sceneUnloaded.Raise(Scene(handle));
}

void Engine::ProcessSceneOperations() {
    // Operations asked for while these run wait for the next frame.
    auto operations = std::move(_scenes->pending);
    _scenes->pending.clear();
    for (auto& operation : operations) {
        if (operation.load) {
            auto builder = _scenes->FindBuilder(operation.name);
            if (builder) BuildScene(operation.name, *builder, operation.mode, operation.handle);
        } else {
            UnloadNow(operation.handle);
        }
        // The callback and Finish follow for a load whose name had no builder too, so whoever
        // waits on the operation is still told.
        if (operation.completed) operation.completed();
        operation.progress->Finish();
    }
}

// -1 and -2 name the two built-in scenes. 0 matches no loaded scene, since handles count up from
// 1.
Engine::SceneData* Engine::FindScene(int handle) {
    if (handle == -1) return _scenes->dontDestroyOnLoad.get();
    if (handle == -2) return _scenes->prefabs.get();
    for (auto& scene : _scenes->loaded) {
        if (scene->handle == handle) return scene.get();
    }
    return nullptr;
}

bool Engine::IsPrefab(const GameObject* object) const {
    return object->_sceneHandle == -2;
}

// The innermost build wins. The result may be 0 when no scene is active, which AddToScene answers
// by making one.
int Engine::SceneForNewRoot() const {
    if (!_building.empty()) return _building.back().sceneHandle;
    return _scenes->activeHandle;
}

void Engine::AddToScene(std::unique_ptr<GameObject> object, int sceneHandle) {
    SceneData* scene = FindScene(sceneHandle);
    if (!scene) {
        // No scene is loaded yet: objects still need a home, so an untitled scene becomes active.
        auto untitled = std::make_unique<SceneData>();
        untitled->handle = _scenes->nextHandle++;
        untitled->name = "Untitled";
        untitled->loaded = true;
        scene = untitled.get();
        _scenes->loaded.push_back(std::move(untitled));
        if (_scenes->activeHandle == 0) _scenes->activeHandle = scene->handle;
    }
    object->_sceneHandle = scene->handle;
    scene->objects.push_back(std::move(object));
}

// Moves ownership of the object and its descendants, keeping the relative order on both sides:
// moving B out of A, B, C leaves A, C.
void Engine::MoveToScene(GameObject* root, int sceneHandle) {
    SceneData* from = FindScene(root->_sceneHandle);
    SceneData* to = FindScene(sceneHandle);
    if (!from || !to || from == to) return;
    std::vector<GameObject*> subtree;
    detail::CollectSubtree(root, subtree);
    std::unordered_set<GameObject*> moving(subtree.begin(), subtree.end());
    std::vector<std::unique_ptr<GameObject>> kept;
    for (auto& owned : from->objects) {
        if (moving.count(owned.get())) {
            owned->_sceneHandle = to->handle;
            to->objects.push_back(std::move(owned));
        } else {
            kept.push_back(std::move(owned));
        }
    }
    from->objects = std::move(kept);
}

GameObject* Engine::BuildPrefab(const std::function<GameObject*()>& build) {
    // Objects made as roots during the build get handle -2, and Introduce turns away such objects,
    // so a prefab's components are not woken.
    _building.push_back({-2});
    GameObject* root = build();
    _building.pop_back();
    return root;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object->name());
        return;
    }
    EngineInternal().MoveToScene(object, -1);
}

// Erasing the owning pointer is what frees an object, so pointers to objects given handle 0 by
// DestroyNow must not be used after this.
void Engine::RemoveDeadObjects() {
    auto sweep = [](SceneData& scene) {
        std::erase_if(scene.objects,
                      [](const std::unique_ptr<GameObject>& o) { return o->_sceneHandle == 0; });
    };
    for (auto& scene : _scenes->loaded) sweep(*scene);
    sweep(*_scenes->dontDestroyOnLoad);
    sweep(*_scenes->prefabs);
}

}  // namespace engine
