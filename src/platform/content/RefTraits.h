#pragma once
// Editor fields that point at other objects of the same content file: written as a path of object
// names from one of the file's roots, "Canvas/Panel/Button", optionally with the registered type of
// the component meant, "Canvas/Panel/Button:AnimatedButton"; null for none. Such references are only
// read while a content file loads; anywhere else a path is an error.
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"

namespace engine {

// Finds objects by path while a content file loads.
class ReferenceScope {
public:
    virtual ~ReferenceScope() = default;
    // Null when no object of the file has that path.
    virtual GameObject* FindObject(std::string_view path) const = 0;

    static const ReferenceScope* Active();
    // Makes `scope` the active one while the guard lives.
    class Use {
    public:
        explicit Use(const ReferenceScope& scope);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        const ReferenceScope* _previous;
    };
};

// The path of an object from its root, "Root/Child".
std::string PathOf(const GameObject& object);

}  // namespace engine

namespace engine::json {

// The parts of reading and writing a reference that do not depend on the field's type.
// Writes the path of `object` (null for none), with the registered type of `component` when given.
void WriteReference(const GameObject* object, const Component* component, Node& out);
// The object a reference text names, and the type name after its colon (empty for none); false
// after reporting to the reader.
bool FindReferenced(const Node& node, Reader& reader, GameObject*& object, std::string_view& typeName);
// Whether the component's registered type is the one a reference names (any, for an empty name).
bool HasTypeName(const Component& component, std::string_view typeName);

template <class T>
struct ValueTraits<Ref<T>> {
    static void Write(const Ref<T>& ref, Node& out) {
        if constexpr (std::is_same_v<T, GameObject>) {
            WriteReference(ref.get(), nullptr, out);
        } else {
            auto* component = dynamic_cast<const Component*>(ref.get());
            WriteReference(component ? component->gameObject() : nullptr, component, out);
        }
    }

    static bool Read(const Node& node, Ref<T>& ref, Reader& reader) {
        if (node.kind == Node::Kind::Null) {
            ref = nullptr;
            return true;
        }
        GameObject* object = nullptr;
        std::string_view typeName;
        if (!FindReferenced(node, reader, object, typeName)) return false;
        T* target = Pick(*object, typeName);
        if (!target) return reader.Fail("'" + node.text + "' is not of the field's type");
        ref = target;
        return true;
    }

private:
    static T* Pick(GameObject& object, std::string_view typeName) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return typeName.empty() ? &object : nullptr;
        } else {
            for (Component* component : object.GetComponents<Component>()) {
                if (!HasTypeName(*component, typeName)) continue;
                if (auto* match = dynamic_cast<T*>(component)) return match;
            }
            return nullptr;
        }
    }
};

}  // namespace engine::json
