#pragma once
// The wish for a cat: the girl finds the house lonely, the two walk out to meet the delivery, and the
// delivery car pulls up on the second lane, where it stays parked for the rest of the story.
#include <string>
#include <vector>

#include "home/IGirlTransformScenario.h"
#include "home/IPlayerTransformScenario.h"
#include "home/ISkippable.h"
#include "home/ScenarioBehaviour.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Transform;
}

class WayPointsBehaviour;

namespace Home::GameScenarios::Scenarios {

class S01_08_GeneralCat_Intro : public ScenarioBehaviour,
                                public IPlayerTransformScenario,
                                public IGirlTransformScenario,
                                public ISkippable {
public:
    // Set in the template.
    engine::Ref<engine::Transform> _heroSpawnPoint;
    engine::Ref<WayPointsBehaviour> _heroMeetingCatPath;
    engine::Ref<engine::Transform> _heroMeetingCatTargetPoint;
    engine::Ref<engine::Transform> _girlSpawnPoint;
    engine::Ref<WayPointsBehaviour> _girlMeetingCatPath;
    engine::Ref<engine::Transform> _girlMeetingCatTargetPoint;

    engine::Routine Run() override;
    std::vector<std::string> RequiredLevelObjects() const override;
    engine::Transform* GetPlayerTransform() const override { return _heroSpawnPoint.get(); }
    engine::Transform* GetGirlTransform() const override { return _girlSpawnPoint.get(); }
    // The cast where the delivery meets them; the delivery car stays as it is.
    void Skip() override;

    static void Describe(engine::json::Members<S01_08_GeneralCat_Intro>& m);
    static std::vector<std::string> RequiredReferences();
};

}  // namespace Home::GameScenarios::Scenarios
