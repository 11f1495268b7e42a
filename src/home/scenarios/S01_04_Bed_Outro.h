#pragma once
// The close of the story of the new bed: a pause, the hero at ease, the step's lines.
#include "home/scenarios/OutroScenario.h"

class S01_04_Bed_Outro : public OutroScenario {};
