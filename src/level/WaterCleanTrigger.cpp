/*
 * Coverage reports from the paint camera drive everything here: OnCoverage stores the value, turns
 * it into progress for listeners and the HUD, then tests for completion. Awake subscribes and
 * OnDestroy unsubscribes. `_completed` closes the path once the goal is met.
 */
#include "level/WaterCleanTrigger.h"

#include <algorithm>

#include "level/GameState.h"
#include "level/HUDManagerServices.h"
#include "level/PaintCamera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(WaterCleanTrigger);

void WaterCleanTrigger::Describe(engine::json::Members<WaterCleanTrigger>& m) {
    m.Inherit<QuestTrigger>().Field("_minValue", &WaterCleanTrigger::_minValue);
}

void WaterCleanTrigger::CheckPlacement(const WaterCleanTrigger& goal, engine::ContentCheckReport& report) {
    // Written as a negated range so that NaN, which fails both comparisons, is reported too.
    if (!(goal._minValue >= 0 && goal._minValue < 100))
        report.Error("_minValue", "the clean-floor threshold must lie in [0, 100) percent");
}

float WaterCleanTrigger::ProgressFor(float state, float minValue) {
    float span = 100 - minValue;
    // Keeps a zero or negative span, or NaN, out of the division below.
    if (!(span > 0)) return state <= minValue ? 1.0f : 0.0f;
    // With a threshold of 20, a state of 60 gives 40 / 80 = 0.5; states below 20 clamp to 1.
    return std::clamp((100 - state) / span, 0.0f, 1.0f);
}

void WaterCleanTrigger::Awake() {
    QuestTrigger::Awake();
    if (PaintCamera* paint = PaintCamera::Instance()) {
        _coverage =
            paint->StateUpdated.Subscribe([this](engine::Vector4 percentages) { OnCoverage(percentages); });
    } else {
        engine::Log::Error(gameObject()->name() +
                           ": a floor goal needs the level's paint camera; it cannot complete.");
    }
    // Shows the full 100 percent left before the first report arrives.
    PushProgress(0, false);
}

void WaterCleanTrigger::OnDestroy() {
    QuestTrigger::OnDestroy();
    // The handler captures `this`, so the subscription must not outlive the object.
    _coverage.Reset();
}

void WaterCleanTrigger::OnCoverage(engine::Vector4 percentages) {
    if (_completed) return;
    _state = percentages.y;
    SetProgress(ProgressFor(_state, _minValue));
    TryCompleteScene();
}

void WaterCleanTrigger::SetProgress(float progress) {
    _progress = progress;
    ProgressChanged.Raise(_progress);
    // The cast drops the fraction: progress 0.999 is pushed as 99, and the HUD shows 1 percent
    // left.
    PushProgress(static_cast<int>(_progress * 100), false);
}

void WaterCleanTrigger::TryCompleteScene() {
    if (!(_minValue >= _state)) return;
    Completed.Raise();
    CompleteCleaning();
}

void WaterCleanTrigger::CompleteCleaning() {
    if (PaintCamera* paint = PaintCamera::Instance()) paint->Fade();
    PushProgress(100, true);
    // Set after Completed is raised and the paint is faded, so Completed listeners still see
    // IsCompleted() as false.
    _completed = true;
    if (GameState* session = GameState::Instance()) session->CompleteScene(1);
}

void WaterCleanTrigger::PushProgress(int v, bool finishing) {
    HUDManagerServices* hud = HUDManagerServices::Instance();
    if (!hud) return;
    HUDManagerServices::ProgressData progress;
    progress.SetType(HUDManagerServices::ProgressType::Water);
    progress.SetPercent(std::clamp(100 - v, 0, 100));
    progress.SetCurrentNumber(finishing ? 1 : 0);
    progress.SetTotalNumber(0);
    hud->UpdateProgeress(progress);
}
