#pragma once
// An intro with a start and a target mark for each of the hero and the girl: a story that opens with
// the scene places the cast on the start marks, and the scene walks them to the targets.
#include <string>
#include <vector>

#include "home/IGirlTransformScenario.h"
#include "home/IPlayerTransformScenario.h"
#include "home/scenarios/IntroScenario.h"
#include "platform/Transform.h"
#include "platform/content/RefTraits.h"
#include "platform/json/Members.h"

class StartMarksIntroScenario : public IntroScenario,
                                public IPlayerTransformScenario,
                                public IGirlTransformScenario {
public:
    // Set in the template.
    engine::Ref<engine::Transform> _heroMoveStartPoint;
    engine::Ref<engine::Transform> _heroMoveTargetPoint;
    engine::Ref<engine::Transform> _girlMoveStartPoint;
    engine::Ref<engine::Transform> _girlMoveTargetPoint;

    engine::Transform* GetPlayerTransform() const override { return _heroMoveStartPoint.get(); }
    engine::Transform* GetGirlTransform() const override { return _girlMoveStartPoint.get(); }

    static void Describe(engine::json::Members<StartMarksIntroScenario>& m) {
        m.Field("_heroMoveStartPoint", &StartMarksIntroScenario::_heroMoveStartPoint)
            .Field("_heroMoveTargetPoint", &StartMarksIntroScenario::_heroMoveTargetPoint)
            .Field("_girlMoveStartPoint", &StartMarksIntroScenario::_girlMoveStartPoint)
            .Field("_girlMoveTargetPoint", &StartMarksIntroScenario::_girlMoveTargetPoint);
    }
    static std::vector<std::string> RequiredReferences() {
        return {"_heroMoveStartPoint", "_heroMoveTargetPoint", "_girlMoveStartPoint", "_girlMoveTargetPoint"};
    }

protected:
    engine::Transform* HeroTargetPoint() const override { return _heroMoveTargetPoint.get(); }
    engine::Transform* GirlTargetPoint() const override { return _girlMoveTargetPoint.get(); }
};
