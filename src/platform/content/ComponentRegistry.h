#pragma once
// Every component type that content files may name: its name, how to add one to an object, and
// the member description (the same one the JSON layer uses) that its editor fields are read with.
// A type joins with one line beside the class, in its .cpp:
//
//     HOUSEDAYS_COMPONENT(HUDManager);
//
// A type whose scene references it cannot work without names them, so that the content check
// reports a file that leaves one unset:
//
//     static std::vector<std::string> RequiredReferences() { return {"_rootUI", "_shadow"}; }
//
// A type with rules of its own on how it is placed (what else its object must hold, which field
// values make sense) checks each placed component once its file is built, and reports what breaks:
//
//     static void CheckPlacement(const PortableObject& object, engine::ContentCheckReport& report);
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"
#include "platform/content/ObjectFile.h"
#include "platform/json/Members.h"

namespace engine {

// Where a placement check reports: the content check names the file and the object, the check names
// the field (an editor field, or what the object is missing; empty for the component as a whole).
class ContentCheckReport {
public:
    ContentCheckReport(std::string file, std::string objectPath, std::string typeName)
        : _file(std::move(file)), _objectPath(std::move(objectPath)), _typeName(std::move(typeName)) {}

    void Error(const std::string& field, std::string message) {
        _errors.push_back(
            {_file, _objectPath, field.empty() ? _typeName : _typeName + "." + field, std::move(message)});
    }
    const std::vector<ContentError>& Errors() const { return _errors; }

private:
    std::string _file;
    std::string _objectPath;
    std::string _typeName;
    std::vector<ContentError> _errors;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(GameObject&)> add;
    // Null for a type without editor fields.
    const json::Description* description = nullptr;
    // Editor fields that every file placing the type must set.
    std::vector<std::string> requiredReferences;
    // Null for a type without placement rules; called with a component of this type.
    std::function<void(const Component&, ContentCheckReport&)> checkPlacement;
};

template <class T>
concept DeclaresRequiredReferences = requires {
    { T::RequiredReferences() } -> std::convertible_to<std::vector<std::string>>;
};

template <class T>
concept DeclaresPlacementCheck = requires(const T& component, ContentCheckReport& report) {
    T::CheckPlacement(component, report);
};

class ComponentRegistry {
public:
    static bool Add(ComponentType type);
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* FindFor(const Component& component);
    static std::vector<const ComponentType*> All();
};

template <class T>
bool RegisterComponent(std::string name) {
    ComponentType type;
    type.name = std::move(name);
    type.type = typeid(T);
    if constexpr (std::is_same_v<T, Transform>) {
        type.add = [](GameObject& object) -> Component* { return object.transform(); };
    } else {
        type.add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
    }
    if constexpr (json::Described<T>) type.description = &json::DescriptionOf<T>();
    if constexpr (DeclaresRequiredReferences<T>) type.requiredReferences = T::RequiredReferences();
    if constexpr (DeclaresPlacementCheck<T>) {
        type.checkPlacement = [](const Component& component, ContentCheckReport& report) {
            T::CheckPlacement(static_cast<const T&>(component), report);
        };
    }
    return ComponentRegistry::Add(std::move(type));
}

}  // namespace engine

#define HOUSEDAYS_COMPONENT_JOIN2(a, b) a##b
#define HOUSEDAYS_COMPONENT_JOIN(a, b) HOUSEDAYS_COMPONENT_JOIN2(a, b)
#define HOUSEDAYS_COMPONENT(Type)                                                                    \
    [[maybe_unused]] static const bool HOUSEDAYS_COMPONENT_JOIN(registeredComponent_, __COUNTER__) = \
        ::engine::RegisterComponent<Type>(#Type)
