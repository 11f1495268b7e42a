#pragma once
// The close of the smoking fireplace's story: the smoke vanishes with a poof and the step's lines are spoken.
#include "home/scenarios/AlertOutroScenario.h"
#include "home/scenarios/LevelProps.h"

namespace Home::GameScenarios::Scenarios {

class S01_20_Fireplace_Outro : public AlertOutroScenario {
public:
    S01_20_Fireplace_Outro() : AlertOutroScenario(LevelProps::FireplaceSmokeFx, {-1, 1, -1}) {}
};

}  // namespace Home::GameScenarios::Scenarios
