#pragma once
// The engine's private scene records, shared by the engine's own source files.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/EngineInternal.h"

namespace engine {

struct Engine::SceneData {
    int handle = 0;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> objects;
    bool loaded = false;
    bool unloadRequested = false;
};

struct Engine::Scenes {
    struct Operation {
        bool load = true;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Additive;
        int handle = 0;
        std::shared_ptr<AsyncOperation> progress;
        std::function<void()> completed;
    };

    // Loaded scenes in load order.
    std::vector<std::unique_ptr<SceneData>> loaded;
    std::unique_ptr<SceneData> dontDestroyOnLoad;
    std::unique_ptr<SceneData> prefabs;
    int activeHandle = 0;
    int nextHandle = 1;
    std::unordered_map<std::string, SceneBuilder> builders;
    std::vector<SceneBuilderProvider> providers;
    std::vector<Operation> pending;
    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;

    std::optional<SceneBuilder> FindBuilder(const std::string& name) const;
};

namespace detail {
// The object and its descendants, depth first.
void CollectSubtree(GameObject* root, std::vector<GameObject*>& out);
}  // namespace detail

}  // namespace engine
