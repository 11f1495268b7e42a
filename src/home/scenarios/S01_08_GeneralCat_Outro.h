#pragma once
// The cat arrives: it gets out of the parked delivery car, which drives off, and walks into the house
// after the hero, the girl following last; the front door stays open until all are in.
#include <string>
#include <vector>

#include "home/ScenarioBehaviour.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Transform;
}

class WayPointsBehaviour;

namespace Home::GameScenarios::Scenarios {

class S01_08_GeneralCat_Outro : public ScenarioBehaviour {
public:
    // The cat walks slower than the others.
    static constexpr float CatSpeed = 1.5f;

    // Set in the template.
    engine::Ref<WayPointsBehaviour> _heroPath;
    engine::Ref<engine::Transform> _heroTargetPoint;
    engine::Ref<WayPointsBehaviour> _girlPath;
    engine::Ref<engine::Transform> _girlTargetPoint;
    engine::Ref<engine::Transform> _catSpawnPoint;
    engine::Ref<WayPointsBehaviour> _catPath;
    engine::Ref<engine::Transform> _catTargetPoint;

    engine::Routine Run() override;
    std::vector<std::string> RequiredLevelObjects() const override;

    static void Describe(engine::json::Members<S01_08_GeneralCat_Outro>& m);
    static std::vector<std::string> RequiredReferences();
};

}  // namespace Home::GameScenarios::Scenarios
