#include "home/scenarios/CatRoomScene.h"

#include <string>

#include "home/DialogActionExtensions.h"
#include "home/ScenarioBehaviour.h"
#include "home/ScenariosManager.h"
#include "home/scenarios/CastToMarks.h"
#include "home/scenarios/ScenarioSteps.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

engine::Routine CatRoomScene::Play(engine::Ref<ScenarioBehaviour> scene, Marks marks,
                                   std::vector<MetaDialogMessage> lines) {
    ScenarioSteps::PlaceCat(*scene, marks.cat.get(), "_catSpawnPoint");
    const std::string name = scene->gameObject()->name();
    co_yield CastToMarks::Walk(scene->ScenariosManager(), marks.hero, marks.girl, name);
    if (!scene) co_return;
    co_yield CastToMarks::Turn(scene->ScenariosManager(), marks.hero, marks.girl, name);
    if (!scene) co_return;
    co_yield DialogActionExtensions::ShowDialog(scene->ScenariosManager(), std::move(lines));
}

void CatRoomScene::Skip(const ScenarioBehaviour& scene, const engine::Transform* framed,
                        const char* framedName, const Marks& marks) {
    ScenarioSteps::FrameCamera(scene, framed, framedName);
    ScenarioSteps::PlaceHero(scene, marks.hero.get(), "_heroSpawnPoint");
    ScenarioSteps::PlaceGirl(scene, marks.girl.get(), "_girlSpawnPoint");
    ScenarioSteps::PlaceCat(scene, marks.cat.get(), "_catSpawnPoint");
}
