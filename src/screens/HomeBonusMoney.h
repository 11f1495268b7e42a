#pragma once
// The bonus money that home offers for a rewarded video when the player is short of money to buy
// something (the variant panel and the story purchase screen). A watched video credits it and saves at
// once, then coins fly from the offer to the HUD's bucks counter, which counts up as they land.
#include <string>

#include "platform/Component.h"
#include "platform/Transform.h"

class HomeBonusMoney {
public:
    // The advertisement placement of the offer.
    static constexpr const char* Placement = "ad_rewarded_home_bonus_money";
    // Where the money came from, for the soft-currency analytics.
    static constexpr const char* MoneyPlacement = "home_bonus_money";

    // The bonus at the player's current level.
    static int Amount();
    // The offer's label: "+" and the amount.
    static std::string ValueText();
    // Credits the bonus and saves, then flies the coins from `source`; the counter's bounces are tagged
    // with `owner`. Without a source or a HUD counter to fly to, the counter is set at once.
    static void Give(engine::Transform* source, const engine::Component* owner);
};
