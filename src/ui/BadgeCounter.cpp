/*
 * Shows a count or a symbol on a badge and switches the badge's node on and off. The last count is
 * remembered so that repeated calls with the same number do no work.
 */
#include "ui/BadgeCounter.h"

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(BadgeCounter);

void BadgeCounter::Describe(engine::json::Members<BadgeCounter>& m) {
    m.Field("_badge", &BadgeCounter::_badge).Field("_badgeText", &BadgeCounter::_badgeText);
}

void BadgeCounter::SetBadgeVisible(bool visible) {
    if (_badge) _badge->gameObject()->SetActive(visible);
}

void BadgeCounter::SetCounter(int value) {
    if (value == _counter) return;
    _counter = value;
    SetBadgeVisible(value != 0);
    if (value != 0 && _badgeText) _badgeText->SetText(std::to_string(value));
}

// Since the count is kept, after SetCounter(3) and a symbol another SetCounter(3) returns early
// and the symbol stays; SetCounter(4) replaces it.
void BadgeCounter::SetCustomBadge(const std::string& symbol) {
    if (_badgeText) _badgeText->SetText(symbol);
    SetBadgeVisible(true);
}

void BadgeCounter::ForceHideBadge() {
    SetBadgeVisible(false);
}
