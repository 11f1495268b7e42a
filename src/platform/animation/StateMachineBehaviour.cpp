/*
 * Keeps one process-wide table from type names to factories; registration adds entries, and Create
 * runs the found factory anew on each call.
 */
#include "platform/animation/StateMachineBehaviour.h"

#include <map>

namespace engine {
namespace {

// Built on first use, so static registrations in other .cpp files find a constructed map.
std::map<std::string, StateMachineBehaviours::Factory>& Factories() {
    static std::map<std::string, StateMachineBehaviours::Factory> factories;
    return factories;
}

}  // namespace

// The first factory under a name stays; a duplicate returns false.
bool StateMachineBehaviours::Register(std::string name, Factory factory) {
    return Factories().emplace(std::move(name), std::move(factory)).second;
}

bool StateMachineBehaviours::IsRegistered(const std::string& name) {
    return Factories().count(name) > 0;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviours::Create(const std::string& name) {
    auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace engine
