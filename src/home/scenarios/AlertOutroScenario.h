#pragma once
// The alert outro kind of scripted scene: the story's household accident vanishes with a poof (at the
// prop, raised by the member's offset), then after half a second the step's lines are spoken. A member
// names its prop and may add what it does once the prop is gone.
#include <string>
#include <vector>

#include "home/ScenarioBehaviour.h"
#include "home/scenarios/LevelProp.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

class AlertOutroScenario : public ScenarioBehaviour {
public:
    static constexpr float PauseSeconds = 0.5f;

    explicit AlertOutroScenario(LevelProp prop, engine::Vector3 poofOffset = engine::Vector3::zero())
        : _prop(prop), _poofOffset(poofOffset) {}

    engine::Routine Run() override;
    std::vector<std::string> RequiredLevelObjects() const override { return {_prop.field}; }

protected:
    virtual void PropHidden() {}

private:
    static engine::Routine Play(engine::Ref<AlertOutroScenario> self);

    LevelProp _prop;
    engine::Vector3 _poofOffset;
};
