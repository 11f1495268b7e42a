/*
 * Hangs the stench on the hero once it has been shown, so that it moves with him.
 */
#include "home/scenarios/S01_09_Bath_PreStory.h"

#include "characters/PlayerCharacter.h"
#include "home/HomeLevelObjects.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_09_Bath_PreStory);

void S01_09_Bath_PreStory::PropShown(engine::GameObject* stench) {
    if (!stench) return;
    const HomeLevelObjects* objects = LevelObjects();
    ::PlayerCharacter* hero = objects ? objects->PlayerCharacter() : nullptr;
    if (!hero) {
        engine::Log::Warning(gameObject()->name() + ": no hero to carry the stench.");
        return;
    }
    // The parent goes first, because the local position is measured from it: 0.84 up from the
    // hero's own origin.
    stench->transform()->SetParent(hero->transform());
    stench->transform()->SetLocalPosition({0, 0.84f, 0});
}
