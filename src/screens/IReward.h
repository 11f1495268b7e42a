#pragma once
// Something the player can be given: a look item or money.
#include <optional>
#include <string>

#include "foundation/RewardType.h"
#include "platform/sdk/ZeloKitItemSource.h"

namespace engine {
class Transform;
}

class IReward {
public:
    virtual ~IReward() = default;

    virtual ::RewardType RewardType() const = 0;
    // The rewarded item's id; empty when the reward is no item.
    virtual std::string ID() const = 0;
    // A short display text; empty when there is none.
    virtual std::string Text() const = 0;
    // Names the reward.
    virtual std::string Signature() const = 0;
    // Hands the reward to the player. `rewardSource` is where an effect may start, `rewardPlacement`
    // names the place for analytics, `itemSource` how the player obtained it.
    virtual void Give(engine::Transform* rewardSource, const std::string& rewardPlacement,
                      std::optional<engine::ZeloKitItemSource> itemSource = std::nullopt) = 0;
};
