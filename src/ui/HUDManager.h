#pragma once
// The heads-up display of the main scene, drawn over the level and the home. Here: its single instance
// and the full-screen transit shadow that covers screen changes; other code shows and hides the shadow
// only through these two calls.
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "ui/UIShadow.h"

class HUDManager : public engine::Behaviour {
public:
    engine::Ref<UIShadow> _shadow;

    // Set when the HUD is created; no search, so null while no HUD exists.
    static HUDManager* Instance() { return _instance.get(); }

    void ShowTransitShadow(std::function<void()> callback, float delay);
    void HideTransitShadow(std::function<void()> callback);

    void Awake() override;

private:
    static engine::Ref<HUDManager> _instance;
};
