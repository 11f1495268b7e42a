#pragma once
// Shorthand for a service of the current engine (routines, tweens, ...): made on first use, from the
// engine when it takes one, and destroyed with that engine, so every test's engine starts afresh.
#include "platform/Engine.h"

namespace engine {

template <class T>
class EngineService {
public:
    static T& Get() { return Engine::Current().Service<T>(); }
    // The current engine's service if it has been made, else null.
    static T* Find() { return Engine::HasCurrent() ? Engine::Current().FindService<T>() : nullptr; }
};

}  // namespace engine
