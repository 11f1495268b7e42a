#pragma once
// Bucks: counted to the balance at once and saved; the HUD's counter follows, after coins fly to it
// from the reward's source when there is one.
#include "screens/IReward.h"

class MoneyReward : public IReward {
public:
    explicit MoneyReward(int amount) : _amount(amount) {}

    int Amount() const { return _amount; }
    bool AnimateCounter() const { return _animateCounter; }
    void SetAnimateCounter(bool value) { _animateCounter = value; }

    ::RewardType RewardType() const override { return ::RewardType::Bucks; }
    std::string ID() const override { return {}; }
    // "+<amount>".
    std::string Text() const override { return "+" + std::to_string(_amount); }
    std::string Signature() const override { return "money"; }
    void Give(engine::Transform* rewardSource, const std::string& rewardPlacement,
              std::optional<engine::ZeloKitItemSource> itemSource = std::nullopt) override;

private:
    int _amount;
    bool _animateCounter = true;
};
