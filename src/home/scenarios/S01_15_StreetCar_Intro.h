#pragma once
// The broken-down car: the girl wants a ride to the park, the hero owns up that the old car is dead,
// and the two walk out to it, the girl a moment after him.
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

class S01_15_StreetCar_Intro : public ScenarioBehaviour,
                               public IPlayerTransformScenario,
                               public IGirlTransformScenario,
                               public ISkippable {
public:
    // How long the girl waits before she follows the hero out.
    static constexpr float GirlDelay = 0.8f;

    // Set in the template.
    engine::Ref<engine::Transform> _heroSpawnPoint;
    engine::Ref<WayPointsBehaviour> _heroPath;
    engine::Ref<engine::Transform> _heroTargetPoint;
    engine::Ref<engine::Transform> _girlSpawnPoint;
    engine::Ref<WayPointsBehaviour> _girlPath;
    engine::Ref<engine::Transform> _girlTargetPoint;

    engine::Routine Run() override;
    engine::Transform* GetPlayerTransform() const override { return _heroSpawnPoint.get(); }
    engine::Transform* GetGirlTransform() const override { return _girlSpawnPoint.get(); }
    void Skip() override;

    static void Describe(engine::json::Members<S01_15_StreetCar_Intro>& m);
    static std::vector<std::string> RequiredReferences();
};

}  // namespace Home::GameScenarios::Scenarios
