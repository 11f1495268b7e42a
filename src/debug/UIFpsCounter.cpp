#include "debug/UIFpsCounter.h"

#include <cmath>

#include "foundation/CheatMenu.h"
#include "foundation/GameSettings.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(UIFpsCounter);

namespace {

std::string FpsText(long frames) {
    return std::to_string(frames) + " FPS";
}

}  // namespace

void UIFpsCounter::Awake() {
    if (!GameSettings::Instance().EnableCheatBuild()) engine::Destroy(gameObject());
}

void UIFpsCounter::Update() {
    float frameTime = engine::Time::unscaledDeltaTime();
    if (!CheatMenu::DebugFPS) {
        // Switched off, the counter shows nothing rather than a stale reading.
        if (_fpsText) _fpsText->SetText("");
        if (_averageFpsText) _averageFpsText->SetText("");
        return;
    }
    if (_fpsText) {
        if (_updateCounter >= _updatePeriod && frameTime > 0) {
            _fpsText->SetText(FpsText(std::lround(1.0f / frameTime)));
            _updateCounter = 0;
        }
        _updateCounter += 1;
    }
    // A full second, counted in double so that sixty frames of 1/60 s make one and not a hair less.
    if (_updateTimer >= 1) {
        if (_averageFpsText) _averageFpsText->SetText(FpsText(_averageCounter));
        _averageCounter = 0;
        _updateTimer -= 1;
    }
    _averageCounter += 1;
    _updateTimer += frameTime;
}

void UIFpsCounter::Describe(engine::json::Members<UIFpsCounter>& m) {
    m.Field("_fpsText", &UIFpsCounter::_fpsText)
        .Field("_averageFpsText", &UIFpsCounter::_averageFpsText)
        .Field("_updatePeriod", &UIFpsCounter::_updatePeriod);
}
