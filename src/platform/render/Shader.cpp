/*
 * Keeps three tables: shaders by name, property names as integers, and global values under those
 * integers. The first two last as long as the process, the global values only as long as their
 * engine, so an identifier stays good across engines while its value does not. Only the property
 * names take a lock.
 */
#include "platform/render/Shader.h"

#include <map>
#include <mutex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/EngineService.h"
#include "platform/render/BuiltInMaterials.h"

namespace engine {
namespace {

// Two directions of one mapping: ids[names[i]] is i. Entries are never removed, and both sides
// change together under the mutex.
struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

// The current engine's globals; they belong to the main thread, like everything a frame draws.
struct GlobalValues {
    std::unordered_map<int, std::variant<float, Vector4, TexturePtr>> values;

    template <class V>
    V Read(int id) const {
        auto found = values.find(id);
        if (found == values.end()) return V{};
        // A value of another kind reads as unset: a float stored under an identifier gives a
        // default Vector4, not a converted one.
        if (const auto* value = std::get_if<V>(&found->second)) return *value;
        return V{};
    }
};

GlobalValues& Globals() {
    return EngineService<GlobalValues>::Get();
}

// Filled while the program loads, read afterwards; std::less<> lets a string_view find a string.
using ShaderRegistry = std::map<std::string, std::shared_ptr<const Shader>, std::less<>>;

ShaderRegistry& Shaders() {
    // Built on first use, so a registration that runs during static initialisation finds the table
    // ready, with the built-in shaders already in it to be replaced.
    static ShaderRegistry shaders = [] {
        ShaderRegistry builtIn;
        for (const char* name : {"Standard", "Unlit", "Transparent"})
            builtIn[name] = std::make_shared<const Shader>(name, *MakeBuiltInMaterial(name, Color::white()));
        return builtIn;
    }();
    return shaders;
}

}  // namespace

Shader::Shader(std::string name, Material properties)
    : _name(std::move(name)), _properties(std::move(properties)) {}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    auto found = Shaders().find(name);
    return found == Shaders().end() ? nullptr : found->second;
}

bool Shader::Register(std::string name, Material properties) {
    // The name is copied here because the next line moves it into the key. Whoever already holds a
    // replaced shader keeps the old one alive.
    auto shader = std::make_shared<const Shader>(name, std::move(properties));
    Shaders()[std::move(name)] = std::move(shader);
    return true;
}

int Shader::PropertyToID(std::string_view name) {
    auto& table = Names();
    std::lock_guard lock(table.mutex);
    // The table's size is the next free identifier: with two names known, a new one gets 2, while
    // a known one keeps its own.
    auto [found, added] = table.ids.try_emplace(std::string(name), static_cast<int>(table.names.size()));
    if (added) table.names.emplace_back(name);
    return found->second;
}

std::string Shader::PropertyName(int id) {
    auto& table = Names();
    std::lock_guard lock(table.mutex);
    if (id < 0 || id >= static_cast<int>(table.names.size())) return {};
    // Returned as a copy, since another thread may grow the vector once the lock is gone.
    return table.names[static_cast<std::size_t>(id)];
}

void Shader::SetGlobalFloat(int id, float value) {
    Globals().values[id] = value;
}

void Shader::SetGlobalVector(int id, Vector4 value) {
    Globals().values[id] = value;
}

void Shader::SetGlobalTexture(int id, TexturePtr value) {
    Globals().values[id] = std::move(value);
}

float Shader::GetGlobalFloat(int id) {
    return Globals().Read<float>(id);
}

Vector4 Shader::GetGlobalVector(int id) {
    return Globals().Read<Vector4>(id);
}

TexturePtr Shader::GetGlobalTexture(int id) {
    return Globals().Read<TexturePtr>(id);
}

}  // namespace engine
