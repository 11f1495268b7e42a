#pragma once
// Templates loaded by name ("UIAlert", "3dItems/<id>", "Scenarios/<step id>", ...). A name is looked up
// in a registry, never used as a file path: names with "..", backslashes, empty parts or a leading
// separator are refused with a logged error. A loaded template is built once per engine, never wakes
// and is found by no search; Instantiate makes live copies of it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/GameObject.h"

namespace engine {

class Resources {
public:
    // Builds the template's root (and its children) with GameObject::Create.
    using TemplateBuilder = std::function<GameObject*()>;
    // Finds a builder for a name that no code registered (prefab files); empty when it has none.
    using TemplateProvider = std::function<std::optional<TemplateBuilder>(const std::string& name)>;

    static void Register(const std::string& name, TemplateBuilder builder);
    static void AddProvider(TemplateProvider provider);
    static bool IsSafeName(std::string_view name);

    // Whether Load would find a builder for the name; builds nothing.
    static bool Exists(const std::string& name);
    // The template, or null (logged) when the name is unsafe or unknown.
    static GameObject* Load(const std::string& name);
    // The template's root component of type T, or null (logged) when it has none.
    template <class T>
    static T* Load(const std::string& name) {
        GameObject* root = Load(name);
        if (!root) return nullptr;
        T* component = root->GetComponent<T>();
        if (!component) LogMissingComponent(name);
        return component;
    }
    // Drops the templates that nothing holds a handle to any more; the next Load builds them again.
    static void UnloadUnusedAssets();

private:
    static void LogMissingComponent(const std::string& name);
};

}  // namespace engine
