#pragma once
// The engine's calls for its own types: objects and components reporting their changes, scenes and
// content files placing objects, Time reading the clocks. Only src/platform includes this header;
// game code goes through GameObject, SceneManager, Time and the free functions of Engine.h.
#include <memory>
#include <string>

#include "platform/Engine.h"

namespace engine {

class EngineInternal {
public:
    using SceneData = Engine::SceneData;
    using Scenes = Engine::Scenes;
    using Clock = Engine::Clock;

    explicit EngineInternal(Engine& engine) : _engine(engine) {}
    // The current engine's.
    EngineInternal() : _engine(Engine::Current()) {}

    SceneData* FindScene(int handle) { return _engine.FindScene(handle); }
    void RegisterComponent(Component* component) { _engine.RegisterComponent(component); }
    void Introduce(GameObject* object) { _engine.Introduce(object); }
    void ApplyActivation(GameObject* object, bool wasActive) { _engine.ApplyActivation(object, wasActive); }
    void DeliverEnable(Component* component) { _engine.DeliverEnable(component); }
    void DeliverDisable(Component* component) { _engine.DeliverDisable(component); }
    void AddToScene(std::unique_ptr<GameObject> object, int sceneHandle) {
        _engine.AddToScene(std::move(object), sceneHandle);
    }
    void MoveToScene(GameObject* root, int sceneHandle) { _engine.MoveToScene(root, sceneHandle); }
    int SceneForNewRoot() const { return _engine.SceneForNewRoot(); }
    bool IsBuilding() const { return _engine.IsBuilding(); }
    bool IsPrefab(const GameObject* object) const { return _engine.IsPrefab(object); }
    void RequestDestroy(Object* object, float delaySeconds) { _engine.RequestDestroy(object, delaySeconds); }
    GameObject* Clone(const GameObject& original, Transform* parent, bool worldPositionStays) {
        return _engine.Clone(original, parent, worldPositionStays);
    }
    Scene BuildScene(const std::string& name, const SceneBuilder& builder, LoadSceneMode mode) {
        return _engine.BuildScene(name, builder, mode);
    }
    void UnloadNow(int handle) { _engine.UnloadNow(handle); }
    Scenes& SceneState() { return _engine.SceneState(); }
    Clock& clock() { return _engine.clock(); }
    bool InFrame() const { return _engine.InFrame(); }

private:
    Engine& _engine;
};

}  // namespace engine
