#pragma once
// The wrecked plants: the cat stands by what is left of the old plant, the hero owns up to the
// problem and the girl goes to find a better one.
#include <string>
#include <vector>

#include "home/scenarios/CatRoomScene.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Transform;
}

namespace Home::GameScenarios::Scenarios {

class S01_18_HomeFlowers_Intro : public CatRoomScene {
public:
    // Set in the template.
    // Framed by the camera when the scene is skipped; nothing else reads it.
    engine::Ref<engine::Transform> _cameraSettings;

    engine::Routine Run() override;
    void Skip() override;

    static void Describe(engine::json::Members<S01_18_HomeFlowers_Intro>& m);
    static std::vector<std::string> RequiredReferences() {
        std::vector<std::string> names = CatRoomScene::RequiredReferences();
        names.insert(names.begin(), "_cameraSettings");
        return names;
    }
};

}  // namespace Home::GameScenarios::Scenarios
