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

template <class T>
struct ValueTraits<Ref<T>> {
    static void Write(const Ref<T>& ref, Node& out) {
        const GameObject* object = OwnerOf(ref.get());
        if (!object) {
            out.SetNull();
            return;
        }
        std::string path = PathOf(*object);
        if constexpr (!std::is_same_v<T, GameObject>) {
            if (auto* component = dynamic_cast<const Component*>(ref.get())) {
                if (auto* type = ComponentRegistry::FindFor(*component)) path += ":" + type->name;
            }
        }
        out.SetText(std::move(path));
    }

    static bool Read(const Node& node, Ref<T>& ref, Reader& reader) {
        if (node.kind == Node::Kind::Null) {
            ref = nullptr;
            return true;
        }
        if (node.kind != Node::Kind::String)
            return reader.Fail("expected a path or null, found " + Summarize(node));
        const ReferenceScope* scope = ReferenceScope::Active();
        if (!scope) return reader.Fail("references can only be read from content files");
        std::string_view text = node.text;
        std::string_view typeName;
        if (auto colon = text.find(':'); colon != std::string_view::npos) {
            typeName = text.substr(colon + 1);
            text = text.substr(0, colon);
        }
        GameObject* object = scope->FindObject(text);
        if (!object) return reader.Fail("no object at '" + std::string(text) + "'");
        T* target = Pick(*object, typeName);
        if (!target) return reader.Fail("'" + node.text + "' is not of the field's type");
        ref = target;
        return true;
    }

private:
    static const GameObject* OwnerOf(const T* target) {
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return target;
        } else {
            auto* component = dynamic_cast<const Component*>(target);
            return component ? component->gameObject() : nullptr;
        }
    }

    static T* Pick(GameObject& object, std::string_view typeName) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return typeName.empty() ? &object : nullptr;
        } else {
            for (Component* component : object.GetComponents<Component>()) {
                if (!typeName.empty()) {
                    auto* type = ComponentRegistry::FindFor(*component);
                    if (!type || type->name != typeName) continue;
                }
                if (auto* match = dynamic_cast<T*>(component)) return match;
            }
            return nullptr;
        }
    }
};

}  // namespace engine::json
