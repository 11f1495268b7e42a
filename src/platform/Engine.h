#pragma once
// The engine: owns the scenes and their objects, runs the frame loop and the component lifecycle.
// One engine is current at a time (the game's, or a test's). Engine::Tick runs, in order:
//   pending scene loads and unloads, input, fixed steps (fixed update, physics), update, routines,
//   tweens, animators, late update, drawing, end of frame (end-of-frame waits, delayed and requested
//   destruction).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/SceneManager.h"
#include "platform/Vector.h"

namespace engine {

// The places in a frame where engine services (physics, routines, tweens, animators, drawing, input)
// plug in.
enum class FramePhase { Input, FixedStep, Routines, Tweens, Animation, Render, EndOfFrame, Count };

class Engine {
public:
    Engine();
    // Tears every scene down (disable and destroy calls); quit is delivered only by Quit().
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Advances one frame by `unscaledSeconds` of real time.
    void Tick(float unscaledSeconds);
    // Delivers quit to every component, then tears the scenes down. Idempotent.
    void Quit();
    bool HasQuit() const { return _quit; }
    // Delivers the application's pause or resume to every component.
    void SetApplicationPaused(bool paused);

    // Where real time comes from. By default it advances with Tick, so tests stay deterministic.
    void SetRealClock(std::function<double()> secondsSinceStartup);

    // Raised at its point of every frame; FixedStep once per fixed step after the fixed updates.
    Event<>& Phase(FramePhase phase) { return _phases[static_cast<int>(phase)]; }
    // Raised when a component's object stops being active in the hierarchy, and when it is destroyed.
    Event<Component*> ComponentDeactivated;
    Event<Component*> ComponentDestroyed;
    // Raised before the engine tears down, so services can drop what they hold.
    Event<> ShuttingDown;

