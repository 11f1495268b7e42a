/*
 * Turns a parsed content file into game objects in two passes. Builder::BuildObject walks the tree
 * first: it creates objects and components, applies names, tags and transforms, and queues the
 * field values. ReadFields then writes the queued values, when references can already find the
 * other objects of the file. ObjectFile::Build runs both and leaves out the second when the first
 * met an error. Problems are collected and the walk goes on where it can, so one run may report
 * several; if there is an error, the roots are destroyed and the caller gets none.
 */
#include "platform/content/ObjectFile.h"

#include <algorithm>
#include <set>

#include "platform/Engine.h"
#include "platform/LayerMask.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

using json::Node;

// A linear search that returns the first member with the key, or null. The pointer leads into
// `object` and is good only as long as that node is.
const Node* Member(const Node& object, std::string_view key) {
    for (const auto& [name, value] : object.members) {
        if (name == key) return &value;
    }
    return nullptr;
}

// A name as the file gives it, quoted, or what was found in its place.
std::string Named(const Node& node) {
    return node.kind == Node::Kind::String ? "'" + node.text + "'" : json::Summarize(node);
}

// Field values wait until every object of the file exists, so that references can point anywhere.
struct PendingFields {
    Component* component;
    const json::Description* description;
    // Points into the parsed file, which must stay alive and unchanged until ReadFields is done.
    const Node* fields;
    std::string objectPath;
};

// Builds the objects of one file and, as a ReferenceScope, finds them again while fields are read.
// It keeps references to the file name, the prefab lookup and the error list, so these must
// outlive it. ObjectFile::Build makes a new one for each file, since roots, queue and failure flag
// are never reset.
class Builder : public ReferenceScope {
public:
    Builder(const std::string& fileName, const ObjectFile::PrefabLookup& prefabs,
            std::vector<ContentError>& errors)
        : _fileName(fileName), _prefabs(prefabs), _errors(errors) {}

    // Calls itself for children; a null `parent` makes a root. It returns null only when no object
    // could be made. A bad value found after that is reported and the object kept, so that the
    // rest of the subtree is still examined.
    GameObject* BuildObject(const Node& node, Transform* parent, const std::string& parentPath) {
        if (node.kind != Node::Kind::Object) {
            Error(parentPath, "", "an object must be a JSON object, found " + json::Summarize(node));
            return nullptr;
        }
        const Node* prefab = Member(node, "prefab");
        const Node* name = Member(node, "name");
        // A missing name and one of the wrong kind both fall back to "GameObject", so that later
        // errors have a path to show; only the wrong kind is an error.
        std::string objectName = name && name->kind == Node::Kind::String ? name->text : "GameObject";
        std::string path = parentPath.empty() ? objectName : parentPath + "/" + objectName;
        if (name && name->kind != Node::Kind::String) Error(path, "name", "expected a string");

        // An instance takes its structure from its prefab: "components" and "children" are refused
        // there, and "overrides" is refused on a plain object.
        static const std::set<std::string, std::less<>> plainKeys{"name",       "tag",      "layer", "active",
                                                                  "position",   "rotation", "scale", "rect",
                                                                  "components", "children"};
        static const std::set<std::string, std::less<>> instanceKeys{
            "prefab", "name", "tag", "layer", "active", "position", "rotation", "scale", "rect", "overrides"};
        const auto& allowed = prefab ? instanceKeys : plainKeys;
        for (const auto& [key, value] : node.members) {
            if (!allowed.count(key)) Error(path, key, "unknown key");
        }

        GameObject* object = nullptr;
        if (prefab) {
            if (prefab->kind != Node::Kind::String) {
                Error(path, "prefab", "expected a prefab name");
                return nullptr;
            }
            GameObject* source = _prefabs ? _prefabs(prefab->text) : nullptr;
            if (!source) {
                Error(path, "prefab", "no prefab named '" + prefab->text + "'");
                return nullptr;
            }
            object = Instantiate(*source, parent);
            object->SetName(name ? objectName : source->name());
            // The path was put together before the prefab was known. An unnamed instance under
            // "Room" of a prefab whose root is "Chair" now reports as "Room/Chair" instead of
            // "Room/GameObject".
            if (!name) path = parentPath.empty() ? source->name() : parentPath + "/" + source->name();
        } else if (Member(node, "rect")) {
            // The kind of transform is chosen at creation, so the mere presence of "rect", even
            // with nothing in it, makes an interface element.
            object = GameObject::Create<RectTransform>(objectName, parent);
            // A new interface element sits on its anchor until the file moves it, whatever its
            // parent's pivot: a child filling a bottom-pivoted button lies over it, not half below.
            static_cast<RectTransform*>(object->transform())->SetAnchoredPosition(Vector2());
        } else {
            object = GameObject::Create(objectName, parent);
        }
        // Recorded before anything else is applied, so that an error further on still lets Build
        // destroy the object. Children are not listed, as they hang below their root.
        if (!parent) _roots.push_back(object);
        ApplyPlacement(node, *object, path);

        if (prefab) {
            if (const Node* overrides = Member(node, "overrides")) QueueOverrides(*overrides, *object, path);
            return object;
        }
        if (const Node* components = Member(node, "components")) QueueComponents(*components, *object, path);
        if (const Node* children = Member(node, "children")) {
            if (children->kind != Node::Kind::Array) {
                Error(path, "children", "expected a list of objects");
            } else {
                for (const Node& child : children->items) BuildObject(child, object->transform(), path);
            }
        }
        return object;
    }

