#pragma once
// The steps the scripted scenes of the cast are made of, each on one of the scene's own marks: walk
// along a path, turn to its rotation, stand on it, frame it with the camera. A step whose
// mark is missing says so (see MissingSceneObject.h) and is skipped: the walk or turn ends at once,
// the placement does nothing. Marks are read when the step is made.
#include <string_view>

#include "platform/Vector.h"
#include "platform/routines/Routine.h"

namespace engine {
class Transform;
}

class ScenarioBehaviour;
class WayPointsBehaviour;

class ScenarioSteps {
public:
    // A step that ends at once.
    static engine::Routine Nothing();

    // Steers along the path's points; the cat at `speed`, the others at the walking speed.
    static engine::Routine HeroAlong(const ScenarioBehaviour& scene, const WayPointsBehaviour* path,
                                     std::string_view name, bool cameraFollow);
    static engine::Routine GirlAlong(const ScenarioBehaviour& scene, const WayPointsBehaviour* path,
                                     std::string_view name, bool cameraFollow);
    static engine::Routine CatAlong(const ScenarioBehaviour& scene, const WayPointsBehaviour* path,
                                    std::string_view name, float speed, bool cameraFollow);
    // Turns to the mark's rotation.
    static engine::Routine HeroTurn(const ScenarioBehaviour& scene, const engine::Transform* mark,
                                    std::string_view name);
    static engine::Routine GirlTurn(const ScenarioBehaviour& scene, const engine::Transform* mark,
                                    std::string_view name);
    static engine::Routine CatTurn(const ScenarioBehaviour& scene, const engine::Transform* mark,
                                   std::string_view name);

    // Puts the character on the mark at once: its position, then its rotation.
    static void PlaceHero(const ScenarioBehaviour& scene, const engine::Transform* mark,
                          std::string_view name);
    static void PlaceGirl(const ScenarioBehaviour& scene, const engine::Transform* mark,
                          std::string_view name);
    static void PlaceCat(const ScenarioBehaviour& scene, const engine::Transform* mark,
                         std::string_view name);
    // Snaps the camera to where it frames the mark's position.
    static void FrameCamera(const ScenarioBehaviour& scene, const engine::Transform* mark,
                            std::string_view name);
};
