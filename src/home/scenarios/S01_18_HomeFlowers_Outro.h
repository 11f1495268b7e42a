#pragma once
// The close of the wrecked plants' story: the broken plant is cleared away at once, then a pause,
// the hero at ease, and the couple's word on the new plants.
#include <string>
#include <vector>

#include "home/scenarios/OutroScenario.h"

namespace Home::GameScenarios::Scenarios {

class S01_18_HomeFlowers_Outro : public OutroScenario {
public:
    S01_18_HomeFlowers_Outro()
        : OutroScenario(
              {MetaDialogMessage::CreateDialogMessage(
                   CharacterType::Girl,
                   "I think it's even better now! The cat helped us to get rid of all those old plants."),
               MetaDialogMessage::CreateDialogMessage(CharacterType::Hero,
                                                      "I hope he'll like the new once better.")}) {}

    std::vector<std::string> RequiredLevelObjects() const override;

protected:
    void BeginScene() override;
};

}  // namespace Home::GameScenarios::Scenarios
