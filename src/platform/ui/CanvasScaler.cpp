/*
 * Sets the scale factor of the canvas on the same object when enabled and at each screen change.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace engine {

HOUSEDAYS_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(json::Members<CanvasScaler>& m) {
    m.Field("_referenceResolution", &CanvasScaler::_referenceResolution);
}

void CanvasScaler::OnEnable() {
    _screenChanged = Screen::Changed().Subscribe([this] { Apply(); });
    Apply();
}

void CanvasScaler::OnDisable() {
    _screenChanged.Reset();
}

void CanvasScaler::Apply() {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || _referenceResolution.y <= 0) return;
    // Only the height counts: 2400 pixels against 1920 give 1.25. SetScaleFactor lays the canvas
    // out again, so the order in which both hear of a screen change does not matter.
    canvas->SetScaleFactor(static_cast<float>(Screen::height()) / _referenceResolution.y);
}

}  // namespace engine
