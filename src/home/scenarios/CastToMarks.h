#pragma once
// The hero and the girl going to their marks, as the intro and room-unlock scenes open: both walk at
// once, the camera following the hero, then both turn to their marks' rotations; or, for a skipped
// scene, the camera and both of them put there at once. A missing mark is logged and its character
// left where it stands, so that a faulty template costs the scene a walk, not the home.
#include <string>

#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/routines/Routine.h"

class ScenariosManager;

class CastToMarks {
public:
    // Ends when both have arrived; each goes to where its mark stands at the call.
    static engine::Routine Walk(engine::Ref<ScenariosManager> runner, engine::Ref<engine::Transform> heroMark,
                                engine::Ref<engine::Transform> girlMark, std::string scene);
    // Ends when both face their marks' ways.
    static engine::Routine Turn(engine::Ref<ScenariosManager> runner, engine::Ref<engine::Transform> heroMark,
                                engine::Ref<engine::Transform> girlMark, std::string scene);
    // The camera frames the hero's mark; the hero, then the girl, take their marks' positions and rotations.
    static void Place(ScenariosManager* runner, const engine::Transform* heroMark,
                      const engine::Transform* girlMark, const std::string& scene);
};
