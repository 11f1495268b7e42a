/*
 * Gives the shared cat scene its two spoken lines and picks what the camera frames on a skip.
 */
#include "home/scenarios/S01_11_GeneralCatHouse_Intro.h"

#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_11_GeneralCatHouse_Intro);

engine::Routine S01_11_GeneralCatHouse_Intro::Run() {
    return PlayWithLines(
        {MetaDialogMessage::CreateDialogMessage(
             CharacterType::Hero,
             "The cat has clawed all curtains in the house. And now he's scratching the sofa!"),
         MetaDialogMessage::CreateDialogMessage(
             CharacterType::Girl, "He just needs his own pet house! Let's buy it - I think he'll behave.")});
}

// The cat's spawn mark doubles as the camera's mark here, so moving the mark also changes the view
// after a skip.
void S01_11_GeneralCatHouse_Intro::Skip() {
    SkipFraming(_catSpawnPoint.get(), "_catSpawnPoint");
}

}  // namespace Home::GameScenarios::Scenarios
