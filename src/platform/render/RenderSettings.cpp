/*
 * Stores a scene's ambient colour as a serialized field and looks up the active scene's value,
 * taking the first settings found there.
 */
#include "platform/render/RenderSettings.h"

#include "platform/Engine.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"

namespace engine {

HOUSEDAYS_COMPONENT(RenderSettings);

void RenderSettings::Describe(json::Members<RenderSettings>& m) {
    m.Field("_ambientLight", &RenderSettings::_ambientLight);
}

Color RenderSettings::ambientLight() {
    Scene active = SceneManager::GetActiveScene();
    for (auto* settings : FindObjectsOfType<RenderSettings>()) {
        if (settings->gameObject()->scene() == active) return settings->_ambientLight;
    }
    // A temporary component supplies the default, so the fallback follows the field's initializer.
    return RenderSettings()._ambientLight;
}

}  // namespace engine
