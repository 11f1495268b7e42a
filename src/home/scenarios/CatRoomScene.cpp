/*
 * Puts the cat on its mark, walks and turns the hero and the girl to theirs, and ends with the
 * dialog lines that the concrete scene passes in. Play is static and works from a scene reference,
 * copied marks and lines of its own. SkipFraming puts the cast on the same marks without any
 * waiting.
 */
#include "home/scenarios/CatRoomScene.h"

#include <string>

#include "home/DialogActionExtensions.h"
#include "home/ScenariosManager.h"
#include "home/scenarios/CastToMarks.h"
#include "home/scenarios/ScenarioSteps.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/RefTraits.h"

void CatRoomScene::Describe(engine::json::Members<CatRoomScene>& m) {
    m.Field("_heroSpawnPoint", &CatRoomScene::_heroSpawnPoint)
        .Field("_girlSpawnPoint", &CatRoomScene::_girlSpawnPoint)
        .Field("_catSpawnPoint", &CatRoomScene::_catSpawnPoint);
}

engine::Routine CatRoomScene::PlayWithLines(std::vector<MetaDialogMessage> lines) {
    // The marks must be listed in the field order of Marks: hero, girl, cat. All three have the
    // same type, so a swap would compile unnoticed.
    return Play(this, {_heroSpawnPoint, _girlSpawnPoint, _catSpawnPoint}, std::move(lines));
}

engine::Routine CatRoomScene::Play(engine::Ref<ScenarioBehaviour> scene, Marks marks,
                                   std::vector<MetaDialogMessage> lines) {
    ScenarioSteps::PlaceCat(*scene, marks.cat.get(), "_catSpawnPoint");
    const std::string name = scene->gameObject()->name();
    co_yield CastToMarks::Walk(scene->ScenariosManager(), marks.hero, marks.girl, name);
    // The scene may be destroyed during a wait, so the reference is tested before it is used
    // again.
    if (!scene) co_return;
    co_yield CastToMarks::Turn(scene->ScenariosManager(), marks.hero, marks.girl, name);
    if (!scene) co_return;
    co_yield DialogActionExtensions::ShowDialog(scene->ScenariosManager(), std::move(lines));
}

void CatRoomScene::SkipFraming(const engine::Transform* framed, const char* framedName) const {
    ScenarioSteps::FrameCamera(*this, framed, framedName);
    ScenarioSteps::PlaceHero(*this, _heroSpawnPoint.get(), "_heroSpawnPoint");
    ScenarioSteps::PlaceGirl(*this, _girlSpawnPoint.get(), "_girlSpawnPoint");
    ScenarioSteps::PlaceCat(*this, _catSpawnPoint.get(), "_catSpawnPoint");
}
