#pragma once
// What the cat's two household scenes share (the clawed sofa, the wrecked plants): the marks of the
// hero, the girl and the cat, which also place the cast when a story opens with the scene, and the
// steps. The cat is put on its mark, the hero and the girl walk to theirs and turn to the marks'
// rotations, and they talk it over. Skipped, the camera frames the scene's chosen mark and all three
// stand on their marks.
#include <string>
#include <vector>

#include "foundation/MetaDialogMessage.h"
#include "home/ICatTransformScenario.h"
#include "home/IGirlTransformScenario.h"
#include "home/IPlayerTransformScenario.h"
#include "home/ISkippable.h"
#include "home/ScenarioBehaviour.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"

namespace engine {
class Transform;
}

class CatRoomScene : public ScenarioBehaviour,
                     public IPlayerTransformScenario,
                     public IGirlTransformScenario,
                     public ICatTransformScenario,
                     public ISkippable {
public:
    // Set in the template.
    engine::Ref<engine::Transform> _heroSpawnPoint;
    engine::Ref<engine::Transform> _girlSpawnPoint;
    engine::Ref<engine::Transform> _catSpawnPoint;

    engine::Transform* GetPlayerTransform() const override { return _heroSpawnPoint.get(); }
    engine::Transform* GetGirlTransform() const override { return _girlSpawnPoint.get(); }
    engine::Transform* GetCatTransform() const override { return _catSpawnPoint.get(); }

    static void Describe(engine::json::Members<CatRoomScene>& m);
    static std::vector<std::string> RequiredReferences() {
        return {"_heroSpawnPoint", "_girlSpawnPoint", "_catSpawnPoint"};
    }

protected:
    // The scene's run, ending with the talk of `lines`.
    engine::Routine PlayWithLines(std::vector<MetaDialogMessage> lines);
    // The skip, with the camera on `framed`, the field `framedName`.
    void SkipFraming(const engine::Transform* framed, const char* framedName) const;

private:
    struct Marks {
        engine::Ref<engine::Transform> hero;
        engine::Ref<engine::Transform> girl;
        engine::Ref<engine::Transform> cat;
    };

    // The marks are copied and the scene is held weakly, so that a scene destroyed mid-run ends it.
    static engine::Routine Play(engine::Ref<ScenarioBehaviour> scene, Marks marks,
                                std::vector<MetaDialogMessage> lines);
};
