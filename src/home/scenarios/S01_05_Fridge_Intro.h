#pragma once
// The opening of the story of the fridge: the cast walks from its start marks to its targets
// and speaks the step's lines.
#include "home/scenarios/StartMarksIntroScenario.h"

class S01_05_Fridge_Intro : public StartMarksIntroScenario {
public:
    static void Describe(engine::json::Members<S01_05_Fridge_Intro>& m) {
        m.Inherit<StartMarksIntroScenario>();
    }
};
