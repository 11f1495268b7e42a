#pragma once
// Builds the objects of a scene or prefab file. A file is an object with "objects" (a scene) or
// "root" (a prefab); each object has "name", "tag", "layer", "active", "position", "rotation"
// (degrees), "scale", "rect" (an interface object: "anchorMin", "anchorMax", "pivot", "sizeDelta",
// "anchoredPosition"), "components" ([{"type": ..., "fields": {...}}]) and "children", or is an
// instance of a prefab: {"prefab": NAME, ...placement..., "overrides": [{"path", "type", "fields"}]}.
// Everything is built as sleeping templates first; a file with any error builds nothing. A required
// reference that a component's entry leaves unset is only a warning: the file builds, and the content
// check reports it.
#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/json/Node.h"

namespace engine {

struct ContentError {
    std::string file;
    std::string objectPath;
    std::string field;
    std::string message;
    // Does not stop the file from building.
    bool warning = false;

    std::string ToString() const;
};

class ObjectFile {
public:
    // Finds the template of a prefab instance by name; null when there is none.
    using PrefabLookup = std::function<GameObject*(const std::string& name)>;

    // Builds the file's roots with GameObject::Create (call it while templates are being built).
    // On error, destroys what it built, adds to `errors` and returns false.
    static bool Build(const json::Node& file, const std::string& fileName, const PrefabLookup& prefabs,
                      std::vector<GameObject*>& roots, std::vector<ContentError>& errors);
};

}  // namespace engine
