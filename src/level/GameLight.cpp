/*
 * Registers the component, binds its one scene reference and finds the shared instance through the
 * engine's cache.
 */
#include "level/GameLight.h"

#include "platform/Engine.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(GameLight);

GameLight* GameLight::Instance() {
    return engine::CachedInstance(_instance);
}

void GameLight::Describe(engine::json::Members<GameLight>& m) {
    m.Field("_light", &GameLight::_light);
}