    // A per-engine service (a scheduler, a registry, a cache), made on first use (from the engine
    // when it takes one) and destroyed with the engine after its scenes, latest first.
    template <class T>
    T& Service() {
        if (T* existing = FindService<T>()) return *existing;
        std::unique_ptr<ServiceHolder<T>> holder;
        if constexpr (std::is_constructible_v<T, Engine&>) {
            holder = std::make_unique<ServiceHolder<T>>(*this);
        } else {
            holder = std::make_unique<ServiceHolder<T>>();
        }
        T* service = &holder->value;
        holder->key = std::type_index(typeid(T));
        _services.push_back(std::move(holder));
        _serviceIndex.emplace(std::type_index(typeid(T)), service);
        return *service;
    }
    // The service if it has been made, else null.
    template <class T>
    T* FindService() {
        auto it = _serviceIndex.find(std::type_index(typeid(T)));
        return it == _serviceIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Builds a template tree that is never awake and never found by searches; returns its root.
    GameObject* BuildPrefab(const std::function<GameObject*()>& build);
    bool IsPrefab(const GameObject* object) const;

    // Internal to the engine's own types.
    struct SceneData;
    SceneData* FindScene(int handle);
    void RegisterComponent(Component* component);
    void Introduce(GameObject* object);
    void ApplyActivation(GameObject* object, bool wasActive);
    void DeliverEnable(Component* component);
    void DeliverDisable(Component* component);
    void AddToScene(std::unique_ptr<GameObject> object, int sceneHandle);
    void MoveToScene(GameObject* root, int sceneHandle);
    int SceneForNewRoot() const;
    bool IsBuilding() const { return !_building.empty(); }
    void RequestDestroy(Object* object, float delaySeconds);
    GameObject* Clone(const GameObject& original, Transform* parent, bool worldPositionStays);
    Scene BuildScene(const std::string& name, const SceneBuilder& builder, LoadSceneMode mode);
    void UnloadNow(int handle);

    // Scene management (behind SceneManager's static functions).
    struct Scenes;
    Scenes& SceneState() { return *_scenes; }

    // Clocks (behind Time and Application).
    struct Clock {
        float time = 0, deltaTime = 0, unscaledTime = 0, unscaledDeltaTime = 0;
        float fixedTime = 0, fixedDeltaTime = 0.02f, timeScale = 1;
        double manualRealTime = 0;
        int frameCount = 0;
        int targetFrameRate = -1;
        bool inFixedStep = false;
        bool quitRequested = false;
        std::function<double()> realClock;
    };
    Clock& clock() { return _clock; }

    // Components registered during the walk are left for the next one. A scene loaded or unloaded
    // by a callback empties slots but does not close them up until the walk is over, so no
    // component is skipped or visited twice.
    template <class Fn>
    void ForEachComponent(Fn&& fn) {
        std::size_t count = _components.size();
        ++_walking;
        struct Leave {
            int& walking;
            ~Leave() { --walking; }
        } leave{_walking};
        // A quit inside the walk clears the registry.
        for (std::size_t i = 0; i < count && i < _components.size(); ++i) {
            if (Component* component = _components[i]) fn(component);
        }
    }

private:
    void ProcessSceneOperations();
    void RunPendingStarts();
    void RunFixedSteps();
    void ProcessDelayedDestroys();
    void ProcessDestroyQueue();
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    void RemoveDeadObjects();
    void CompactComponents();
    void TearDown();

    struct ServiceBase {
        virtual ~ServiceBase() = default;
        std::type_index key = typeid(void);
    };
    template <class T>
    struct ServiceHolder : ServiceBase {
        template <class... Args>
        explicit ServiceHolder(Args&... args) : value(args...) {}
        T value;
    };

    Clock _clock;
    std::vector<std::unique_ptr<ServiceBase>> _services;
    std::unordered_map<std::type_index, void*> _serviceIndex;
    float _fixedAccumulator = 0;
    Event<> _phases[static_cast<int>(FramePhase::Count)];
    std::vector<Component*> _components;
    bool _componentsHaveGaps = false;
    int _walking = 0;
    struct PendingDestroy {
        Ref<Object> target;
        float dueTime;
    };
    std::vector<PendingDestroy> _delayedDestroys;
    std::vector<Ref<Object>> _destroyQueue;
    struct BuildTarget {
        int sceneHandle;
    };
    std::vector<BuildTarget> _building;
    std::unique_ptr<Scenes> _scenes;
    bool _quit = false;
    bool _tornDown = false;
    Engine* _previous = nullptr;
};

// Copies an object with its children and components under `parent` (or into the active scene).
// The copy of the root is named "<name>(Clone)". Refs inside the tree point into the copy.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// The matching component of a copy of the component's object.
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false) {
    GameObject* copy = Instantiate(*original.gameObject(), parent, worldPositionStays);
    auto originals = original.gameObject()->template GetComponents<Component>();
    auto copies = copy->GetComponents<Component>();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (originals[i] == &original) return dynamic_cast<T*>(copies[i]);
    }
    return nullptr;
}

// Destroys a game object (with its children) or a component at the end of the frame, or after
// `delaySeconds` of game time.
void Destroy(Object* object, float delaySeconds = 0.0f);

// The first object of type T among the loaded scenes, in creation order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Engine& engine = Engine::Current();
    engine.ForEachComponent([&](Component* component) {
        if (found || component->IsDestroyRequested()) return;
        GameObject* owner = component->gameObject();
        if (engine.IsPrefab(owner) || (!includeInactive && !owner->activeInHierarchy())) return;
        found = dynamic_cast<T*>(component);
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    Engine& engine = Engine::Current();
    engine.ForEachComponent([&](Component* component) {
        if (component->IsDestroyRequested()) return;
        GameObject* owner = component->gameObject();
        if (engine.IsPrefab(owner) || (!includeInactive && !owner->activeInHierarchy())) return;
        if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    });
    return found;
}

}  // namespace engine
