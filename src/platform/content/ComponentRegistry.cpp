/*
 * Holds the registered component types and finds them by name or by the C++ type of a live
 * component. Both indexes lead to the same record, owned by the name index.
 */
#include "platform/content/ComponentRegistry.h"

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/Log.h"

namespace engine {
namespace {

// Filled by static registrations, before main and in any order.
struct Registry {
    // The transparent comparison lets Find search with a string_view without building a string.
    // Holding records by pointer keeps their addresses stable.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

bool ComponentRegistry::Add(ComponentType type) {
    auto& state = State();
    if (state.byName.count(type.name)) {
        Log::Error("ComponentRegistry: '" + type.name + "' is registered twice.");
        return false;
    }
    auto owned = std::make_unique<ComponentType>(std::move(type));
    state.byType[owned->type] = owned.get();
    // Copied first, because the record's pointer is moved away in the same call that needs the
    // name.
    std::string name = owned->name;
    state.byName.emplace(std::move(name), std::move(owned));
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& state = State();
    auto it = state.byName.find(name);
    return it == state.byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::FindFor(const Component& component) {
    auto& state = State();
    // Matches the component's exact type; a class derived from a registered one is not found
    // through its base.
    auto it = state.byType.find(typeid(component));
    return it == state.byType.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::All() {
    std::vector<const ComponentType*> all;
    for (auto& [name, type] : State().byName) all.push_back(type.get());
    return all;
}

}  // namespace engine
