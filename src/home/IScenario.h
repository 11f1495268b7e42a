#pragma once
// Anything the scenario runner can play: a scripted scene of home mode.
#include "platform/routines/Routine.h"

class IScenario {
public:
    virtual ~IScenario() = default;
    // Ends the scene once the runner has stopped it (a scene object removes itself).
    virtual void Destroy() = 0;
    // The scene's timed routine; the runner runs it to its end.
    virtual engine::Routine Run() = 0;
};
