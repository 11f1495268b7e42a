#pragma once
// The full-screen transit shadow on the HUD canvas that covers a screen change. Its image's material
// has a float "_Fade": 0 shows nothing, 1 covers the screen. At creation the image takes a copy of its
// material, so the fades never touch the shared one, and is switched off until a fade, so the shadow at
// rest catches no touch. Both fades run on unscaled time, so they play while the game's time is
// stopped; neither stops a fade that is still running.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

class UIShadow : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> _shadow;

    static int Fade();

    // After `delay`, fades in over 0.5 s, waits 0.2 s, then calls back.
    void Show(std::function<void()> callback, float delay);
    // Covers at once, fades out over 0.55 s, waits 0.2 s, switches the image off, then calls back.
    void Hide(std::function<void()> callback);

    void Awake() override;

    static void Describe(engine::json::Members<UIShadow>& m);
    static std::vector<std::string> RequiredReferences();

private:
    void SetFade(float value);
    engine::Tween FadeTo(float value, float duration);
};
