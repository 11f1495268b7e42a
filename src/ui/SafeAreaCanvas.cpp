/*
 * Turns the screen's safe area into anchor fractions for a panel. The _callInStart flag picks a
 * single moment for it: in Awake, or through a coroutine begun in Start. Both paths end in
 * ApplySafeArea, which does not run again by itself if the screen changes later.
 */
#include "ui/SafeAreaCanvas.h"

#include <algorithm>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/ui/Screen.h"

HOUSEDAYS_COMPONENT(SafeAreaCanvas);

void SafeAreaCanvas::Describe(engine::json::Members<SafeAreaCanvas>& m) {
    m.Field("_canvas", &SafeAreaCanvas::_canvas)
        .Field("_safeZonePanel", &SafeAreaCanvas::_safeZonePanel)
        .Field("_callInStart", &SafeAreaCanvas::_callInStart)
        .Field("_negateSafeZoneBy", &SafeAreaCanvas::_negateSafeZoneBy);
}

void SafeAreaCanvas::Awake() {
    if (!_callInStart) ApplySafeArea();
}

void SafeAreaCanvas::Start() {
    if (_callInStart) engine::StartCoroutine(this, ApplyNextFrame(this));
}

engine::Routine SafeAreaCanvas::ApplyNextFrame(engine::Ref<SafeAreaCanvas> self) {
    co_yield engine::NextFrame;
    // The component may be destroyed during the frame of waiting, so the coroutine holds a
    // reference and checks it.
    if (self) self->ApplySafeArea();
}

void SafeAreaCanvas::ApplySafeArea() {
    engine::RectTransform* panel = _safeZonePanel.get();
    engine::Canvas* canvas = _canvas.get();
    if (!panel || !canvas) return;
    engine::Rect pixels = canvas->pixelRect();
    // Dividing by nothing would put the panel's anchors at infinity or NaN.
    if (!(pixels.width > 0) || !(pixels.height > 0)) return;

    auto screenWidth = static_cast<float>(engine::Screen::width());
    auto screenHeight = static_cast<float>(engine::Screen::height());
    engine::Rect safe = engine::Screen::safeArea();
    float xMin = safe.xMin(), yMin = safe.yMin(), xMax = safe.xMax(), yMax = safe.yMax();
    if (safe.width != screenWidth || safe.height != screenHeight) {
        // The limits keep the enlarged area on the screen: a left inset of 30 with 50 given back
        // becomes 0, not -20.
        xMin = std::max(0.0f, xMin - _negateSafeZoneBy.x);
        yMax = std::min(screenHeight, yMax + _negateSafeZoneBy.y);
        xMax = std::min(screenWidth, xMax + _negateSafeZoneBy.z);
        yMin = std::max(0.0f, yMin - _negateSafeZoneBy.w);
    }
    // Anchors are fractions of the canvas: a top edge at 2340 on a canvas 2400 pixels high gives
    // 0.975.
    panel->SetAnchorMin({xMin / pixels.width, yMin / pixels.height});
    panel->SetAnchorMax({xMax / pixels.width, yMax / pixels.height});
}
