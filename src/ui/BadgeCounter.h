#pragma once
// The small badge with a number on a button (new looks, affordable products): hidden at 0, shown
// with the number otherwise, or with a symbol of its own.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class BadgeCounter : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> _badge;
    engine::Ref<engine::Text> _badgeText;

    int Counter() const { return _counter; }
    // An unchanged count changes nothing; 0 hides the badge, any other count shows it.
    void SetCounter(int value);
    // Shows the symbol in place of the count; the count is kept.
    void SetCustomBadge(const std::string& symbol);
    // Hides the badge and keeps the count, so setting the same count again leaves it hidden.
    void ForceHideBadge();

    static void Describe(engine::json::Members<BadgeCounter>& m);

private:
    void SetBadgeVisible(bool visible);

    // -1 so that the first count always draws.
    int _counter = -1;
};
