/*
 * Darkens the house through the shared highlighter, which is aimed at the hero's transform.
 */
#include "home/scenarios/S01_21_Blackout_Intro.h"

#include "characters/PlayerCharacter.h"
#include "home/HomeLevelObjects.h"
#include "level/TutorialHighlighter.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_21_Blackout_Intro);

void S01_21_Blackout_Intro::TurnOffTheLigth() {
    TutorialHighlighter* highlighter = TutorialHighlighter::Instance();
    const HomeLevelObjects* objects = LevelObjects();
    ::PlayerCharacter* hero = objects ? objects->PlayerCharacter() : nullptr;
    // Darkening needs both the highlighter and the hero; without either one a warning is logged
    // and the scene carries on lit.
    if (!highlighter || !hero) {
        engine::Log::Warning(gameObject()->name() + ": no highlighter or hero, so the lights stay on.");
        return;
    }
    // Nothing here undoes this: the outro has to call Hide on the same highlighter.
    highlighter->Show(hero->transform(), {0, 1, 0});
}

}  // namespace Home::GameScenarios::Scenarios
