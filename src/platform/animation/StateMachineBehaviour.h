#pragma once
// A behaviour that a controller file attaches to a state by type name; each animator makes its own
// one per state. A state's entry comes when it starts (a fade's target at the fade's start), its
// exit when it ends (a fade's source at the fade's end). A type joins with one line in its .cpp:
//
//     HOUSEDAYS_STATE_BEHAVIOUR(ObjectStateBehaviour);
#include <functional>
#include <memory>
#include <string>

#include "platform/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                              int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {
    }
};

class StateMachineBehaviours {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    static bool Register(std::string name, Factory factory);
    static bool IsRegistered(const std::string& name);
    // A new behaviour of the type, or null for an unknown name.
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& name);
};

}  // namespace engine

#define HOUSEDAYS_STATE_BEHAVIOUR_JOIN2(a, b) a##b
#define HOUSEDAYS_STATE_BEHAVIOUR_JOIN(a, b) HOUSEDAYS_STATE_BEHAVIOUR_JOIN2(a, b)
#define HOUSEDAYS_STATE_BEHAVIOUR(Type)                                                                    \
    [[maybe_unused]] static const bool HOUSEDAYS_STATE_BEHAVIOUR_JOIN(registeredBehaviour_, __COUNTER__) = \
        ::engine::StateMachineBehaviours::Register(#Type, [] { return std::make_unique<Type>(); })
