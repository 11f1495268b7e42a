#include "platform/Engine.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/EngineScenes.h"
#include "platform/Log.h"

namespace engine {
namespace {

Engine* current = nullptr;

// Fixed steps owed after a long frame are capped so that one huge tick cannot stall the loop.
constexpr int kMaxFixedStepsPerTick = 1000;

void CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform()->children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

Engine::Engine() : _scenes(std::make_unique<Scenes>()) {
    _previous = current;
    current = this;
    _scenes->dontDestroyOnLoad = std::make_unique<SceneData>();
    _scenes->dontDestroyOnLoad->handle = -1;
    _scenes->dontDestroyOnLoad->name = "DontDestroyOnLoad";
    _scenes->dontDestroyOnLoad->loaded = true;
    _scenes->prefabs = std::make_unique<SceneData>();
    _scenes->prefabs->handle = -2;
    _scenes->prefabs->name = "Prefabs";
}

Engine::~Engine() {
    TearDown();
    // Latest first, each out of the index before it goes, so that one may still ask for an older one.
    while (!_services.empty()) {
        std::unique_ptr<ServiceBase> last = std::move(_services.back());
        _services.pop_back();
        _serviceIndex.erase(last->key);
        last.reset();
    }
    current = _previous;
}

Engine& Engine::Current() {
    return *current;
}
bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::SetRealClock(std::function<double()> secondsSinceStartup) {
    _clock.realClock = std::move(secondsSinceStartup);
}

void Engine::Tick(float unscaledSeconds) {
    if (_tornDown) return;
    unscaledSeconds = std::max(0.0f, unscaledSeconds);
    _clock.frameCount += 1;
    _clock.manualRealTime += unscaledSeconds;
    _clock.unscaledDeltaTime = unscaledSeconds;
    _clock.unscaledTime += unscaledSeconds;
    _clock.deltaTime = unscaledSeconds * _clock.timeScale;
    _clock.time += _clock.deltaTime;

    ProcessSceneOperations();
    Phase(FramePhase::Input).Raise();
    RunPendingStarts();
    RunFixedSteps();
    RunPendingStarts();
    ForEachComponent([](Component* c) {
        if (c->_enableDelivered && c->_startCalled) c->Update();
    });
    Phase(FramePhase::Routines).Raise();
    Phase(FramePhase::Tweens).Raise();
    Phase(FramePhase::Animation).Raise();
    ForEachComponent([](Component* c) {
        if (c->_enableDelivered && c->_startCalled) c->LateUpdate();
    });
    Phase(FramePhase::Render).Raise();
    Phase(FramePhase::EndOfFrame).Raise();
    ProcessDelayedDestroys();
    ProcessDestroyQueue();
    CompactComponents();
}

void Engine::RunPendingStarts() {
    ForEachComponent([](Component* c) {
        if (c->_enableDelivered && !c->_startCalled) {
            c->_startCalled = true;
            c->Start();
        }
    });
}

void Engine::RunFixedSteps() {
    float step = _clock.fixedDeltaTime;
    _fixedAccumulator += _clock.deltaTime;
    int steps = 0;
    float frameDelta = _clock.deltaTime;
    // A small tolerance keeps 0.02 s frames from losing a step to rounding.
    while (_fixedAccumulator + 1e-6f >= step && steps < kMaxFixedStepsPerTick) {
        _fixedAccumulator -= step;
        ++steps;
        _clock.inFixedStep = true;
        _clock.deltaTime = step;
        _clock.fixedTime += step;
        ForEachComponent([](Component* c) {
            if (c->_enableDelivered && c->_startCalled) c->FixedUpdate();
        });
        Phase(FramePhase::FixedStep).Raise();
        _clock.inFixedStep = false;
        _clock.deltaTime = frameDelta;
    }
    if (steps == kMaxFixedStepsPerTick) _fixedAccumulator = 0;
}

void Engine::SetApplicationPaused(bool paused) {
    ForEachComponent([paused](Component* c) {
        if (c->_awakeCalled && !c->_destroyRequested) c->OnApplicationPause(paused);
    });
}

void Engine::Quit() {
    if (_quit) return;
    _quit = true;
    _clock.quitRequested = true;
    ForEachComponent([](Component* c) {
        if (c->_awakeCalled) c->OnApplicationQuit();
    });
    TearDown();
}

void Engine::TearDown() {
    if (_tornDown) return;
    ShuttingDown.Raise();
    auto destroyAll = [this](SceneData& scene) {
        std::vector<Ref<GameObject>> roots;
        for (auto& object : scene.objects) {
            if (!object->transform()->parent()) roots.emplace_back(object.get());
        }
        for (auto& root : roots) {
            if (root) DestroyNow(root.get());
        }
    };
    // Scenes in reverse load order, surviving objects last, as a quitting game would.
    for (auto it = _scenes->loaded.rbegin(); it != _scenes->loaded.rend(); ++it) destroyAll(**it);
    destroyAll(*_scenes->dontDestroyOnLoad);
    ProcessDestroyQueue();
    RemoveDeadObjects();
    _scenes->loaded.clear();
    _scenes->dontDestroyOnLoad->objects.clear();
    _scenes->prefabs->objects.clear();
    _components.clear();
    _tornDown = true;
}

// ---- Objects and lifecycle ----

void Engine::RegisterComponent(Component* component) {
    component->_registryIndex = static_cast<int>(_components.size());
    _components.push_back(component);
}

void Engine::Introduce(GameObject* object) {
    if (object->_introduced || IsPrefab(object)) return;
    object->_introduced = true;
    if (!object->activeInHierarchy()) return;
    for (std::size_t i = 0; i < object->_components.size(); ++i) {
        Component* c = object->_components[i].get();
        if (!c->_awakeCalled) {
            c->_awakeCalled = true;
            c->Awake();
        }
        if (c->IsEnabledSelf() && !c->_enableDelivered && !c->_destroyRequested) DeliverEnable(c);
    }
}

void Engine::DeliverEnable(Component* c) {
    c->_enableDelivered = true;
    c->OnEnable();
}

void Engine::DeliverDisable(Component* c) {
    c->_enableDelivered = false;
    c->OnDisable();
}

void Engine::ApplyActivation(GameObject* object, bool wasActive) {
    bool nowActive = object->activeInHierarchy();
    if (wasActive == nowActive) return;
    // Members switched off themselves (or under such a member) stay inactive either way.
    std::vector<Ref<GameObject>> affected;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* member = stack.back();
        stack.pop_back();
        affected.emplace_back(member);
        auto& children = member->transform()->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->gameObject()->activeSelf()) stack.push_back((*it)->gameObject());
        }
    }
    for (auto& ref : affected) {
        GameObject* member = ref.get();
        if (!member) continue;
        if (nowActive) {
            if (!member->_introduced) continue;
            for (std::size_t i = 0; i < member->_components.size(); ++i) {
                Component* c = member->_components[i].get();
                if (c->_destroyRequested) continue;
                if (!c->_awakeCalled) {
                    c->_awakeCalled = true;
                    c->Awake();
                }
                if (c->IsEnabledSelf() && !c->_enableDelivered) DeliverEnable(c);
            }
        } else {
            for (std::size_t i = 0; i < member->_components.size(); ++i) {
                Component* c = member->_components[i].get();
                if (c->_enableDelivered) DeliverDisable(c);
                ComponentDeactivated.Raise(c);
            }
        }
    }
}

