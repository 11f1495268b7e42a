#pragma once
// The set-up of the bath's story: the stench switched on and carried by the hero, just above his
// knees, until the story's outro takes it off him.
#include "home/scenarios/LevelProps.h"
#include "home/scenarios/PreStoryScenario.h"

class S01_09_Bath_PreStory : public PreStoryScenario {
public:
    S01_09_Bath_PreStory() : PreStoryScenario(LevelProps::FxStench) {}

protected:
    void PropShown(engine::GameObject* stench) override;
};
