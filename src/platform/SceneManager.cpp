#include "platform/SceneManager.h"

#include "platform/Engine.h"
#include "platform/EngineScenes.h"
#include "platform/Log.h"

namespace engine {
namespace {

Engine::Scenes& State() {
    return Engine::Current().SceneState();
}

}  // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
    if (!handler) return;
    if (_done) {
        handler(*this);
        return;
    }
    _completed.Add(std::move(handler));
}

void AsyncOperation::Finish() {
    _done = true;
    _completed.Raise(*this);
    _completed.Clear();
}

std::optional<SceneBuilder> Engine::Scenes::FindBuilder(const std::string& name) const {
    if (auto it = builders.find(name); it != builders.end()) return it->second;
    for (const auto& provider : providers) {
        if (auto builder = provider(name)) return builder;
    }
    return std::nullopt;
}

// ---- Scene handle ----

bool Scene::IsValid() const {
    return _handle != 0 && Engine::HasCurrent() && Engine::Current().FindScene(_handle);
}

bool Scene::isLoaded() const {
    auto* data = Engine::HasCurrent() ? Engine::Current().FindScene(_handle) : nullptr;
    return data && data->loaded;
}

std::string Scene::name() const {
    auto* data = Engine::HasCurrent() ? Engine::Current().FindScene(_handle) : nullptr;
    return data ? data->name : std::string();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    auto* data = Engine::HasCurrent() ? Engine::Current().FindScene(_handle) : nullptr;
    if (!data) return roots;
    for (auto& object : data->objects) {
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
    return Engine::Current().BuildScene(name, *builder, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!CanLoad(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no scene has that name.");
        return nullptr;
    }
    auto progress = std::make_shared<AsyncOperation>();
    State().pending.push_back({true, name, mode, 0, progress, {}});
    return progress;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene, std::function<void()> completed) {
    auto& state = State();
    auto* data = Engine::Current().FindScene(scene.handle());
    if (!data || scene.handle() < 0 || !data->loaded || data->unloadRequested) {
        Log::Error("UnloadSceneAsync: the scene is not loaded.");
        return nullptr;
    }
    int remaining = 0;
    for (auto& loaded : state.loaded) remaining += loaded->unloadRequested ? 0 : 1;
    if (remaining <= 1) {
        Log::Error("UnloadSceneAsync: the last loaded scene cannot be unloaded.");
        return nullptr;
    }
    data->unloadRequested = true;
    auto progress = std::make_shared<AsyncOperation>();
    state.pending.push_back(
        {false, data->name, LoadSceneMode::Additive, data->handle, progress, std::move(completed)});
    return progress;
}

Scene Engine::BuildScene(const std::string& name, const SceneBuilder& builder, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        std::vector<int> handles;
        for (auto& loaded : _scenes->loaded) handles.push_back(loaded->handle);
        for (int handle : handles) UnloadNow(handle);
    }
    auto data = std::make_unique<SceneData>();
    data->handle = _scenes->nextHandle++;
    data->name = name;
    SceneData* scene = data.get();
    _scenes->loaded.push_back(std::move(data));
    if (_scenes->activeHandle == 0 || !FindScene(_scenes->activeHandle))
        _scenes->activeHandle = scene->handle;

    _building.push_back({scene->handle});
    builder(Scene(scene->handle));
    _building.pop_back();

    // Objects wake in the order the scene made them.
    std::vector<Ref<GameObject>> created;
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
    if (!scene || handle < 0) return;
    std::vector<Ref<GameObject>> roots;
    for (auto& object : scene->objects) {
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
            if (builder) BuildScene(operation.name, *builder, operation.mode);
        } else {
            UnloadNow(operation.handle);
        }
        if (operation.completed) operation.completed();
        operation.progress->Finish();
    }
}

Scene SceneManager::GetActiveScene() {
    return Scene(State().activeHandle);
}

bool SceneManager::SetActiveScene(Scene scene) {
    auto* data = Engine::Current().FindScene(scene.handle());
    if (!data || scene.handle() < 0 || !data->loaded) {
        Log::Error("SetActiveScene: the scene is not loaded.");
        return false;
    }
    State().activeHandle = scene.handle();
    return true;
}

int SceneManager::sceneCount() {
    return static_cast<int>(State().loaded.size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto& loaded = State().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size())) return Scene();
    return Scene(loaded[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (auto& loaded : State().loaded) {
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

}  // namespace engine
