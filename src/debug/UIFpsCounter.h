#pragma once
// The frame counter of cheat builds, drawn while the cheat panel's frame switch is on: the instant
// rate ("60 FPS", every `_updatePeriod` frames) and the frames counted over the last second of
// unscaled time. Switched off it shows nothing. In a normal build it removes its object at creation.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Text.h"

class UIFpsCounter : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Text> _fpsText;
    engine::Ref<engine::Text> _averageFpsText;
    int _updatePeriod = 1;

    void Awake() override;
    void Update() override;

    static void Describe(engine::json::Members<UIFpsCounter>& m);

private:
    int _updateCounter = 0;
    int _averageCounter = 0;
    double _updateTimer = 0;
};
