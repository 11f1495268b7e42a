#pragma once
// The close of the blackout's story: the faulty socket vanishes with a poof, the lights come back
// on, and the step's lines are spoken.
#include "home/scenarios/AlertOutroScenario.h"
#include "home/scenarios/LevelProps.h"

namespace Home::GameScenarios::Scenarios {

class S01_21_Blackout_Outro : public AlertOutroScenario {
public:
    S01_21_Blackout_Outro() : AlertOutroScenario(LevelProps::LivingRoomSocketAlert) {}

protected:
    // The lights come back on once the socket is fixed.
    void PropHidden() override;
};

}  // namespace Home::GameScenarios::Scenarios