void Engine::RequestDestroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0.0f) {
        _delayedDestroys.push_back({Ref<Object>(object), _clock.time + delaySeconds});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->_destroyRequested) return;
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        for (GameObject* member : subtree) {
            member->_destroyRequested = true;
            for (auto& c : member->_components) c->_destroyRequested = true;
        }
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (component->_destroyRequested) return;
        if (dynamic_cast<Transform*>(component)) {
            Log::Error("A transform cannot be destroyed on its own; destroy its game object instead.");
            return;
        }
        component->_destroyRequested = true;
    } else {
        return;
    }
    _destroyQueue.emplace_back(object);
}

void Engine::ProcessDelayedDestroys() {
    for (std::size_t i = 0; i < _delayedDestroys.size();) {
        if (_delayedDestroys[i].dueTime <= _clock.time) {
            Ref<Object> target = _delayedDestroys[i].target;
            _delayedDestroys.erase(_delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
            if (target) RequestDestroy(target.get(), 0.0f);
        } else {
            ++i;
        }
    }
}

void Engine::ProcessDestroyQueue() {
    // Destroy calls made from OnDestroy join the same end of frame.
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& target : queue) {
            Object* object = target.get();
            if (!object) continue;
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                DestroyNow(go);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                DestroyNow(component);
            }
        }
        RemoveDeadObjects();
    }
}

void Engine::DestroyNow(Component* c) {
    if (c->_enableDelivered) DeliverDisable(c);
    ComponentDeactivated.Raise(c);
    if (c->_awakeCalled) c->OnDestroy();
    ComponentDestroyed.Raise(c);
    if (c->_registryIndex >= 0) {
        _components[static_cast<std::size_t>(c->_registryIndex)] = nullptr;
        _componentsHaveGaps = true;
    }
    auto& list = c->_gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& owned) { return owned.get() == c; });
    if (it != list.end()) list.erase(it);
}

void Engine::DestroyNow(GameObject* root) {
    std::vector<GameObject*> subtree;
    // The callbacks may add components or children to the dying tree; those go with it in another
    // round, since the scene frees every object of the tree and the registry must not keep them.
    for (;;) {
        subtree.clear();
        CollectSubtree(root, subtree);
        std::vector<Ref<Component>> components;
        for (GameObject* member : subtree) {
            member->_destroyRequested = true;
            for (auto& c : member->_components) {
                c->_destroyRequested = true;
                if (c->_registryIndex >= 0) components.emplace_back(c.get());
            }
        }
        if (components.empty()) break;
        for (auto& ref : components) {
            if (Component* c = ref.get(); c && c->_enableDelivered) DeliverDisable(c);
        }
        for (auto& ref : components) {
            if (Component* c = ref.get()) ComponentDeactivated.Raise(c);
        }
        for (auto& ref : components) {
            if (Component* c = ref.get(); c && c->_awakeCalled) c->OnDestroy();
        }
        for (auto& ref : components) {
            if (Component* c = ref.get()) {
                ComponentDestroyed.Raise(c);
                if (c->_registryIndex >= 0) {
                    _components[static_cast<std::size_t>(c->_registryIndex)] = nullptr;
                    _componentsHaveGaps = true;
                    c->_registryIndex = -1;
                }
            }
        }
    }
    root->transform()->DetachFromParent();
    for (GameObject* member : subtree) member->_sceneHandle = 0;
}

