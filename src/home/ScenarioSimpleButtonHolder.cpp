/*
 * Puts a copy of the button template on the home overlay when the holder wakes and passes tap
 * subscriptions and waits through to that copy. Everything goes through `_button`: until Awake has
 * filled it, or once the button is gone, subscribing yields an empty token and a wait ends at
 * once. BindedObject gives the copy's rectangle to the WorldSpaceBinder base, or null without one.
 */
#include "home/ScenarioSimpleButtonHolder.h"

#include "home/HomeLevelObjects.h"
#include "home/ScenarioSimpleButton.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"
#include "platform/ui/RectTransform.h"

HOUSEDAYS_COMPONENT(ScenarioSimpleButtonHolder);

namespace {
// The bare co_return makes this a coroutine, so a caller without a button still gets a real
// routine to yield on.
engine::Routine EndAtOnce() {
    co_return;
}
}  // namespace

void ScenarioSimpleButtonHolder::Describe(engine::json::Members<ScenarioSimpleButtonHolder>& m) {
    m.Inherit<WorldSpaceBinder>()
        .Field("_buttonTemplate", &ScenarioSimpleButtonHolder::_buttonTemplate)
        .Field("_icon", &ScenarioSimpleButtonHolder::_icon)
        .Field("_iconColor", &ScenarioSimpleButtonHolder::_iconColor)
        .Field("_hideOnAwake", &ScenarioSimpleButtonHolder::_hideOnAwake);
}

std::vector<std::string> ScenarioSimpleButtonHolder::RequiredReferences() {
    return {"_buttonTemplate"};
}

engine::RectTransform* ScenarioSimpleButtonHolder::BindedObject() const {
    return _button ? dynamic_cast<engine::RectTransform*>(_button->transform()) : nullptr;
}

// The template is kept inactive in the scene's file, so the copy is switched on here; that wakes it.
void ScenarioSimpleButtonHolder::Awake() {
    SetAutoDestroyBindedObject(true);
    if (!_buttonTemplate) return;
    HomeLevelObjects* objects = HomeLevelObjects::Current();
    engine::Transform* overlay = objects ? objects->OverlayRoot() : nullptr;
    _button = engine::Instantiate(*_buttonTemplate, overlay);
    if (!_button) return;
    _button->gameObject()->SetActive(true);
    // Icon and colour go to the copy, so the template stays as it is for other holders.
    _button->SetIcon(_icon);
    _button->SetIconColor(_iconColor);
    // No animation here: a button meant to start hidden should not be seen shrinking away.
    if (_hideOnAwake) _button->Hide(false);
}

engine::EventToken ScenarioSimpleButtonHolder::AddClick(
    engine::Event<ScenarioSimpleButton*>::Handler handler) {
    return _button ? _button->Click.Add(std::move(handler)) : engine::EventToken{};
}

void ScenarioSimpleButtonHolder::RemoveClick(engine::EventToken token) {
    if (_button) _button->Click.Remove(token);
}

engine::Routine ScenarioSimpleButtonHolder::WaitForClick() {
    return _button ? _button->WaitForClick() : EndAtOnce();
}
