/*
 * Holds the options, the chosen index and whether the list is open. Changes of choice go through
 * Place, which bounds the index, updates the caption and raises the event if asked to. The open
 * state is only a flag here: clicks toggle it, and Choose works only while it is set.
 */
#include "platform/ui/Dropdown.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/SpriteTraits.h"

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) _options.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    // Back to the first index without raising onValueChanged, even if another option was chosen.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::Place(int index, bool notify) {
    int last = static_cast<int>(_options.size()) - 1;
    // Among three options 7 becomes 2 and -1 becomes 0; an empty list gives 0.
    int next = last < 0 ? 0 : Mathf::Clamp(index, 0, last);
    bool changed = next != _value;
    _value = next;
    // Done even for an unchanged index, and before the event, so listeners find the caption up to
    // date.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Raise(_value);
}

void Dropdown::SetValue(int index) {
    Place(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Place(index, false);
}

void Dropdown::SetCaptionText(Text* text) {
    _captionText = text;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!_captionText) return;
    // With no options the index 0 points at nothing, and the caption is emptied.
    bool has = _value >= 0 && _value < static_cast<int>(_options.size());
    _captionText->SetText(has ? _options[static_cast<std::size_t>(_value)].text : std::string());
}

void Dropdown::Show() {
    if (isActiveAndEnabled() && IsInteractable()) _expanded = true;
}

void Dropdown::Hide() {
    _expanded = false;
}

void Dropdown::Choose(int index) {
    if (!_expanded) return;
    // Closed first, so a listener to the value event sees a closed list and may open it again.
    Hide();
    SetValue(index);
}

void Dropdown::Awake() {
    // Brings a loaded index into range without telling listeners.
    Place(_value, false);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (_expanded) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OptionData::Describe(json::Members<OptionData>& m) {
    m.Field("text", &OptionData::text).Field("image", &OptionData::image);
}

void Dropdown::Describe(json::Members<Dropdown>& m) {
    m.Inherit<Selectable>()
        .Field("_options", &Dropdown::_options)
        .Field("_value", &Dropdown::_value)
        .Field("_captionText", &Dropdown::_captionText);
}

HOUSEDAYS_COMPONENT(Dropdown);

}  // namespace engine