void Engine::RemoveDeadObjects() {
    auto sweep = [](SceneData& scene) {
        std::erase_if(scene.objects,
                      [](const std::unique_ptr<GameObject>& o) { return o->_sceneHandle == 0; });
    };
    for (auto& scene : _scenes->loaded) sweep(*scene);
    sweep(*_scenes->dontDestroyOnLoad);
    sweep(*_scenes->prefabs);
}

void Engine::CompactComponents() {
    if (!_componentsHaveGaps || _walking > 0) return;
    std::erase(_components, nullptr);
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->_registryIndex = static_cast<int>(i);
    _componentsHaveGaps = false;
}

// ---- Scenes as owners ----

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

void Engine::MoveToScene(GameObject* root, int sceneHandle) {
    SceneData* from = FindScene(root->_sceneHandle);
    SceneData* to = FindScene(sceneHandle);
    if (!from || !to || from == to) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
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
    Engine::Current().MoveToScene(object, -1);
}

// ---- Instantiate ----

namespace {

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
    CollectSubtree(const_cast<GameObject*>(&original), originals);

    CloneRemapImpl remap;
    std::vector<std::unique_ptr<GameObject>> copies;
    for (GameObject* source : originals) {
        // A transform of a derived kind is copied whole; a plain one is made fresh.
        std::unique_ptr<Transform> transform;
        if (auto cloner = source->_transform->_cloner) {
            transform.reset(static_cast<Transform*>(cloner(*source->_transform).release()));
            transform->_cloner = cloner;
        }
        auto copy = std::unique_ptr<GameObject>(new GameObject(source->name(), std::move(transform)));
        remap.copies[source] = copy.get();
        copies.push_back(std::move(copy));
    }
    // Placeholders first so that Refs to components not yet copied are recognised.
    for (GameObject* source : originals) {
        for (auto& c : source->_components) remap.copies[c.get()] = nullptr;
    }

    detail::CloneRemap::SetActive(&remap);
    for (std::size_t i = 0; i < originals.size(); ++i) {
        GameObject* source = originals[i];
        GameObject* copy = copies[i].get();
        copy->_activeSelf = source->_activeSelf;
        copy->_tag = source->_tag;
        copy->_layer = source->_layer;
        remap.copies[source->_transform] = copy->_transform;
        copy->_transform->_localPosition = source->_transform->_localPosition;
        copy->_transform->_localRotation = source->_transform->_localRotation;
        copy->_transform->_localScale = source->_transform->_localScale;
        for (auto& c : source->_components) {
            if (c.get() == source->_transform) continue;
            if (!c->_cloner) {
                Log::Error("Instantiate: a component of " + source->name() +
                           " cannot be copied and is left out.");
                continue;
            }
            std::unique_ptr<Component> duplicate = c->_cloner(*c);
            duplicate->_cloner = c->_cloner;
            duplicate->_gameObject = copy;
            remap.copies[c.get()] = duplicate.get();
            copy->_components.push_back(std::move(duplicate));
        }
    }
    detail::CloneRemap::SetActive(nullptr);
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
    if (!FindScene(sceneHandle) && sceneHandle != 0) sceneHandle = _scenes->activeHandle;
    for (auto& copy : copies) {
        GameObject* raw = copy.get();
        AddToScene(std::move(copy), sceneHandle);
        for (auto& c : raw->_components) RegisterComponent(c.get());
    }
    if (parent) {
        Vector3 worldPosition = original._transform->position();
        Quaternion worldRotation = original._transform->rotation();
        root->_transform->_parent = parent;
        parent->_children.push_back(root->_transform);
        if (worldPositionStays) root->_transform->SetPositionAndRotation(worldPosition, worldRotation);
    } else if (original._transform->_parent) {
        root->_transform->SetPositionAndRotation(original._transform->position(),
                                                 original._transform->rotation());
    }

    if (!IsBuilding() || _building.back().sceneHandle != root->_sceneHandle) {
        std::vector<GameObject*> created;
        CollectSubtree(root, created);
        for (GameObject* member : created) Introduce(member);
    }
    return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return Engine::Current().Clone(original, parent, worldPositionStays);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    GameObject* copy = Engine::Current().Clone(original, parent, false);
    copy->transform()->SetPositionAndRotation(position, rotation);
    return copy;
}

void Destroy(Object* object, float delaySeconds) {
    Engine::Current().RequestDestroy(object, delaySeconds);
}

// ---- Clone remap registry ----

namespace detail {
namespace {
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
