#pragma once
// The opening of the blackout's story: the house goes dark around the hero before anybody moves,
// and stays dark until the story's outro; then the cast, already on its marks, turns and speaks.
#include "home/scenarios/TargetMarksIntroScenario.h"

namespace Home::GameScenarios::Scenarios {

class S01_21_Blackout_Intro : public TargetMarksIntroScenario {
public:
    static void Describe(engine::json::Members<S01_21_Blackout_Intro>& m) {
        m.Inherit<TargetMarksIntroScenario>();
    }

protected:
    void BeginScene() override { TurnOffTheLigth(); }

private:
    // The screen shaded but for a hole that follows the hero, one unit above his feet.
    void TurnOffTheLigth();
};

}  // namespace Home::GameScenarios::Scenarios
