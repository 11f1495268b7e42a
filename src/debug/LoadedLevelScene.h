#pragma once
// The level scene that a debug jump replaces. Only scenes of the level list are remembered, so a jump
// never unloads the home, a screen or any other scene behind its back. A jump unloads the remembered
// scene (when it is still loaded), then sets the saved level and asks the level session to load it;
// the caller checks what the jump names first, so a refused jump unloads nothing.
#include <functional>

#include "foundation/GameStatistics.h"
#include "platform/Scene.h"

class LoadedLevelScene {
public:
    // From the scene-loaded notification: a level scene is remembered and becomes the active scene;
    // any other scene is left alone.
    void Remember(engine::Scene scene);
    engine::Scene scene() const { return _scene; }

    // `setLevel` writes the saved level index and next-level flag once the remembered scene is gone;
    // then the level session loads the level they name. The jump outlives its caller safely: it holds
    // nothing of it.
    void Jump(std::function<void(GameStatistics&)> setLevel);

private:
    engine::Scene _scene;
};
