/*
 * Switches the broken plant off as the scene begins, and leaves the rest to the shared outro.
 */
#include "home/scenarios/S01_18_HomeFlowers_Outro.h"

#include "home/scenarios/LevelProps.h"
#include "platform/content/ComponentRegistry.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_18_HomeFlowers_Outro);

std::vector<std::string> S01_18_HomeFlowers_Outro::RequiredLevelObjects() const {
    return {LevelProps::BrokenOldPlant.field};
}

void S01_18_HomeFlowers_Outro::BeginScene() {
    // With no plant in the level the scene simply goes on.
    if (engine::GameObject* plant = LevelProps::BrokenOldPlant.In(*this)) plant->SetActive(false);
}

}  // namespace Home::GameScenarios::Scenarios
