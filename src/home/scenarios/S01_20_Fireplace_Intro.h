#pragma once
// The opening of the smoking fireplace's story: the cast, already on its marks, turns and speaks
// the step's lines, and then the fireplace starts to smoke (at once when skipped).
#include <string>
#include <vector>

#include "home/scenarios/TargetMarksIntroScenario.h"

namespace Home::GameScenarios::Scenarios {

class S01_20_Fireplace_Intro : public TargetMarksIntroScenario {
public:
    std::vector<std::string> RequiredLevelObjects() const override;

    static void Describe(engine::json::Members<S01_20_Fireplace_Intro>& m) {
        m.Inherit<TargetMarksIntroScenario>();
    }

protected:
    void EndScene() override;
};

}  // namespace Home::GameScenarios::Scenarios
