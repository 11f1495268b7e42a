#pragma once
// The close of the new car's story: a pause, the hero at ease, and his word on the car.
#include "home/scenarios/OutroScenario.h"

namespace Home::GameScenarios::Scenarios {

class S01_15_StreetCar_Outro : public OutroScenario {
public:
    S01_15_StreetCar_Outro()
        : OutroScenario(
              {MetaDialogMessage::CreateDialogMessage(CharacterType::Hero,
                                                      "You were right! New car is perfect! Even just sitting "
                                                      "in it is nice, and once I start it...")}) {}
};

}  // namespace Home::GameScenarios::Scenarios
