/*
 * Adds one thing to the shared intro: the smoke is switched on when the scene ends.
 */
#include "home/scenarios/S01_20_Fireplace_Intro.h"

#include "home/scenarios/LevelProps.h"
#include "platform/content/ComponentRegistry.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_20_Fireplace_Intro);

std::vector<std::string> S01_20_Fireplace_Intro::RequiredLevelObjects() const {
    return {LevelProps::FireplaceSmokeFx.field};
}

// Hooked to the end, so the fireplace stays clear while the lines are spoken.
void S01_20_Fireplace_Intro::EndScene() {
    if (engine::GameObject* smoke = LevelProps::FireplaceSmokeFx.In(*this)) smoke->SetActive(true);
}

}  // namespace Home::GameScenarios::Scenarios
