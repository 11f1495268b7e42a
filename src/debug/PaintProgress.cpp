/*
 * Shows paint coverage as text, pushed by the paint camera's StateUpdated event rather than
 * polled. A scene load that finds a paint camera moves the subscription to it, while Update
 * separately polls the touches to hide or show the text.
 */
#include "debug/PaintProgress.h"

#include "debug/DebugNumberText.h"
#include "level/PaintCamera.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/input/Input.h"

HOUSEDAYS_COMPONENT(PaintProgress);

namespace {

int FingersDown() {
    int down = 0;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        engine::TouchPhase phase = engine::Input::GetTouch(i).phase;
        // Lifted and cancelled touches are left out: five listed touches of which two have just
        // ended count as three.
        if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) ++down;
    }
    return down;
}

}  // namespace

void PaintProgress::OnAwake() {
    ShowPaintState({0, 0, 0, 0});
}

void PaintProgress::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
    // Each floor-cleaning level brings its own paint camera; the readout follows the newest one.
    if (PaintCamera* paint = PaintCamera::Instance())
        _coverage = paint->StateUpdated.Subscribe([this](engine::Vector4 state) { ShowPaintState(state); });
}

void PaintProgress::ShowPaintState(engine::Vector4 state) {
    if (!_text) return;
    using debug_text::NumberText;
    _text->SetText("Red layer: " + NumberText(state.x) + "%\nGreen layer: " + NumberText(state.y) +
                   "%\nBlue layer: " + NumberText(state.z) + "%\nTotal layer: " + NumberText(state.w) +
                   "%\n");
}

void PaintProgress::Update() {
    if (!_text) return;
    int fingers = FingersDown();
    // Only exact counts act, so four fingers change nothing, and a frame that sees three on the
    // way up from five shows the text again.
    if (fingers == 5) _text->SetEnabled(false);
    if (fingers == 3) _text->SetEnabled(true);
}

void PaintProgress::Describe(engine::json::Members<PaintProgress>& m) {
    m.Field("_text", &PaintProgress::_text);
}
