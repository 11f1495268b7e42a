#pragma once
// The set-up of the bathroom accident's story: water on the bathroom floor.
#include "home/scenarios/LevelProps.h"
#include "home/scenarios/PreStoryScenario.h"

class S01_07_BathroomAccident_PreStory : public PreStoryScenario {
public:
    S01_07_BathroomAccident_PreStory() : PreStoryScenario(LevelProps::WaterAccident) {}
};
