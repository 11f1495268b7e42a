#pragma once
// Sending a pointer event to an object's handlers, and finding which object up the hierarchy
// handles it. Only enabled components on active objects take events.
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

class ExecuteEvents {
public:
    template <class Handler>
    static bool CanHandle(const GameObject* object) {
        if (!object || !object->activeInHierarchy()) return false;
        for (Component* component : object->GetComponents<Component>()) {
            if (dynamic_cast<Handler*>(component) && component->isActiveAndEnabled()) return true;
        }
        return false;
    }

    // The object itself or its nearest ancestor that handles the event; null when none does.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* at = object ? object->transform() : nullptr; at; at = at->parent()) {
            if (CanHandle<Handler>(at->gameObject())) return at->gameObject();
        }
        return nullptr;
    }

    // Calls `send(handler, eventData)` on every handling component of the object, in component
    // order. A handler may destroy others; those are skipped. True when at least one was called.
    template <class Handler, class Send>
    static bool Execute(GameObject* object, PointerEventData& eventData, Send&& send) {
        if (!object) return false;
        std::vector<Ref<Component>> handlers;
        for (Component* component : object->GetComponents<Component>()) {
            if (dynamic_cast<Handler*>(component) && component->isActiveAndEnabled())
                handlers.emplace_back(component);
        }
        eventData.Reset();
        bool sent = false;
        for (auto& ref : handlers) {
            Component* component = ref.get();
            if (!component || !component->isActiveAndEnabled()) continue;
            send(*dynamic_cast<Handler*>(component), eventData);
            sent = true;
        }
        return sent;
    }

    // Sends to the nearest handling object from `object` up; returns that object, or null.
    template <class Handler, class Send>
    static GameObject* ExecuteHierarchy(GameObject* object, PointerEventData& eventData, Send&& send) {
        GameObject* target = GetEventHandler<Handler>(object);
        if (target) Execute<Handler>(target, eventData, send);
        return target;
    }
};

}  // namespace engine
