/*
 * Applies the chosen entry only when the button is clicked; changing the dropdown alone has no
 * effect here. Switch reads the entry at that moment and sets the canvases before the announcers.
 */
#include "debug/UISelectionDropdown.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(UISelectionDropdown);

void UISelectionDropdown::Awake() {
    if (_switchButton) _switch = _switchButton->onClick.Subscribe([this] { Switch(); });
}

void UISelectionDropdown::Switch() {
    if (!_dropdown) return;
    int entry = _dropdown->value();
    if (entry < 0 || entry > 2) return;
    // Entries 0 and 1 both enable the canvases, so either one undoes entry 2.
    bool canvases = entry != 2;
    if (_gameplayCanvas) _gameplayCanvas->SetEnabled(canvases);
    if (_resourcesCountersCanvas) _resourcesCountersCanvas->SetEnabled(canvases);
    // Going from entry 1 to entry 2 therefore leaves the announcers inactive.
    if (entry == 2) return;
    for (const engine::Ref<engine::GameObject>& announcer : _announcers) {
        if (announcer) announcer->SetActive(entry == 0);
    }
}

void UISelectionDropdown::Describe(engine::json::Members<UISelectionDropdown>& m) {
    m.Field("_dropdown", &UISelectionDropdown::_dropdown)
        .Field("_switchButton", &UISelectionDropdown::_switchButton)
        .Field("_gameplayCanvas", &UISelectionDropdown::_gameplayCanvas)
        .Field("_resourcesCountersCanvas", &UISelectionDropdown::_resourcesCountersCanvas)
        .Field("_announcers", &UISelectionDropdown::_announcers);
}