    // Must run after all BuildObject calls. Values are written in the order they were queued, so
    // when two overrides set the same field, the later one wins.
    void ReadFields() {
        // Stays alive for the whole loop: while it does, references being read are looked up in
        // this Builder, through FindObject.
        ReferenceScope::Use use(*this);
        for (const PendingFields& pending : _pending) {
            for (const auto& [key, value] : pending.fields->members) {
                const json::MemberInfo* member =
                    pending.description ? pending.description->Find(key, json::Scope::Saved) : nullptr;
                // The key must be the member's exact name. An unknown one is reported and the
                // remaining fields are still read, which brings all field errors of the file out
                // in one run.
                if (!member || member->name != key) {
                    Error(pending.objectPath, key, "unknown field");
                    continue;
                }
                json::Reader reader;
                if (!member->read(pending.component, value, reader))
                    Error(pending.objectPath, key, reader.Error());
            }
        }
    }

    // The first part of the path names a root and the rest is searched below it:
    // "Canvas/Panel/Button" looks for "Panel/Button" under the root "Canvas". Roots may share a
    // name; one without the rest of the path is passed over and the next is tried.
    GameObject* FindObject(std::string_view path) const override {
        auto slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        for (GameObject* root : _roots) {
            if (root->name() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            if (Transform* found = root->transform()->Find(path.substr(slash + 1)))
                return found->gameObject();
        }
        return nullptr;
    }

    const std::vector<GameObject*>& Roots() const { return _roots; }
    bool Failed() const { return _failed; }

    // Every problem that must fail the build goes through here. Warnings are pushed straight into
    // `_errors` instead, which leaves `_failed` alone.
    void Error(const std::string& objectPath, const std::string& field, const std::string& message) {
        _errors.push_back({_fileName, objectPath, field, message});
        _failed = true;
    }

private:
    void ApplyPlacement(const Node& node, GameObject& object, const std::string& path) {
        if (const Node* tag = Member(node, "tag")) {
            if (tag->kind != Node::Kind::String || !LayerMask::TagExists(tag->text)) {
                Error(path, "tag", "no tag named " + Named(*tag));
            } else {
                object.SetTag(tag->text);
            }
        }
        if (const Node* layer = Member(node, "layer")) {
            // Layers are given by name only; a number in the file becomes -1 here and is reported
            // like an unknown name.
            int index = layer->kind == Node::Kind::String ? LayerMask::NameToLayer(layer->text) : -1;
            if (index < 0) {
                Error(path, "layer", "no layer named " + Named(*layer));
            } else {
                object.SetLayer(index);
            }
        }
        if (const Node* active = Member(node, "active")) {
            if (active->kind != Node::Kind::Boolean) {
                Error(path, "active", "expected true or false");
            } else {
                object.SetActive(active->boolean);
            }
        }
        Transform* transform = object.transform();
        // Starts from what the object has now, so a key the file leaves out keeps its value: an
        // instance that gives only "scale" stays at its prefab's position.
        Vector3 position = transform->localPosition();
        Vector3 euler = transform->localEulerAngles();
        Vector3 scale = transform->localScale();
        bool rotated = false;
        ReadVector(node, "position", position, path);
        if (Member(node, "rotation")) rotated = ReadVector(node, "rotation", euler, path);
        ReadVector(node, "scale", scale, path);
        transform->SetLocalPosition(position);
        // Written only when the file gave a valid rotation, so that an instance otherwise keeps
        // its prefab's rotation as it is, without a round trip through Euler angles.
        if (rotated) transform->SetLocalEulerAngles(euler);
        transform->SetLocalScale(scale);
        // Comes after the position, so that an "anchoredPosition" has the last word when the file
        // gives both.
        if (const Node* rect = Member(node, "rect")) ApplyRect(*rect, object, path);
    }

    // Anchors, pivot and size first, so that the anchored position lands where the file says.
    void ApplyRect(const Node& rect, GameObject& object, const std::string& path) {
        // A plain object with "rect" was created with a RectTransform, so the cast can fail only
        // for a prefab instance.
        auto* rectTransform = dynamic_cast<RectTransform*>(object.transform());
        if (!rectTransform) {
            Error(path, "rect", "the prefab's root is no interface object");
            return;
        }
        if (rect.kind != Node::Kind::Object) {
            Error(path, "rect", "expected an object");
            return;
        }
        using Setter = void (RectTransform::*)(Vector2);
        // This table sets the order of the calls, whatever order the file lists its keys in: a
        // "sizeDelta" written above "pivot" is still applied after it. A new key has to be placed
        // here with that in mind.
        static const std::pair<std::string_view, Setter> order[] = {
            {"anchorMin", &RectTransform::SetAnchorMin},
            {"anchorMax", &RectTransform::SetAnchorMax},
            {"pivot", &RectTransform::SetPivot},
            {"sizeDelta", &RectTransform::SetSizeDelta},
            {"anchoredPosition", &RectTransform::SetAnchoredPosition}};
        for (const auto& [key, value] : rect.members) {
            bool known = false;
            for (const auto& entry : order) known = known || entry.first == key;
            if (!known) Error(path, "rect." + key, "unknown key");
        }
        for (const auto& [key, setter] : order) {
            const Node* value = Member(rect, key);
            if (!value) continue;
            Vector2 read;
            json::Reader reader;
            if (!json::ValueTraits<Vector2>::Read(*value, read, reader)) {
                Error(path, "rect." + std::string(key), reader.Error());
                continue;
            }
            (rectTransform->*setter)(read);
        }
    }

    // True only when the key is there and could be read. A missing key is no error, which is why
    // the result alone does not tell the two failures apart.
    bool ReadVector(const Node& node, std::string_view key, Vector3& value, const std::string& path) {
        const Node* member = Member(node, key);
        if (!member) return false;
        json::Reader reader;
        if (!json::ValueTraits<Vector3>::Read(*member, value, reader)) {
            Error(path, std::string(key), reader.Error());
            return false;
        }
        return true;
    }

    // Adds the components in file order. An entry without a usable or known type is reported and
    // skipped, and the ones after it are still handled.
    void QueueComponents(const Node& list, GameObject& object, const std::string& path) {
        if (list.kind != Node::Kind::Array) {
            Error(path, "components", "expected a list of components");
            return;
        }
        for (const Node& entry : list.items) {
            const Node* type = entry.kind == Node::Kind::Object ? Member(entry, "type") : nullptr;
            if (!type || type->kind != Node::Kind::String) {
                Error(path, "components", "each component needs a \"type\"");
                continue;
            }
            for (const auto& [key, value] : entry.members) {
                if (key != "type" && key != "fields") Error(path, type->text + "." + key, "unknown key");
            }
            const ComponentType* registered = ComponentRegistry::Find(type->text);
            if (!registered) {
                Error(path, "components", "unknown component type '" + type->text + "'");
                continue;
            }
            // Added in this pass although its fields wait, so that when fields are read the
            // components of the whole file are already on their objects.
            Component* component = registered->add(object);
            QueueFields(entry, component, registered->description, path);
            CheckRequiredReferences(entry, *registered, path);
        }
    }

    // Instances take their references from their prefab, whose own file is checked; so only entries
    // that add a component are.
    void CheckRequiredReferences(const Node& entry, const ComponentType& type, const std::string& path) {
        const Node* fields = Member(entry, "fields");
        for (const std::string& name : type.requiredReferences) {
            const Node* value =
                fields && fields->kind == Node::Kind::Object ? Member(*fields, name) : nullptr;
            // A missing field, an explicit null and a "fields" that is no object all count as not
            // set. The last argument marks a warning, so the file still builds with the reference
            // empty.
            if (!value || value->kind == Node::Kind::Null)
                _errors.push_back(
                    {_fileName, path, type.name + "." + name, "a required reference is not set", true});
        }
    }

    // Each entry picks one component of the instance by "path" and "type". The path is relative to
    // the instance, and a missing or empty one means its root: "Seat" on "Room/Chair" is reported
    // as "Room/Chair/Seat".
    void QueueOverrides(const Node& list, GameObject& instance, const std::string& path) {
        if (list.kind != Node::Kind::Array) {
            Error(path, "overrides", "expected a list of overrides");
            return;
        }
        for (const Node& entry : list.items) {
            const Node* target = entry.kind == Node::Kind::Object ? Member(entry, "path") : nullptr;
            const Node* type = entry.kind == Node::Kind::Object ? Member(entry, "type") : nullptr;
            if (!type || type->kind != Node::Kind::String || (target && target->kind != Node::Kind::String)) {
                Error(path, "overrides", "each override needs a \"type\" and may have a \"path\"");
                continue;
            }
            GameObject* object = &instance;
            if (target && !target->text.empty()) {
                Transform* found = instance.transform()->Find(target->text);
                object = found ? found->gameObject() : nullptr;
            }
            std::string overridePath = target && !target->text.empty() ? path + "/" + target->text : path;
            if (!object) {
                Error(overridePath, "overrides", "the prefab has no object there");
                continue;
            }
            Component* component = nullptr;
            const ComponentType* registered = nullptr;
            // The first component with the type's name is taken, so when an object carries two of
            // one type, only the first can be overridden.
            for (Component* candidate : object->GetComponents<Component>()) {
                auto* candidateType = ComponentRegistry::FindFor(*candidate);
                if (candidateType && candidateType->name == type->text) {
                    component = candidate;
                    registered = candidateType;
                    break;
                }
            }
            if (!component) {
                Error(overridePath, "overrides", "no component of type '" + type->text + "'");
                continue;
            }
            // The fields go to the instance's own component, not the prefab's. They are read with
            // the rest of this file, so their references are looked up among this file's objects
            // and not in the prefab's file.
            QueueFields(entry, component, registered->description, overridePath);
        }
    }

    // An entry without "fields" queues nothing, and the component keeps the values it has.
    void QueueFields(const Node& entry, Component* component, const json::Description* description,
                     const std::string& path) {
        const Node* fields = Member(entry, "fields");
        if (!fields) return;
        if (fields->kind != Node::Kind::Object) {
            Error(path, "fields", "expected an object of fields");
            return;
        }
        _pending.push_back({component, description, fields, path});
    }

    const std::string& _fileName;
    const ObjectFile::PrefabLookup& _prefabs;
    std::vector<ContentError>& _errors;
    // Top-level objects in file order; they are searched by FindObject, destroyed on failure and
    // handed out on success.
    std::vector<GameObject*> _roots;
    std::vector<PendingFields> _pending;
    bool _failed = false;
};

}  // namespace

