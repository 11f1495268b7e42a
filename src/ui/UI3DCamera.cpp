/*
 * Switches the collected lights off just before its camera renders and restores them right after,
 * so `_switchedOff` holds entries only between the two hooks.
 */
#include "ui/UI3DCamera.h"

#include "level/GameLight.h"
#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(UI3DCamera);

using namespace engine;

void UI3DCamera::Awake() {
    if (GameLight* gameLight = GameLight::Instance()) {
        if (Light* light = gameLight->Light()) _lights.emplace_back(light);
    }
}

void UI3DCamera::OnPreRender() {
    _switchedOff.clear();
    for (const Ref<Light>& light : _lights) {
        if (!light) continue;
        // The state must be recorded before the switch, or `false` would be restored.
        _switchedOff.emplace_back(light, light->enabled());
        light->SetEnabled(false);
    }
}

void UI3DCamera::OnPostRender() {
    for (const auto& [light, wasEnabled] : _switchedOff) {
        if (light) light->SetEnabled(wasEnabled);
    }
    _switchedOff.clear();
}
