#pragma once
// The opening of the story of the fire in the kitchen: the cast walks from its start marks to its targets
// and speaks the step's lines.
#include "home/scenarios/StartMarksIntroScenario.h"

class S01_10_FireAlert_Intro : public StartMarksIntroScenario {
public:
    static void Describe(engine::json::Members<S01_10_FireAlert_Intro>& m) {
        m.Inherit<StartMarksIntroScenario>();
    }
};
