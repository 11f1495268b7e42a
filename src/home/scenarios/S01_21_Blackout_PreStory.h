#pragma once
// The set-up of the blackout's story: sparks at the living room's socket.
#include "home/scenarios/LevelProps.h"
#include "home/scenarios/PreStoryScenario.h"

namespace Home::GameScenarios::Scenarios {

class S01_21_Blackout_PreStory : public PreStoryScenario {
public:
    S01_21_Blackout_PreStory() : PreStoryScenario(LevelProps::LivingRoomSocketAlert) {}
};

}  // namespace Home::GameScenarios::Scenarios
