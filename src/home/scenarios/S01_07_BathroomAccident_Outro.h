#pragma once
// The close of the bathroom accident's story: the water on the floor vanishes with a poof and the step's
// lines are spoken.
#include "home/scenarios/AlertOutroScenario.h"
#include "home/scenarios/LevelProps.h"

class S01_07_BathroomAccident_Outro : public AlertOutroScenario {
public:
    S01_07_BathroomAccident_Outro() : AlertOutroScenario(LevelProps::WaterAccident) {}
};
