#pragma once
// Interface objects that an input script names, found as a player would find them on the screen.
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Vector.h"

namespace engine {

class ScriptedTarget {
public:
    // The first active object, in hierarchy order (scenes in load order, then depth first), named
    // `name` or its clone's "name(Clone)", in the loaded scene `scene` ("*": any loaded scene).
    static GameObject* Find(const std::string& scene, const std::string& name);
    // Where a tap reaches the object now: its rectangle's centre, when it has no selectable part or
    // an interactable one and the topmost interface element there is it or one of its children.
    static std::optional<Vector2> TapPoint(const GameObject& object);
    // What keeps a tap from reaching the object now, for a script whose wait ran out; empty when a
    // tap reaches it.
    static std::string Obstacle(const GameObject& object);

private:
    struct Reach {
        std::optional<Vector2> point;
        std::string obstacle;
    };
    static Reach TryReach(const GameObject& object);
};

}  // namespace engine
