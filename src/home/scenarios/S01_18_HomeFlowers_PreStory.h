#pragma once
// The set-up of the wrecked plants' story: the old plant gives way to the broken one, which also
// stands in for the living room's flowers while none are chosen.
#include <string>
#include <vector>

#include "home/scenarios/LevelProps.h"
#include "home/scenarios/PreStoryScenario.h"

namespace Home::GameScenarios::Scenarios {

class S01_18_HomeFlowers_PreStory : public PreStoryScenario {
public:
    S01_18_HomeFlowers_PreStory() : PreStoryScenario(LevelProps::BrokenOldPlant) {}

    std::vector<std::string> RequiredLevelObjects() const override;

protected:
    void PropShown(engine::GameObject* brokenPlant) override;
};

}  // namespace Home::GameScenarios::Scenarios
