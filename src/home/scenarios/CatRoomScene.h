#pragma once
// What the cat's two household scenes share (the clawed sofa, the wrecked plants): the cat is put on
// its mark, the hero and the girl walk to theirs and turn to the marks' rotations, and they talk it
// over. Skipped, the camera frames the scene's chosen mark and all three stand on their marks.
#include <vector>

#include "foundation/MetaDialogMessage.h"
#include "platform/Ref.h"
#include "platform/routines/Routine.h"

namespace engine {
class Transform;
}

class ScenarioBehaviour;

class CatRoomScene {
public:
    struct Marks {
        engine::Ref<engine::Transform> hero;
        engine::Ref<engine::Transform> girl;
        engine::Ref<engine::Transform> cat;
    };

    static engine::Routine Play(engine::Ref<ScenarioBehaviour> scene, Marks marks,
                                std::vector<MetaDialogMessage> lines);
    static void Skip(const ScenarioBehaviour& scene, const engine::Transform* framed, const char* framedName,
                     const Marks& marks);
};
