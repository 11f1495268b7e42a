/*
 * Books the bucks first and shows them second: the statistics are changed and saved before the HUD
 * is looked up, so a missing HUD or an interrupted flight of coins does not cost the player the
 * reward. Without a source the counter is updated directly; with one, ResourcesPuff receives
 * callbacks that update the counter and bounce it.
 */
#include "screens/MoneyReward.h"

#include "foundation/GameStatistics.h"
#include "foundation/ResourceType.h"
#include "foundation/TweenPresets.h"
#include "platform/tween/Ease.h"
#include "ui/HUDManager.h"
#include "ui/ResourcesPuff.h"

namespace {
constexpr float kCounterSeconds = 0.3f;
constexpr float kBounceScale = 0.85f;
constexpr float kBounceSeconds = 0.2f;
}  // namespace

void MoneyReward::Give(engine::Transform* rewardSource, const std::string& rewardPlacement,
                       std::optional<engine::ZeloKitItemSource> /*itemSource*/) {
    auto& statistics = GameStatistics::Instance();
    statistics.IncBucks(_amount, rewardPlacement);
    statistics.Save();
    auto* hud = HUDManager::Instance();
    if (!hud) return;
    if (!rewardSource) {
        hud->AddBucks(_amount, _animateCounter, kCounterSeconds);
        return;
    }
    int count = ResourcesPuff::GetParticlesCountFor(_amount, ResourceType::Bucks);
    int amount = _amount;
    bool animate = _animateCounter;
    // The coins outlive the reward: the callbacks hold copies, and find the HUD again when they land.
    ResourcesPuff::Show(
        count, rewardSource, hud->BucksCounter(), ResourceType::Bucks,
        [amount, animate, count] {
            // The counting time is one Delay for each coin after the first: 5 coins give four
            // delays, a single coin gives 0.
            if (auto* landed = HUDManager::Instance())
                landed->AddBucks(amount, animate, static_cast<float>(count - 1) * ResourcesPuff::Delay);
        },
        [] {
            auto* landed = HUDManager::Instance();
            if (auto* counter = landed ? landed->BucksCounter() : nullptr)
                TweenPresets::DOBounceSimple(counter, kBounceScale, kBounceSeconds, 0)
                    .SetEase(engine::Ease::OutQuart);
        },
        nullptr);
}
