/*
 * Visibility lives in the canvas's enabled flag alone: SetActive() writes it, IsActive() reads it
 * back, and a menu without a canvas counts as hidden.
 */
#include "debug/DebugMenu.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(DebugMenu);

void DebugMenu::Awake() {
    if (_closeButton) _close = _closeButton->onClick.Subscribe([this] { SetActive(false); });
    SetActive(false);
}

void DebugMenu::SetActive(bool value) {
    if (_canvas) _canvas->SetEnabled(value);
}

bool DebugMenu::IsActive() const {
    return _canvas && _canvas->enabled();
}

void DebugMenu::Describe(engine::json::Members<DebugMenu>& m) {
    m.Field("_canvas", &DebugMenu::_canvas).Field("_closeButton", &DebugMenu::_closeButton);
}