// Empty parts are left out together with their colon: an error with only a file and a message
// reads "scenes/a.json: no such scene".
std::string ContentError::ToString() const {
    std::string text = file;
    if (!objectPath.empty()) text += ": " + objectPath;
    if (!field.empty()) text += ": " + field;
    return text + ": " + message;
}

// Replaces the contents of `roots` on success and does not touch it on failure. `errors` is only
// added to, and may hold warnings even when the result is true.
bool ObjectFile::Build(const json::Node& file, const std::string& fileName, const PrefabLookup& prefabs,
                       std::vector<GameObject*>& roots, std::vector<ContentError>& errors) {
    Builder builder(fileName, prefabs, errors);
    if (file.kind != Node::Kind::Object) {
        builder.Error("", "", "a content file must be a JSON object");
        return false;
    }
    const Node* objects = Member(file, "objects");
    const Node* root = Member(file, "root");
    for (const auto& [key, value] : file.members) {
        if (key != "objects" && key != "root") builder.Error("", key, "unknown key");
    }
    // "objects" goes first: when it is a list, a "root" beside it is not built, and when it is
    // anything else the file is refused even if "root" is there. An empty list is valid and gives
    // no roots.
    if (objects && objects->kind == Node::Kind::Array) {
        for (const Node& object : objects->items) builder.BuildObject(object, nullptr, "");
    } else if (root && !objects) {
        builder.BuildObject(*root, nullptr, "");
    } else {
        builder.Error("", "", "a scene needs a list \"objects\", a prefab one object \"root\"");
    }
    // After a failed first pass some objects may be absent, and references to them would only add
    // errors that follow from the earlier ones.
    if (!builder.Failed()) builder.ReadFields();
    // Tested again because ReadFields can fail too, and by then the objects exist and have to be
    // destroyed.
    if (builder.Failed()) {
        for (GameObject* built : builder.Roots()) Destroy(built);
        return false;
    }
    roots = builder.Roots();
    return true;
}

}  // namespace engine
