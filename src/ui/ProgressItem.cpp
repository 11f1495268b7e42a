/*
 * Keeps one counter's icon, number and check mark in step with the last colour and value given,
 * leaving the widgets alone when neither changes.
 */
#include "ui/ProgressItem.h"

#include <string>

#include "foundation/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(ProgressItem);

void ProgressItem::Describe(engine::json::Members<ProgressItem>& m) {
    m.Field("_icon", &ProgressItem::_icon)
        .Field("_check", &ProgressItem::_check)
        .Field("_counterBase", &ProgressItem::_counterBase)
        .Field("_counter", &ProgressItem::_counter);
}

void ProgressItem::UpdateItem(ObjectColor color, int value) {
    SetColor(color);
    SetCounterValue(value);
}

void ProgressItem::SetColor(ObjectColor value) {
    if (value == _color) return;
    // Stored before the lookup, so a colour without a descriptor is not looked up again on each
    // update.
    _color = value;
    const ProgressItemDescriptor* descriptor = GameSettings::Instance().GetProgressItemDescriptor(value);
    if (descriptor && _icon) _icon->SetSprite(engine::Sprite::Create(descriptor->Icon(), {}));
}

void ProgressItem::SetCounterValue(int value) {
    if (value == _counterValue) return;
    _counterValue = value;
    if (_counter) _counter->SetText(std::to_string(value));
    // The check and the counter base are opposites: 3 shows the base, 0 the check.
    if (_check) _check->gameObject()->SetActive(value == 0);
    if (_counterBase) _counterBase->SetActive(value != 0);
}
