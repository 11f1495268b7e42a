/*
 * Tests a pointer that a scene depends on and, when it is null, logs an error under the scene's
 * component type name, or a general name when no type is found.
 */
#include "home/scenarios/MissingSceneObject.h"

#include <string>

#include "home/ScenarioBehaviour.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"

// The object is only compared with null and not read, so a pointer to any object type can be
// passed.
bool IsSceneObjectPresent(const ScenarioBehaviour& scene, const void* object, std::string_view what) {
    if (object) return true;
    const engine::ComponentType* type = engine::ComponentRegistry::FindFor(scene);
    std::string name = type ? type->name : std::string("A scripted scene");
    engine::Log::Error(name + ": " + std::string(what) + " is missing; the scene goes on without it.");
    return false;
}
