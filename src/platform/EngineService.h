#pragma once
// A service that lives with one engine (routines, tweens, ...): made for the current engine on first use
// and dropped when that engine shuts down, so every test's engine starts with a fresh one.
#include <memory>
#include <unordered_map>

#include "platform/Engine.h"

namespace engine {

template <class T>
class EngineService {
public:
    // The current engine's service, made on first use. T is constructed from the engine.
    static T& Get() {
        Engine& engine = Engine::Current();
        Slot& slot = Slots()[&engine];
        // A slot whose engine is gone (it never saw that engine shut down) belongs to an older engine
        // that happened to live at the same address.
        if (!slot.service || !slot.shutdown.Active()) {
            slot.service.reset();
            slot.service = std::make_unique<T>(engine);
            slot.shutdown = engine.ShuttingDown.Subscribe([&engine] { Drop(engine); });
        }
        return *slot.service;
    }

    // The current engine's service if it has been made, else null.
    static T* Find() {
        if (!Engine::HasCurrent()) return nullptr;
        auto& slots = Slots();
        auto it = slots.find(&Engine::Current());
        return it != slots.end() && it->second.shutdown.Active() ? it->second.service.get() : nullptr;
    }

private:
    struct Slot {
        std::unique_ptr<T> service;
        Subscription shutdown;
    };

    static std::unordered_map<Engine*, Slot>& Slots() {
        static std::unordered_map<Engine*, Slot> slots;
        return slots;
    }

    static void Drop(Engine& engine) {
        auto& slots = Slots();
        auto it = slots.find(&engine);
        if (it == slots.end()) return;
        // Out of the map first: the service's destructor may reach for the map again.
        Slot dropped = std::move(it->second);
        slots.erase(it);
        dropped.service.reset();
    }
};

}  // namespace engine
