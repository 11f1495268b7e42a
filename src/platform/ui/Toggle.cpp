/*
 * Holds an on/off state and mirrors it in the enabled flag of a graphic. Clicks go through
 * SetIsOn, which updates state and graphic before raising the event, so listeners see the new
 * state.
 */
#include "platform/ui/Toggle.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    // Setting the present state again raises nothing.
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

void Toggle::Describe(json::Members<Toggle>& m) {
    m.Inherit<Selectable>().Field("_isOn", &Toggle::_isOn).Field("_graphic", &Toggle::_graphic);
}

HOUSEDAYS_COMPONENT(Toggle);

}  // namespace engine
