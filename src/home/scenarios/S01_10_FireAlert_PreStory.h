#pragma once
// The set-up of the kitchen fire's story: the fire on the stove.
#include "home/scenarios/LevelProps.h"
#include "home/scenarios/PreStoryScenario.h"

class S01_10_FireAlert_PreStory : public PreStoryScenario {
public:
    S01_10_FireAlert_PreStory() : PreStoryScenario(LevelProps::FireAlert) {}
};
