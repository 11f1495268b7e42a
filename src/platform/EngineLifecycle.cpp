// The engine's side of an object's life: registering components, waking and enabling them as their
// objects become active, and destroying objects and components at the end of the frame.
#include <algorithm>
#include <vector>

#include "platform/EngineScenes.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace engine {

// The slot number lets destruction blank the component's entry without a search. _order keeps
// growing and is the key under which the phase lists add and remove the component.
void Engine::RegisterComponent(Component* component) {
    component->_registryIndex = static_cast<int>(_components.size());
    component->_order = _nextOrder++;
    _components.push_back(component);
}

void Engine::CompactComponents() {
    for (PhaseList* list : {&_starts, &_updates, &_lateUpdates}) list->Compact();
    for (auto& [order, list] : _fixedUpdates) list.Compact();
    // While _walking is above zero the gaps stay and so does the flag, so a later call closes
    // them.
    if (!_componentsHaveGaps || _walking > 0) return;
    std::erase(_components, nullptr);
    // Erasing shifts the later entries, so each index is written afresh: in [A, null, B], B moves
    // from slot 2 to slot 1.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->_registryIndex = static_cast<int>(i);
    _componentsHaveGaps = false;
}

// First waking of an object. An inactive one is still marked as introduced, which is what lets
// ApplyActivation wake its components once it becomes active.
void Engine::Introduce(GameObject* object) {
    if (object->_introduced || IsPrefab(object)) return;
    object->_introduced = true;
    if (!object->activeInHierarchy()) return;
    // Walks by index because Awake and OnEnable may add components and so reallocate the vector.
    // Those additions are woken by Attach, and the flags tested here keep them from being woken
    // twice.
    for (std::size_t i = 0; i < object->_components.size(); ++i) {
        Component* c = object->_components[i].get();
        if (!c->_awakeCalled) {
            c->_awakeCalled = true;
            c->Awake();
        }
        // Tested after Awake, which may itself have disabled the component, had it enabled or
        // asked for its destruction.
        if (c->IsEnabledSelf() && !c->_enableDelivered && !c->_destroyRequested) DeliverEnable(c);
    }
}

// A component is on the phase lists while it is enabled: on the start list until its start, then on
// the lists of the frame calls its type overrides. A type that overrides none of them (a transform, a
// behaviour that only answers calls) is on no list and costs a frame nothing.
void Engine::JoinPhases(Component* c) {
    if (!c->_frameCalls) return;
    // Until its start a component waits on the start list alone, whichever frame calls it
    // overrides.
    if (!c->_startCalled) {
        _starts.Add(c, c->_order);
        return;
    }
    if (c->_frameCalls & detail::kFixedUpdate) _fixedUpdates[c->_fixedUpdateOrder].Add(c, c->_order);
    if (c->_frameCalls & detail::kUpdate) _updates.Add(c, c->_order);
    if (c->_frameCalls & detail::kLateUpdate) _lateUpdates.Add(c, c->_order);
}

// Mirrors JoinPhases by reading the same flags, so _startCalled, _frameCalls and _order must still
// describe the lists the component is on when this runs.
void Engine::LeavePhases(Component* c) {
    if (!c->_frameCalls) return;
    if (!c->_startCalled) {
        _starts.Remove(c->_order);
        return;
    }
    if (c->_frameCalls & detail::kFixedUpdate) _fixedUpdates[c->_fixedUpdateOrder].Remove(c->_order);
    if (c->_frameCalls & detail::kUpdate) _updates.Remove(c->_order);
    if (c->_frameCalls & detail::kLateUpdate) _lateUpdates.Remove(c->_order);
}

void Engine::DeliverEnable(Component* c) {
    // The flag and the lists are settled before OnEnable, so a disable delivered from inside that
    // callback finds a complete state to undo.
    c->_enableDelivered = true;
    JoinPhases(c);
    c->OnEnable();
}

void Engine::DeliverDisable(Component* c) {
    c->_enableDelivered = false;
    LeavePhases(c);
    c->OnDisable();
}

