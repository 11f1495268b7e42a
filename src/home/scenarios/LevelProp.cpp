/*
 * Reads a prop off the scene's home registry through the stored reader function, treating a
 * missing registry and an empty registry field alike: one warning, then null.
 */
#include "home/scenarios/LevelProp.h"

#include "home/HomeLevelObjects.h"
#include "home/ScenarioBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

engine::GameObject* LevelProp::In(const ScenarioBehaviour& scene) const {
    const HomeLevelObjects* objects = scene.LevelObjects();
    engine::GameObject* prop = objects ? read(*objects) : nullptr;
    if (!prop)
        engine::Log::Warning(scene.gameObject()->name() + ": the home has no " + field +
                             ", so the scene goes on without it.");
    return prop;
}
