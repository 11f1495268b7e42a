#include "home/scenarios/CatRoomScene.h"

#include "foundation/WaitForCoroutines.h"
#include "home/DialogActionExtensions.h"
#include "home/ScenarioBehaviour.h"
#include "home/scenarios/ScenarioSteps.h"
#include "platform/Transform.h"

engine::Routine CatRoomScene::Play(engine::Ref<ScenarioBehaviour> scene, Marks marks,
                                   std::vector<MetaDialogMessage> lines) {
    ScenarioSteps::PlaceCat(*scene, marks.cat.get(), "_catSpawnPoint");
    co_yield WaitForCoroutines(ScenarioSteps::HeroTo(*scene, marks.hero.get(), "_heroSpawnPoint", true),
                               ScenarioSteps::GirlTo(*scene, marks.girl.get(), "_girlSpawnPoint", false));
    if (!scene) co_return;
    co_yield WaitForCoroutines(ScenarioSteps::HeroTurn(*scene, marks.hero.get(), "_heroSpawnPoint"),
                               ScenarioSteps::GirlTurn(*scene, marks.girl.get(), "_girlSpawnPoint"));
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
