#pragma once
// The cat claws the furniture: it sits by the sofa it scratches while the hero and the girl come to
// look, and the girl decides it needs a pet house of its own.
#include "home/scenarios/CatRoomScene.h"
#include "platform/json/Members.h"

namespace Home::GameScenarios::Scenarios {

class S01_11_GeneralCatHouse_Intro : public CatRoomScene {
public:
    engine::Routine Run() override;
    void Skip() override;

    static void Describe(engine::json::Members<S01_11_GeneralCatHouse_Intro>& m) {
        m.Inherit<CatRoomScene>();
    }
};

}  // namespace Home::GameScenarios::Scenarios
