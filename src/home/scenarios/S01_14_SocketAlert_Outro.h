#pragma once
// The close of the sparking socket's story: the sparks vanishes with a poof and the step's lines are spoken.
#include "home/scenarios/AlertOutroScenario.h"
#include "home/scenarios/LevelProps.h"

class S01_14_SocketAlert_Outro : public AlertOutroScenario {
public:
    S01_14_SocketAlert_Outro() : AlertOutroScenario(LevelProps::SocketAlert) {}
};
