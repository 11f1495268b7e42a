#pragma once
// The purchase is made: the sale sign vanishes with a puff, the front door opens to the hero and he
// walks into his new living room, the camera following him.
#include <string>
#include <vector>

#include "home/ScenarioBehaviour.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Transform;
}

class S01_01_Dream_Outro : public ScenarioBehaviour {
public:
    // Set in the template: where the hero stops inside.
    engine::Ref<engine::Transform> _roomPoint;

    engine::Routine Run() override;
    std::vector<std::string> RequiredLevelObjects() const override;

    static void Describe(engine::json::Members<S01_01_Dream_Outro>& m);
    static std::vector<std::string> RequiredReferences() { return {"_roomPoint"}; }
};
