#pragma once
// The opening of the bathroom accident's story: the hero walks from his start mark, the girl from
// wherever she stands, to their targets, and they speak the step's lines.
#include <string>
#include <vector>

#include "home/IPlayerTransformScenario.h"
#include "home/scenarios/IntroScenario.h"
#include "platform/Transform.h"
#include "platform/content/RefTraits.h"
#include "platform/json/Members.h"

class S01_07_BathroomAccident_Intro : public IntroScenario, public IPlayerTransformScenario {
public:
    // Set in the template.
    engine::Ref<engine::Transform> _heroMoveStartPoint;
    engine::Ref<engine::Transform> _heroMoveTargetPoint;
    engine::Ref<engine::Transform> _girlMoveTargetPoint;

    engine::Transform* GetPlayerTransform() const override { return _heroMoveStartPoint.get(); }

    static void Describe(engine::json::Members<S01_07_BathroomAccident_Intro>& m) {
        m.Field("_heroMoveStartPoint", &S01_07_BathroomAccident_Intro::_heroMoveStartPoint)
            .Field("_heroMoveTargetPoint", &S01_07_BathroomAccident_Intro::_heroMoveTargetPoint)
            .Field("_girlMoveTargetPoint", &S01_07_BathroomAccident_Intro::_girlMoveTargetPoint);
    }
    static std::vector<std::string> RequiredReferences() {
        return {"_heroMoveStartPoint", "_heroMoveTargetPoint", "_girlMoveTargetPoint"};
    }

protected:
    engine::Transform* HeroTargetPoint() const override { return _heroMoveTargetPoint.get(); }
    engine::Transform* GirlTargetPoint() const override { return _girlMoveTargetPoint.get(); }
};
