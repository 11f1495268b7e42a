#pragma once
// Picks look items for the chest from the catalogue: only looks the player does not own, never an
// excluded id, and, for the random pick, none already unlocked in the collection. The filters read
// the saved progress at the moment of the call.
#include <memory>
#include <string>
#include <vector>

#include "foundation/CharacterClothesSettings.h"
#include "screens/ClothReward.h"

class RewardGenerator {
public:
    RewardGenerator() = delete;

    // The looks not owned (hats, then suits, in catalogue order), without `excludes` and, when
    // `ignoreUnlocked`, without the unlocked ones.
    static std::vector<LookItemPair> EnumerateClothRewardItems(const std::vector<std::string>& excludes,
                                                               bool ignoreUnlocked);
    // One of those (unlocked ones left out) at random from the engine's generator; null when none is
    // left.
    static std::unique_ptr<ClothReward> GenerateClothReward(const std::vector<std::string>& excludes = {});
    static std::vector<ClothReward> EnumerateClothRewards(const std::vector<std::string>& excludes,
                                                          bool ignoreUnlocked);
    // The first id of `order` not excluded and not owned (unlocked ones count); null when none.
    static std::unique_ptr<ClothReward> GenerateClothRewardByOrder(
        const std::vector<std::string>& order, const std::vector<std::string>& excludes = {});
};
