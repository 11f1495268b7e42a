#pragma once
// Copies a component's described members onto another component of the same type, leaving out those
// marked with NotCopyAttribute and those its base classes describe. A member that cannot be copied
// (a reference, which only a content file can resolve) keeps its value and the copy goes on.
#include <typeinfo>

#include "platform/GameObject.h"
#include "platform/rope/NotCopyAttribute.h"

namespace Lashline {

class ExtensionComponents {
public:
    // Null when the two are not of the same type.
    template <class T>
    static T* GetCopyOf(T* comp, const T* other) {
        if (!comp || !other || typeid(*comp) != typeid(*other)) return nullptr;
        CopyDescribed(*comp, *other);
        return comp;
    }

    // Adds a T to `go` and copies `toAdd` onto it.
    template <class T>
    static T* AddComponent(engine::GameObject& go, const T* toAdd) {
        return GetCopyOf(go.AddComponent<T>(), toAdd);
    }

private:
    // Through the registered description of their type; nothing for an unregistered type.
    static void CopyDescribed(engine::Component& comp, const engine::Component& other);
};

}  // namespace Lashline
