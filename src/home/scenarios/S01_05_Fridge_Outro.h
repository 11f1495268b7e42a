#pragma once
// The close of the story of the fridge: a pause, the hero at ease, the step's lines.
#include "home/scenarios/OutroScenario.h"

class S01_05_Fridge_Outro : public OutroScenario {};
