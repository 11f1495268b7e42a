#pragma once
// Base of everything placed on a game object. The engine calls the lifecycle functions below,
// named after when they come; a component overrides the ones it needs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Object.h"
#include "platform/Ref.h"

namespace engine::json {
// Components describe the fields that scene files set (see json/Members.h).
template <class T>
class Members;
}  // namespace engine::json

namespace engine {

class GameObject;
class Transform;
class Collider;
class ContactTracker;
struct Collision;

namespace detail {
// The contact callbacks that a component's class overrides, as bits.
enum ContactCallbacks : std::uint8_t {
    kTriggerEnterCallback = 1,
    kTriggerExitCallback = 2,
    kCollisionEnterCallback = 4,
    kCollisionExitCallback = 8,
    kAllContactCallbacks = 15,
};
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), _contactCallbacks(other._contactCallbacks) {}
    ~Component() override = default;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Whether this component takes part in the lifecycle on its own (behaviours can be switched off).
    virtual bool IsEnabledSelf() const { return true; }
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    // Destroy was requested; the object goes at the end of the frame.
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Lifecycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // A particle of a colliding particle system on this object hit a collider of `other`.
    virtual void OnParticleCollision(GameObject* /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The interface rectangle of this object changed its size or its pivot offset.
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    friend class ContactTracker;

    // Copies this component for Instantiate; empty for types that cannot be copied.
    std::unique_ptr<Component> (*_cloner)(const Component&) = nullptr;
    GameObject* _gameObject = nullptr;
    int _registryIndex = -1;
    // Its place among all components, by when it was added: frame calls within a phase follow it.
    std::uint64_t _order = 0;
    // The frame calls its type overrides (detail::FrameCall), so that it joins only those walks.
    std::uint8_t _frameCalls = 0;
    // Where its type's fixed updates come in a physics step (detail::FixedUpdateOrderOf).
    int _fixedUpdateOrder = 0;
    bool _awakeCalled = false;
    bool _enableDelivered = false;
    bool _startCalled = false;
    bool _destroyRequested = false;
    // Set from the class when the component is added, so that physics calls only those that listen.
    detail::ContactCallbacks _contactCallbacks = detail::kAllContactCallbacks;
};

// A component that can be switched on and off; disabled behaviours get no frame calls.
class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool IsEnabledSelf() const override { return _enabled; }

private:
    bool _enabled = true;
};

namespace detail {
// Taking a callback's address names the class that declares it last: Component itself when no class
// on the way overrides it. Any other answer, or none (an overload, a private override), counts as
// listening.
template <class T>
concept InheritsTriggerEnter = std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider*)>;
template <class T>
concept InheritsTriggerExit = std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider*)>;
template <class T>
concept InheritsCollisionEnter =
    std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)>;
template <class T>
concept InheritsCollisionExit =
    std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(const Collision&)>;

template <class T>
constexpr ContactCallbacks ContactCallbacksOf() {
    int callbacks = 0;
    if constexpr (!InheritsTriggerEnter<T>) callbacks |= kTriggerEnterCallback;
    if constexpr (!InheritsTriggerExit<T>) callbacks |= kTriggerExitCallback;
    if constexpr (!InheritsCollisionEnter<T>) callbacks |= kCollisionEnterCallback;
    if constexpr (!InheritsCollisionExit<T>) callbacks |= kCollisionExitCallback;
    return static_cast<ContactCallbacks>(callbacks);
}

enum FrameCall : std::uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8 };

// The frame calls a component type takes part in: those it (or a base between it and Component)
// overrides, worked out once per type when the type is compiled. A type whose Update is still
// Component's does nothing there and is left out of the update walk. Where the name cannot be read
// plainly (an overload set, a private override) the call counts as overridden, which costs only a
// call that does nothing.
template <class T>
constexpr std::uint8_t FrameCallsOf() {
    using Plain = void (Component::*)();
    std::uint8_t calls = 0;
    if (!requires { requires std::is_same_v<decltype(&T::Start), Plain>; }) calls |= kStart;
    if (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Plain>; }) calls |= kFixedUpdate;
    if (!requires { requires std::is_same_v<decltype(&T::Update), Plain>; }) calls |= kUpdate;
    if (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Plain>; }) calls |= kLateUpdate;
    return calls;
}

// Where a type's fixed updates come within a physics step: lower orders first, components of one
// order by when they were added. A type sets its order with a constant, which its subclasses share:
//
//     static constexpr int kFixedUpdateOrder = -100;
//
// so that, say, what gathers forces runs before what reads them. Types without one are at 0.
template <class T>
constexpr int FixedUpdateOrderOf() {
    if constexpr (requires { requires std::is_convertible_v<decltype(T::kFixedUpdateOrder), int>; }) {
        return T::kFixedUpdateOrder;
    } else {
        return 0;
    }
}

}  // namespace detail

}  // namespace engine
