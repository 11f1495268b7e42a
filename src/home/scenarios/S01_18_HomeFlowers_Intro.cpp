/*
 * Gives the shared cat scene the four lines about the wrecked plants, and adds a camera mark of
 * its own. The mark is loaded through Describe and used only by Skip, so a full play does not
 * depend on it here.
 */
#include "home/scenarios/S01_18_HomeFlowers_Intro.h"

#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_18_HomeFlowers_Intro);

// Inherit brings in the fields of CatRoomScene, and only the camera mark is added;
// RequiredReferences puts the same name before the base's list.
void S01_18_HomeFlowers_Intro::Describe(engine::json::Members<S01_18_HomeFlowers_Intro>& m) {
    m.Inherit<CatRoomScene>().Field("_cameraSettings", &S01_18_HomeFlowers_Intro::_cameraSettings);
}

engine::Routine S01_18_HomeFlowers_Intro::Run() {
    return PlayWithLines(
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
    SkipFraming(_cameraSettings.get(), "_cameraSettings");
}

}  // namespace Home::GameScenarios::Scenarios
