#include "home/scenarios/S01_18_HomeFlowers_Intro.h"

#include "home/scenarios/CatRoomScene.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_18_HomeFlowers_Intro);

void S01_18_HomeFlowers_Intro::Describe(engine::json::Members<S01_18_HomeFlowers_Intro>& m) {
    using S = S01_18_HomeFlowers_Intro;
    m.Field("_cameraSettings", &S::_cameraSettings)
        .Field("_heroSpawnPoint", &S::_heroSpawnPoint)
        .Field("_girlSpawnPoint", &S::_girlSpawnPoint)
        .Field("_catSpawnPoint", &S::_catSpawnPoint);
}

engine::Routine S01_18_HomeFlowers_Intro::Run() {
    return CatRoomScene::Play(
        this, {_heroSpawnPoint, _girlSpawnPoint, _catSpawnPoint},
        {MetaDialogMessage::CreateDialogMessage(CharacterType::Hero, "We have a small problem..."),
         MetaDialogMessage::CreateDialogMessage(
             CharacterType::Hero,
             "Looks like the cat didn't like our plants very much and decided to redecorate a bit..."),
         MetaDialogMessage::CreateDialogMessage(
             CharacterType::Girl, "I told you the catmint was a poor choice for a house plant."),
         MetaDialogMessage::CreateDialogMessage(CharacterType::Girl,
                                                "I'll go look for something to replace it.")});
}

void S01_18_HomeFlowers_Intro::Skip() {
    CatRoomScene::Skip(*this, _cameraSettings.get(), "_cameraSettings",
                       {_heroSpawnPoint, _girlSpawnPoint, _catSpawnPoint});
}

}  // namespace Home::GameScenarios::Scenarios
