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
