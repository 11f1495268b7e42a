/*
 * Builds each screen scene, and the cheat panel's, writes its components out as JSON and reports
 * the references whose control is not named after the field. CheckScene first gathers the objects
 * under every root into a path map and only then resolves references, so a field may point into a
 * later root. The built objects live just for the check of their scene; the errors carry text, not
 * pointers, and so outlast them.
 */
#include "ui/ScreenControlNamesCheck.h"

#include <cctype>
#include <map>

#include "platform/Engine.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/RefTraits.h"
#include "platform/json/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace {

using Paths = std::map<std::string, engine::GameObject*>;

// Walks depth first, a parent before its children. When two objects share a path, emplace keeps
// the first: a reference to that path resolves to it, while the second still goes into the list
// and has its own fields checked.
void CollectPaths(engine::GameObject& object, Paths& paths, std::vector<engine::GameObject*>& objects) {
    paths.emplace(engine::PathOf(object), &object);
    objects.push_back(&object);
    engine::Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i)
        CollectPaths(*transform->GetChild(i)->gameObject(), paths, objects);
}

bool IsControl(const engine::Component& component) {
    return dynamic_cast<const engine::Button*>(&component) ||
           dynamic_cast<const engine::Toggle*>(&component) ||
           dynamic_cast<const engine::InputField*>(&component) ||
           dynamic_cast<const engine::Dropdown*>(&component);
}

// The control a written reference ("Path/To/Object:Type") names, if it is one.
const engine::GameObject* ReferencedControl(const engine::json::Node& value, const Paths& paths) {
    // Only a plain string can be a reference here, so one held inside an array or a nested object
    // is passed over.
    if (value.kind != engine::json::Node::Kind::String) return nullptr;
    // The last colon splits path from type, so a colon in an object's name stays in the path:
    // "Panel/A:B:Button" gives "Panel/A:B" and "Button".
    std::size_t colon = value.text.rfind(':');
    if (colon == std::string::npos) return nullptr;
    auto found = paths.find(value.text.substr(0, colon));
    if (found == paths.end()) return nullptr;
    std::string_view typeName = std::string_view(value.text).substr(colon + 1);
    for (engine::Component* component : found->second->GetComponents<engine::Component>()) {
        // One component must pass both tests. A reference to the Image on a button's object names
        // no control, because the Image is not one, and that field may point to an object of any
        // name.
        if (engine::json::HasTypeName(*component, typeName) && IsControl(*component)) return found->second;
    }
    return nullptr;
}

void CheckScene(const std::string& file, const std::vector<engine::GameObject*>& roots,
                std::vector<engine::ContentError>& errors) {
    Paths paths;
    std::vector<engine::GameObject*> objects;
    for (engine::GameObject* root : roots) CollectPaths(*root, paths, objects);
    for (engine::GameObject* object : objects) {
        for (engine::Component* component : object->GetComponents<engine::Component>()) {
            const engine::ComponentType* type = engine::ComponentRegistry::FindFor(*component);
            // Without a registered description there is no way to write the component's fields, so
            // it is skipped.
            if (!type || !type->description) continue;
            engine::json::Node written;
            type->description->Write(component, written);
            for (const engine::json::Node::Member& field : written.members) {
                std::string expected = ControlNameForField(field.key);
                const engine::GameObject* control = ReferencedControl(field.value, paths);
                // A control on the component's own object (the story bubble that is its own button, a
                // run-time template) goes by the object's name.
                if (expected.empty() || !control || control == object || control->name() == expected)
                    continue;
                // For example, `_buttonMusic` pointing at "Panel/Music" ends up here, as
                // "ButtonMusic" was expected.
                errors.push_back({file, engine::PathOf(*object), type->name + "." + field.key,
                                  "names the control " + engine::PathOf(*control) +
                                      ", which should be named " + expected + " after the field"});
            }
        }
    }
}

}  // namespace

std::string ControlNameForField(const std::string& field) {
    // The size test rejects a lone "_", which would leave no letter to raise below. A field such
    // as "showHideDuration" gives an empty name too, and CheckScene then skips it.
    if (field.size() < 2 || field[0] != '_') return {};
    std::string name = field.substr(1);
    // toupper is undefined for negative values, hence the cast to unsigned char first.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::vector<engine::ContentError> CheckScreenControlNames() {
    std::vector<engine::ContentError> errors;
    for (const std::string& name : engine::ContentLibrary::SceneNames()) {
        if (!name.ends_with("Screen") && name != "CheatPanel") continue;
        std::vector<engine::GameObject*> roots;
        // A scene that does not build is reported by the general check already.
        std::vector<engine::ContentError> buildErrors;
        if (!engine::ContentLibrary::BuildScene(name, roots, buildErrors)) continue;
        CheckScene("scenes/" + name + ".json", roots, errors);
        // Must come after CheckScene, whose path map and object list point into these roots.
        for (engine::GameObject* root : roots) engine::Destroy(root);
    }
    return errors;
}
