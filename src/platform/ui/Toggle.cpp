#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (_isOn == value) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Raise(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowState();
}

void Toggle::ShowState() {
    if (_graphic) _graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace engine
