#pragma once
// The close of the bath's story: the stench leaves the hero at once, going back to the home's
// registry switched off, and the step's lines are spoken with no pause before them.
#include <string>
#include <vector>

#include "home/ScenarioBehaviour.h"
#include "platform/Ref.h"

class S01_09_Bath_Outro : public ScenarioBehaviour {
public:
    engine::Routine Run() override;
    std::vector<std::string> RequiredLevelObjects() const override;

private:
    static engine::Routine Play(engine::Ref<S01_09_Bath_Outro> self);
};
