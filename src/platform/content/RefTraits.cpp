/*
 * Turns object references into path text and back. Writing climbs the transform parents to build
 * the path; reading asks the ReferenceScope that a Use guard has made active on the current
 * thread, so a reference read outside a guard fails with a message.
 */
#include "platform/content/RefTraits.h"

namespace engine {
namespace {
thread_local const ReferenceScope* activeScope = nullptr;
}

const ReferenceScope* ReferenceScope::Active() {
    return activeScope;
}

ReferenceScope::Use::Use(const ReferenceScope& scope) : _previous(activeScope) {
    activeScope = &scope;
}

// Puts back the scope seen at construction, so nested guards must end in the reverse order of
// their making.
ReferenceScope::Use::~Use() {
    activeScope = _previous;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* at = object.transform()->parent(); at; at = at->parent())
        path = at->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace engine

namespace engine::json {

void WriteReference(const GameObject* object, const Component* component, Node& out) {
    if (!object) {
        out.SetNull();
        return;
    }
    std::string path = PathOf(*object);
    if (component) {
        if (auto* type = ComponentRegistry::FindFor(*component)) path += ":" + type->name;
    }
    out.SetText(std::move(path));
}

bool FindReferenced(const Node& node, Reader& reader, GameObject*& object, std::string_view& typeName) {
    if (node.kind != Node::Kind::String)
        return reader.Fail("expected a path or null, found " + Summarize(node));
    const ReferenceScope* scope = ReferenceScope::Active();
    if (!scope) return reader.Fail("references can only be read from content files");
    std::string_view text = node.text;
    typeName = {};
    // The first colon splits the text: "Canvas/Panel:Button" gives the path "Canvas/Panel" and the
    // type "Button". Both are views into the node's text, so typeName must not outlive the node.
    if (auto colon = text.find(':'); colon != std::string_view::npos) {
        typeName = text.substr(colon + 1);
        text = text.substr(0, colon);
    }
    object = scope->FindObject(text);
    if (!object) return reader.Fail("no object at '" + std::string(text) + "'");
    return true;
}

bool HasTypeName(const Component& component, std::string_view typeName) {
    if (typeName.empty()) return true;
    auto* type = ComponentRegistry::FindFor(component);
    return type && type->name == typeName;
}

}  // namespace engine::json
