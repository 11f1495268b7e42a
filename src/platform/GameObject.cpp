/*
 * Creates objects, attaches components and switches objects on and off, handing the waking itself
 * to the engine. A new object first goes to its scene, which owns it, then has its transform
 * registered and parented, and wakes last. The _introduced flag ties these paths together: until
 * it is set, attaching and activating only record state for the engine to act on later.
 */
#include "platform/GameObject.h"

#include "platform/EngineInternal.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) {
    SetName(std::move(name));
    if (!transform) {
        transform = std::make_unique<Transform>();
        transform->_frameCalls = detail::FrameCallsOf<Transform>();
    }
    transform->_gameObject = this;
    _transform = transform.get();
    // The transform takes slot 0, which the destructor relies on to free it last.
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go before the transform they sit beside.
    while (_components.size() > 1) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWith(std::move(name), parent, nullptr);
}

GameObject* GameObject::CreateWith(std::string name, Transform* parent,
                                   std::unique_ptr<Transform> transform) {
    EngineInternal engine(Engine::Current());
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
    GameObject* object = owned.get();
    int sceneHandle = parent ? parent->gameObject()->_sceneHandle : engine.SceneForNewRoot();
    engine.AddToScene(std::move(owned), sceneHandle);
    // The transform did not come through Attach, so it is registered here.
    engine.RegisterComponent(object->_transform);
    if (parent) object->_transform->SetParent(parent, false);
    // Inside a scene build the object wakes with its scene; elsewhere it wakes now.
    bool deferred =
        engine.IsBuilding() && (!parent || engine.IsPrefab(object) || !parent->gameObject()->_introduced);
    // Even during a build, a child of an already introduced parent wakes at once, unless it
    // belongs to a prefab.
    if (!deferred) engine.Introduce(object);
    return object;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* at = _transform; at; at = at->parent()) {
        if (!at->gameObject()->_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Read before the flag changes, because ApplyActivation compares the state before with the
    // state after.
    bool wasActive = activeInHierarchy();
    _activeSelf = active;
    if (_introduced) EngineInternal(Engine::Current()).ApplyActivation(this, wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* added = component.get();
    added->_gameObject = this;
    _components.push_back(std::move(component));
    EngineInternal engine(Engine::Current());
    engine.RegisterComponent(added);
    // Otherwise the component waits for Introduce or ApplyActivation to wake it.
    if (!_introduced || !activeInHierarchy()) return;
    added->_awakeCalled = true;
    added->Awake();
    if (added->IsEnabledSelf() && !added->_enableDelivered && !added->_destroyRequested)
        engine.DeliverEnable(added);
}

}  // namespace engine
