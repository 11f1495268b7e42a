#pragma once
// The pre-story kind of scripted scene: the story's prop is switched on when the story becomes the
// active one, plus whatever the member adds, all in one step. The story's outro takes it away again.
#include <string>
#include <vector>

#include "home/ScenarioBehaviour.h"
#include "home/scenarios/LevelProp.h"
#include "platform/Ref.h"

class PreStoryScenario : public ScenarioBehaviour {
public:
    explicit PreStoryScenario(LevelProp prop) : _prop(prop) {}

    engine::Routine Run() override;
    std::vector<std::string> RequiredLevelObjects() const override { return {_prop.field}; }

protected:
    // Called with the prop just switched on; null when the home has none.
    virtual void PropShown(engine::GameObject*) {}

private:
    static engine::Routine Play(engine::Ref<PreStoryScenario> self);

    LevelProp _prop;
};
