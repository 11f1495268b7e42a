#pragma once
// The girl comes by taxi: the camera turns to the street, the taxi pulls up, she walks to the front
// door (the camera with her) while the hero comes out to meet her, and the two go in together and
// look round the dusty living room.
#include <string>
#include <vector>

#include "home/IPlayerTransformScenario.h"
#include "home/ScenarioBehaviour.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Transform;
}

class S01_02_GirlArriving : public ScenarioBehaviour, public IPlayerTransformScenario {
public:
    // Set in the template: where the hero waits inside, and where the girl stops beside him.
    engine::Ref<engine::Transform> _insidePoint1;
    engine::Ref<engine::Transform> _insidePoint2;

    engine::Routine Run() override;
    std::vector<std::string> RequiredLevelObjects() const override;
    // A story that opens with this scene finds the hero inside, where the scene puts him as well.
    engine::Transform* GetPlayerTransform() const override { return _insidePoint1.get(); }

    static void Describe(engine::json::Members<S01_02_GirlArriving>& m);
    static std::vector<std::string> RequiredReferences() { return {"_insidePoint1", "_insidePoint2"}; }
};
