#pragma once
// The cat claws the furniture: it sits by the sofa it scratches while the hero and the girl come to
// look, and the girl decides it needs a pet house of its own.
#include <string>
#include <vector>

#include "home/ICatTransformScenario.h"
#include "home/IGirlTransformScenario.h"
#include "home/IPlayerTransformScenario.h"
#include "home/ISkippable.h"
#include "home/ScenarioBehaviour.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Transform;
}

namespace Home::GameScenarios::Scenarios {

class S01_11_GeneralCatHouse_Intro : public ScenarioBehaviour,
                                     public IPlayerTransformScenario,
                                     public IGirlTransformScenario,
                                     public ICatTransformScenario,
                                     public ISkippable {
public:
    // Set in the template.
    engine::Ref<engine::Transform> _heroSpawnPoint;
    engine::Ref<engine::Transform> _girlSpawnPoint;
    engine::Ref<engine::Transform> _catSpawnPoint;

    engine::Routine Run() override;
    engine::Transform* GetPlayerTransform() const override { return _heroSpawnPoint.get(); }
    engine::Transform* GetGirlTransform() const override { return _girlSpawnPoint.get(); }
    engine::Transform* GetCatTransform() const override { return _catSpawnPoint.get(); }
    void Skip() override;

    static void Describe(engine::json::Members<S01_11_GeneralCatHouse_Intro>& m);
    static std::vector<std::string> RequiredReferences() {
        return {"_heroSpawnPoint", "_girlSpawnPoint", "_catSpawnPoint"};
    }
};

}  // namespace Home::GameScenarios::Scenarios
