#pragma once
// The scenes and prefabs the game opens by name, gathered before main from the code that opens them,
// so that the content check can build each one before play. A name joins with one line beside the
// code that opens it, in its .cpp:
//
//     HOUSEDAYS_OPENS_PREFAB("UIAlert");
//
// Screens need nothing: opening one names its scene.
#include <string>
#include <vector>

namespace engine {

class RequiredContent {
public:
    static bool AddScene(std::string name);
    static bool AddPrefab(std::string name);
    // Sorted, each name once.
    static std::vector<std::string> Scenes();
    static std::vector<std::string> Prefabs();
};

}  // namespace engine

#define HOUSEDAYS_OPENS_JOIN2(a, b) a##b
#define HOUSEDAYS_OPENS_JOIN(a, b) HOUSEDAYS_OPENS_JOIN2(a, b)
#define HOUSEDAYS_OPENS_SCENE(name)                                                        \
    [[maybe_unused]] static const bool HOUSEDAYS_OPENS_JOIN(requiredScene_, __COUNTER__) = \
        ::engine::RequiredContent::AddScene(name)
#define HOUSEDAYS_OPENS_PREFAB(name)                                                        \
    [[maybe_unused]] static const bool HOUSEDAYS_OPENS_JOIN(requiredPrefab_, __COUNTER__) = \
        ::engine::RequiredContent::AddPrefab(name)