// Carries a change of active state down the tree. The caller reads wasActive before changing the
// flag; under an inactive ancestor both values are false and nothing happens.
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
        // Children are pushed in reverse so that the first is popped first: for children A and B
        // the order is the object, A, everything under A, then B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->gameObject()->activeSelf()) stack.push_back((*it)->gameObject());
        }
    }
    for (auto& ref : affected) {
        GameObject* member = ref.get();
        // Callbacks run for earlier members can destroy later ones, whose Ref then gives null.
        if (!member) continue;
        if (nowActive) {
            // A member that was never introduced is left for Introduce, which reads its active
            // state at that time.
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
                // Raised for components that had no enable delivered as well, such as disabled
                // ones.
                ComponentDeactivated.Raise(c);
            }
        }
    }
}

// Marks and queues only; the callbacks and the freeing happen in ProcessDestroyQueue. The marks
// make a second request for the same target return early.
void Engine::RequestDestroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0.0f) {
        // Nothing is marked until the time is due, so the target carries on as usual and can still
        // be destroyed sooner by another request.
        _delayedDestroys.push_back({Ref<Object>(object), _clock.timeNanos + Clock::Nanos(delaySeconds)});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->_destroyRequested) return;
        std::vector<GameObject*> subtree;
        detail::CollectSubtree(go, subtree);
        // The whole subtree is marked but only its root is queued, since DestroyNow gathers the
        // descendants again.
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
        if (_delayedDestroys[i].dueTimeNanos <= _clock.timeNanos) {
            Ref<Object> target = _delayedDestroys[i].target;
            // The entry is erased before the request is made, and the index stays put because the
            // next entry moves into its place. With due times 5, 9, 7 at time 7, the first and
            // last go and 9 stays.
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
        // The batch is moved out so that requests made by callbacks go to a fresh queue, which the
        // outer loop picks up next.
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
        // Dead objects are freed only after the batch, so no object's memory goes while the
        // batch's callbacks are still running.
        RemoveDeadObjects();
    }
}

// Takes one component off a living object: disable, deactivation event, OnDestroy if it ever woke,
// destroyed event, then release. The pointer is dangling once the owner's list has dropped it.
void Engine::DestroyNow(Component* c) {
    if (c->_enableDelivered) DeliverDisable(c);
    ComponentDeactivated.Raise(c);
    if (c->_awakeCalled) c->OnDestroy();
    ComponentDestroyed.Raise(c);
    if (c->_registryIndex >= 0) {
        // Blanked rather than erased, so the other components' indices stay right until
        // CompactComponents runs.
        _components[static_cast<std::size_t>(c->_registryIndex)] = nullptr;
        _componentsHaveGaps = true;
    }
    auto& list = c->_gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& owned) { return owned.get() == c; });
    if (it != list.end()) list.erase(it);
}

// Runs each step over the whole tree before the next one, so while any OnDestroy runs, its
// siblings have already been disabled and the tree's objects still exist.
void Engine::DestroyNow(GameObject* root) {
    std::vector<GameObject*> subtree;
    // The callbacks may add components or children to the dying tree; those go with it in another
    // round, since the scene frees every object of the tree and the registry must not keep them.
    for (;;) {
        subtree.clear();
        detail::CollectSubtree(root, subtree);
        std::vector<Ref<Component>> components;
        for (GameObject* member : subtree) {
            member->_destroyRequested = true;
            for (auto& c : member->_components) {
                c->_destroyRequested = true;
                // Components handled in an earlier round have index -1 and are passed over, so a
                // new round holds only what callbacks added. The loop ends when a round finds
                // none.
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
    // Handle 0 marks the objects as dead for RemoveDeadObjects, which frees them; real scene
    // handles start at 1.
    for (GameObject* member : subtree) member->_sceneHandle = 0;
}

void Destroy(Object* object, float delaySeconds) {
    EngineInternal().RequestDestroy(object, delaySeconds);
}

}  // namespace engine
