#include "home/scenarios/S01_11_GeneralCatHouse_Intro.h"

#include "home/scenarios/CatRoomScene.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_11_GeneralCatHouse_Intro);

void S01_11_GeneralCatHouse_Intro::Describe(engine::json::Members<S01_11_GeneralCatHouse_Intro>& m) {
    using S = S01_11_GeneralCatHouse_Intro;
    m.Field("_heroSpawnPoint", &S::_heroSpawnPoint)
        .Field("_girlSpawnPoint", &S::_girlSpawnPoint)
        .Field("_catSpawnPoint", &S::_catSpawnPoint);
}

engine::Routine S01_11_GeneralCatHouse_Intro::Run() {
    return CatRoomScene::Play(
        this, {_heroSpawnPoint, _girlSpawnPoint, _catSpawnPoint},
        {MetaDialogMessage::CreateDialogMessage(
             CharacterType::Hero,
             "The cat has clawed all curtains in the house. And now he's scratching the sofa!"),
         MetaDialogMessage::CreateDialogMessage(
             CharacterType::Girl, "He just needs his own pet house! Let's buy it - I think he'll behave.")});
}

void S01_11_GeneralCatHouse_Intro::Skip() {
    CatRoomScene::Skip(*this, _catSpawnPoint.get(), "_catSpawnPoint",
                       {_heroSpawnPoint, _girlSpawnPoint, _catSpawnPoint});
}

}  // namespace Home::GameScenarios::Scenarios
