/*
 * Turns names into template objects, building each on first use and sharing it afterwards. Load
 * checks the name, then the current engine's cache, then the registered builders, then the
 * providers in the order they were added. The cache holds weak handles, so an entry can outlive
 * its template and is then rebuilt. UnloadUnusedAssets decides what to drop by counting the
 * handles to each template's objects.
 */
#include "platform/Resources.h"

#include <unordered_map>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Builders are known to the whole process; templates belong to one engine.
struct Builders {
    std::unordered_map<std::string, Resources::TemplateBuilder> registered;
    std::vector<Resources::TemplateProvider> providers;
};

Builders& AllBuilders() {
    static Builders builders;
    return builders;
}

struct LoadedTemplates {
    std::unordered_map<std::string, Ref<GameObject>> byName;
};

}  // namespace

void Resources::Register(const std::string& name, TemplateBuilder builder) {
    // Registering a name again replaces its builder, but a template already cached under it stays
    // in use until it is unloaded or destroyed.
    AllBuilders().registered[name] = std::move(builder);
}

void Resources::AddProvider(TemplateProvider provider) {
    AllBuilders().providers.push_back(std::move(provider));
}

bool Resources::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Checks each part between slashes: "a//b" fails on its empty part and "a/../b" on "..".
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        std::string_view part =
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

bool Resources::Exists(const std::string& name) {
    if (!IsSafeName(name)) return false;
    auto& builders = AllBuilders();
    if (builders.registered.count(name)) return true;
    for (const auto& provider : builders.providers) {
        if (provider(name)) return true;
    }
    return false;
}

GameObject* Resources::Load(const std::string& name) {
    if (!IsSafeName(name)) {
        Log::Error("Resources: refused the name '" + name + "'.");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    auto& loaded = engine.Service<LoadedTemplates>().byName;
    // A handle whose template was destroyed reads null, so the lookup falls through and builds it
    // anew.
    if (auto it = loaded.find(name); it != loaded.end() && it->second) return it->second.get();

    auto& builders = AllBuilders();
    // Holds a copy, so the builder stays intact even if building registers other names.
    std::optional<TemplateBuilder> builder;
    if (auto it = builders.registered.find(name); it != builders.registered.end()) builder = it->second;
    for (std::size_t i = 0; !builder && i < builders.providers.size(); ++i)
        builder = builders.providers[i](name);
    if (!builder) {
        Log::Error("Resources: nothing is known by the name '" + name + "'.");
        return nullptr;
    }
    GameObject* root = engine.BuildPrefab(*builder);
    if (!root) {
        Log::Error("Resources: '" + name + "' built nothing.");
        return nullptr;
    }
    // Stored only after the build, so a builder must not load its own name. The key is looked up
    // afresh because nested loads may have changed the map.
    loaded[name] = Ref<GameObject>(root);
    return root;
}

namespace {

// True when some handle other than the template cache points at the template or anything in it.
bool IsReferenced(const GameObject& object, bool isRoot) {
    // Every object's life is held by the object itself; the root's also by the cache.
    long own = isRoot ? 2 : 1;
    if (object.Life().use_count() > own) return true;
    for (Component* component : object.GetComponents<Component>()) {
        if (component->Life().use_count() > 1) return true;
    }
    for (Transform* child : object.transform()->children()) {
        if (IsReferenced(*child->gameObject(), false)) return true;
    }
    return false;
}

}  // namespace

void Resources::UnloadUnusedAssets() {
    auto& loaded = Engine::Current().Service<LoadedTemplates>().byName;
    for (auto it = loaded.begin(); it != loaded.end();) {
        GameObject* root = it->second.get();
        if (root && IsReferenced(*root, true)) {
            ++it;
            continue;
        }
        // An entry whose template is already gone is simply erased.
        if (root) Destroy(root);
        it = loaded.erase(it);
    }
}

void Resources::LogMissingComponent(const std::string& name) {
    Log::Error("Resources: '" + name + "' has no component of the asked type.");
}

}  // namespace engine
