/*
 * Answers questions about scenes and takes requests to load or unload them, all against the
 * current engine's scene state. A Scene is only a number that is looked up at each call, so a
 * stale one finds nothing. Requests that must wait go into one pending list, and their
 * AsyncOperation reports the end. Errors are logged and returned as an invalid Scene, null or
 * false.
 */
#include "platform/SceneManager.h"

#include "platform/EngineScenes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace engine {
namespace {

EngineInternal::Scenes& State() {
    return EngineInternal().SceneState();
}

EngineInternal::SceneData* FindScene(int handle) {
    // Checking for an engine first lets Scene handles be queried when none exists; State() makes
    // no such check.
    return Engine::HasCurrent() ? EngineInternal().FindScene(handle) : nullptr;
}

}  // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
    if (!handler) return;
    // Finish() raises the event once, so a late handler would never run if it were merely added.
    if (_done) {
        handler(*this);
        return;
    }
    _completed.Add(std::move(handler));
}

void AsyncOperation::Finish() {
    // Set before raising, so that a handler which adds another one gets it called at once instead
    // of losing it to Clear().
    _done = true;
    _completed.Raise(*this);
    _completed.Clear();
}

// ---- Scene handle ----

bool Scene::IsValid() const {
    return _handle != 0 && FindScene(_handle);
}

bool Scene::isLoaded() const {
    auto* data = FindScene(_handle);
    return data && data->loaded;
}

std::string Scene::name() const {
    auto* data = FindScene(_handle);
    return data ? data->name : std::string();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    auto* data = FindScene(_handle);
    if (!data) return roots;
    for (auto& object : data->objects) {
        // Objects already marked for destruction are left out although the scene still owns them.
        // The returned pointers do not keep the objects alive.
        if (!object->transform()->parent() && !object->IsDestroyRequested()) roots.push_back(object.get());
    }
    return roots;
}

// ---- Loading and unloading ----

void SceneManager::RegisterBuilder(const std::string& name, SceneBuilder builder) {
    State().builders[name] = std::move(builder);
}

void SceneManager::AddBuilderProvider(SceneBuilderProvider provider) {
    State().providers.push_back(std::move(provider));
}

bool SceneManager::CanLoad(const std::string& name) {
    return State().FindBuilder(name).has_value();
}

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto builder = State().FindBuilder(name);
    if (!builder) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no scene has that name.");
        return Scene();
    }
    EngineInternal engine;
    // Only a single load inside a frame is queued; an additive one is built at once even
    // mid-frame.
    if (mode == LoadSceneMode::Single && engine.InFrame()) {
        // Unloading now could free the very component that asked, in the middle of its call: the
        // load waits for the start of the next frame, into the scene whose handle it returns now.
        auto& state = State();
        int handle = state.nextHandle++;
        state.pending.push_back({true, name, mode, handle, std::make_shared<AsyncOperation>(), {}});
        return Scene(handle);
    }
    return engine.BuildScene(name, *builder, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!CanLoad(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no scene has that name.");
        return nullptr;
    }
    auto progress = std::make_shared<AsyncOperation>();
    // Queued even outside a frame. The 0 sits where LoadScene puts its reserved handle, as this
    // caller is given no Scene in advance.
    State().pending.push_back({true, name, mode, 0, progress, {}});
    return progress;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene, std::function<void()> completed) {
    auto& state = State();
    auto* data = FindScene(scene.handle());
    // Negative handles are refused even if they have data, and so is a second request for the same
    // scene.
    if (!data || scene.handle() < 0 || !data->loaded || data->unloadRequested) {
        Log::Error("UnloadSceneAsync: the scene is not loaded.");
        return nullptr;
    }
    int remaining = 0;
    // Scenes already due to unload do not count. With A and B loaded, unloading A is accepted (2
    // remain), but then B is refused (1 remains), although both are still in the list. Loads still
    // pending do not count either.
    for (auto& loaded : state.loaded) remaining += loaded->unloadRequested ? 0 : 1;
    if (remaining <= 1) {
        Log::Error("UnloadSceneAsync: the last loaded scene cannot be unloaded.");
        return nullptr;
    }
    // Marked now, not when the unload runs, because the checks above rely on it for later requests
    // in the same frame.
    data->unloadRequested = true;
    auto progress = std::make_shared<AsyncOperation>();
    state.pending.push_back(
        {false, data->name, LoadSceneMode::Additive, data->handle, progress, std::move(completed)});
    return progress;
}

Scene SceneManager::GetActiveScene() {
    return Scene(State().activeHandle);
}

bool SceneManager::SetActiveScene(Scene scene) {
    auto* data = FindScene(scene.handle());
    if (!data || scene.handle() < 0 || !data->loaded) {
        Log::Error("SetActiveScene: the scene is not loaded.");
        return false;
    }
    State().activeHandle = scene.handle();
    return true;
}

int SceneManager::sceneCount() {
    // Includes scenes that are waiting to be unloaded.
    return static_cast<int>(State().loaded.size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto& loaded = State().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size())) return Scene();
    return Scene(loaded[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (auto& loaded : State().loaded) {
        // When several loaded scenes share a name, the first in the list wins.
        if (loaded->name == name) return Scene(loaded->handle);
    }
    return Scene();
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return State().sceneLoaded;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    return State().sceneUnloaded;
}

void SceneManager::MoveGameObjectToScene(GameObject* root, Scene scene) {
    // Only roots can move, since a child has to stay in its parent's scene.
    if (!root || root->transform()->parent()) return;
    EngineInternal().MoveToScene(root, scene.handle());
}

}  // namespace engine
