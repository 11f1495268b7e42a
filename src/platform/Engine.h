#pragma once
// The engine: owns the scenes and their objects, runs the frame loop and the component lifecycle.
// One engine is current at a time (the game's, or a test's). Engine::Tick runs, in order:
//   pending scene loads and unloads, input, fixed steps (fixed update, physics), update, routines,
//   tweens, animators, late update, navigation (obstacle carving), interface layout, drawing, end of frame
//   (end-of-frame waits, delayed and requested destruction).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/PhaseList.h"
#include "platform/Quaternion.h"
#include "platform/SceneManager.h"
#include "platform/Vector.h"

namespace engine {

namespace detail {
std::size_t NextServiceSlot();
// A service type's slot, the same in every engine; given out on the type's first use.
template <class T>
std::size_t ServiceSlot() {
    static const std::size_t slot = NextServiceSlot();
    return slot;
}
}  // namespace detail

// The places in a frame where engine services (physics, routines, tweens, animators, navigation,
// interface layout, drawing, input) plug in.
enum class FramePhase {
    Input,
    FixedStep,
    Routines,
    Tweens,
    Animation,
    Navigation,
    Layout,
    Render,
    EndOfFrame,
    Count
};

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
    // when it takes one) and destroyed with the engine after its scenes, latest first. Each service
    // type has a fixed slot, so finding one is an index, not a lookup by name.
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
        std::size_t slot = detail::ServiceSlot<T>();
        holder->slot = slot;
        _services.push_back(std::move(holder));
        if (_serviceSlots.size() <= slot) _serviceSlots.resize(slot + 1, nullptr);
        _serviceSlots[slot] = service;
        return *service;
    }
    // The service if it has been made, else null.
    template <class T>
    T* FindService() {
        std::size_t slot = detail::ServiceSlot<T>();
        return slot < _serviceSlots.size() ? static_cast<T*>(_serviceSlots[slot]) : nullptr;
    }

    // Builds a template tree that is never awake and never found by searches; returns its root.
    GameObject* BuildPrefab(const std::function<GameObject*()>& build);
    bool IsPrefab(const GameObject* object) const;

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
    // The engine's own types reach the calls below through EngineInternal (EngineInternal.h).
    friend class EngineInternal;

    struct SceneData;
    struct Scenes;
    // Game, unscaled and fixed time are counts of nanoseconds, so that sums stay exact however long a
    // session runs (a float sum stops advancing by 1/60 s past 2^19 s); Time hands the game its float
    // views. Frame lengths are rounded to the nanosecond as they are added.
    struct Clock {
        std::int64_t timeNanos = 0, unscaledTimeNanos = 0, fixedTimeNanos = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1;
        double manualRealTime = 0;
        std::int64_t frameCount = 0;
        int targetFrameRate = -1;
        bool inFixedStep = false;
        bool quitRequested = false;
        std::vector<std::string> openedURLs;
        std::function<double()> realClock;

        static std::int64_t Nanos(float seconds) { return std::llround(static_cast<double>(seconds) * 1e9); }
        static double Seconds(std::int64_t nanos) { return static_cast<double>(nanos) * 1e-9; }
    };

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
    // Builds into `reservedHandle` when a handle was set aside for it (a load that waited), else a new one.
    Scene BuildScene(const std::string& name, const SceneBuilder& builder, LoadSceneMode mode,
                     int reservedHandle = 0);
    void UnloadNow(int handle);
    Scenes& SceneState() { return *_scenes; }
    Clock& clock() { return _clock; }
    // A frame (or the delivery of a pause or quit) is under way: a scene change that would free the caller
    // waits for the start of the next frame.
    bool InFrame() const { return _running > 0; }

    void ProcessSceneOperations();
    void RunPendingStarts();
    void RunFixedSteps();
    // Puts a component on, or takes it off, the phase lists its state and type call for.
    void JoinPhases(Component* component);
    void LeavePhases(Component* component);
    void ProcessDelayedDestroys();
    void ProcessDestroyQueue();
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    void RemoveDeadObjects();
    void CompactComponents();
    void TearDown();

    struct ServiceBase {
        virtual ~ServiceBase() = default;
        std::size_t slot = 0;
    };
    template <class T>
    struct ServiceHolder : ServiceBase {
        template <class... Args>
        explicit ServiceHolder(Args&... args) : value(args...) {}
        T value;
    };
    struct Running {
        int& depth;
        explicit Running(int& d) : depth(d) { ++depth; }
        ~Running() { --depth; }
    };

    Clock _clock;
    std::vector<std::unique_ptr<ServiceBase>> _services;
    std::vector<void*> _serviceSlots;
    float _fixedAccumulator = 0;
    Event<> _phases[static_cast<int>(FramePhase::Count)];
    // Every component, in the order they were added to their objects (searches, pause and quit).
    std::vector<Component*> _components;
    bool _componentsHaveGaps = false;
    int _walking = 0;
    int _running = 0;
    std::uint64_t _nextOrder = 1;
    // Enabled components waiting for their start, then those whose types take part in each phase.
    // Fixed updates come in one list per fixed-update order of their types, walked lowest first.
    PhaseList _starts, _updates, _lateUpdates;
    std::map<int, PhaseList> _fixedUpdates;
    struct PendingDestroy {
        Ref<Object> target;
        std::int64_t dueTimeNanos;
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

// A single instance found by type and kept: the cached one while its object lives, else the first one
// among the loaded scenes, which the cache then keeps; null when there is none.
template <class T>
T* CachedInstance(Ref<T>& cache) {
    if (!cache) cache = FindObjectOfType<T>();
    return cache.get();
}

}  // namespace engine
