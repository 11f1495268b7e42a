/*
 * Swaps the old plant for the broken one, then offers the broken one to the living room's flower
 * parts as their placeholder.
 */
#include "home/scenarios/S01_18_HomeFlowers_PreStory.h"

#include "foundation/HousePartSetType.h"
#include "home/HomeHandler.h"
#include "home/HousePart.h"
#include "platform/content/ComponentRegistry.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_18_HomeFlowers_PreStory);

std::vector<std::string> S01_18_HomeFlowers_PreStory::RequiredLevelObjects() const {
    // This override does not add the base's list, so the broken plant is named here although the
    // constructor already passes it on.
    return {LevelProps::BrokenOldPlant.field, LevelProps::OldPlant.field};
}

void S01_18_HomeFlowers_PreStory::PropShown(engine::GameObject* brokenPlant) {
    // Done ahead of the early return, so the old plant goes even without a home or a broken plant.
    if (engine::GameObject* oldPlant = LevelProps::OldPlant.In(*this)) oldPlant->SetActive(false);
    HomeHandler* home = HomeHandler::Instance();
    if (!home || !brokenPlant) return;
    for (HousePart* part :
         home->HousePartsHandler().HousePartByType(HousePartSetType::LivingRoom_Home_Flowers))
        part->ReplacePlaceholder(brokenPlant);
}

}  // namespace Home::GameScenarios::Scenarios
