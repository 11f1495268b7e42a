#pragma once
// The close of the story of the flowers present: a pause, the hero at ease, the step's lines.
#include "home/scenarios/OutroScenario.h"

class S01_03_FlowersPresent_Outro : public OutroScenario {};
