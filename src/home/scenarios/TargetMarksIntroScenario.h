#pragma once
// An intro whose cast starts where it ends: one mark each for the hero and the girl, their targets and
// also their start transforms, so that a story opening with the scene places them on their marks.
#include <string>
#include <vector>

#include "home/IGirlTransformScenario.h"
#include "home/IPlayerTransformScenario.h"
#include "home/scenarios/IntroScenario.h"
#include "platform/Transform.h"
#include "platform/content/RefTraits.h"
#include "platform/json/Members.h"

class TargetMarksIntroScenario : public IntroScenario,
                                 public IPlayerTransformScenario,
                                 public IGirlTransformScenario {
public:
    // Set in the template.
    engine::Ref<engine::Transform> _heroTargetPoint;
    engine::Ref<engine::Transform> _girlTargetPoint;

    engine::Transform* GetPlayerTransform() const override { return _heroTargetPoint.get(); }
    engine::Transform* GetGirlTransform() const override { return _girlTargetPoint.get(); }

    static void Describe(engine::json::Members<TargetMarksIntroScenario>& m) {
        m.Field("_heroTargetPoint", &TargetMarksIntroScenario::_heroTargetPoint)
            .Field("_girlTargetPoint", &TargetMarksIntroScenario::_girlTargetPoint);
    }
    static std::vector<std::string> RequiredReferences() { return {"_heroTargetPoint", "_girlTargetPoint"}; }

protected:
    engine::Transform* HeroTargetPoint() const override { return _heroTargetPoint.get(); }
    engine::Transform* GirlTargetPoint() const override { return _girlTargetPoint.get(); }
};
