#pragma once
// The close of the kitchen fire's story: the fire vanishes with a poof and the step's lines are spoken.
#include "home/scenarios/AlertOutroScenario.h"
#include "home/scenarios/LevelProps.h"

class S01_10_FireAlert_Outro : public AlertOutroScenario {
public:
    S01_10_FireAlert_Outro() : AlertOutroScenario(LevelProps::FireAlert, {0, 1.25f, 0}) {}
};
