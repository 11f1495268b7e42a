#pragma once
// The close of the cat house's story: a pause, the hero at ease, and the couple's word on the cat.
#include "home/scenarios/OutroScenario.h"

namespace Home::GameScenarios::Scenarios {

class S01_11_GeneralCatHouse_Outro : public OutroScenario {
public:
    S01_11_GeneralCatHouse_Outro()
        : OutroScenario(
              {MetaDialogMessage::CreateDialogMessage(
                   CharacterType::Girl, "You see - the cat is happy and our house is safe once more!"),
               MetaDialogMessage::CreateDialogMessage(CharacterType::Hero,
                                                      "This cat is clearly manipulating you!")}) {}
};

}  // namespace Home::GameScenarios::Scenarios
