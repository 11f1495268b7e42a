#pragma once
// The set-up of the sparking socket's story: sparks at the bedroom socket.
#include "home/scenarios/LevelProps.h"
#include "home/scenarios/PreStoryScenario.h"

class S01_14_SocketAlert_PreStory : public PreStoryScenario {
public:
    S01_14_SocketAlert_PreStory() : PreStoryScenario(LevelProps::SocketAlert) {}
};
