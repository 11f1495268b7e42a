#pragma once
// The hero hurries to the toilet: he walks to the end of his path, faces the door, hops from foot to
// foot for two seconds and says the step's lines. The scene leaves him in that pose.
#include <string>
#include <vector>

#include "home/ISkippable.h"
#include "home/ScenarioBehaviour.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class ContentCheckReport;
}

class WayPointsBehaviour;

class S01_06_Toilet : public ScenarioBehaviour, public ISkippable {
public:
    // Set in the template: only its last point is walked to, along the navigation mesh.
    engine::Ref<WayPointsBehaviour> _way;

    engine::Routine Run() override;
    // The hero on the path's end and the camera on him; his rotation and pose stay as they are.
    void Skip() override;

    static void Describe(engine::json::Members<S01_06_Toilet>& m);
    static std::vector<std::string> RequiredReferences() { return {"_way"}; }
    // The hero walks to the path's last point, so the path needs one.
    static void CheckPlacement(const S01_06_Toilet& scene, engine::ContentCheckReport& report);
};
