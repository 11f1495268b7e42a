#pragma once
// One of the home registry's story props as a scene names it: the registry field that holds it, which
// the scene declares for the content check, and how to read it off the registry.
#include <string>

namespace engine {
class GameObject;
}

class HomeLevelObjects;
class ScenarioBehaviour;

struct LevelProp {
    // HomeLevelObjects's field, as the home scene spells it ("_fireAlert").
    const char* field;
    engine::GameObject* (*read)(const HomeLevelObjects& objects);

    // The prop of the scene's home; null, with a warning naming the scene, when the home has none, so
    // that the scene goes on without the prop instead of failing.
    engine::GameObject* In(const ScenarioBehaviour& scene) const;
};
