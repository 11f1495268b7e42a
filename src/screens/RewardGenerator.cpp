/*
 * Filters the clothes catalogue against the saved progress and the caller's exclusions, then hands
 * what is left out in three shapes: raw look pairs, a list of rewards, or one random reward. Those
 * three share a single filter pass. The ordered pick skips that pass and walks the caller's own
 * list of ids instead.
 */
#include "screens/RewardGenerator.h"

#include <algorithm>

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "platform/Random.h"

namespace {
// Ids match as exact strings, and an empty list contains nothing, so the default `excludes`
// filters nothing out.
bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

std::vector<LookItemPair> RewardGenerator::EnumerateClothRewardItems(const std::vector<std::string>& excludes,
                                                                     bool ignoreUnlocked) {
    auto& statistics = GameStatistics::Instance();
    std::vector<LookItemPair> items;
    for (const auto& pair : GameSettings::Instance().CharacterClothesSettingsList().GetAllItemSettings()) {
        const std::string& id = pair.second->ID();
        if (statistics.IsProductPaid(id) || Contains(excludes, id)) continue;
        if (ignoreUnlocked && statistics.IsProductUnlocked(id)) continue;
        items.push_back(pair);
    }
    return items;
}

std::unique_ptr<ClothReward> RewardGenerator::GenerateClothReward(const std::vector<std::string>& excludes) {
    auto items = EnumerateClothRewardItems(excludes, true);
    // This test has to come before the draw, since an empty list has no index to pick.
    if (items.empty()) return nullptr;
    // The draw runs over one flat list rather than choosing a type first: with 6 looks of one type
    // and 2 of another left, the first type holds 6 of the 8 indices.
    const auto& [type, item] = items[engine::Random::Range(0, static_cast<int>(items.size()))];
    return std::make_unique<ClothReward>(type, item->ID());
}

std::vector<ClothReward> RewardGenerator::EnumerateClothRewards(const std::vector<std::string>& excludes,
                                                                bool ignoreUnlocked) {
    std::vector<ClothReward> rewards;
    for (const auto& [type, item] : EnumerateClothRewardItems(excludes, ignoreUnlocked))
        rewards.emplace_back(type, item->ID());
    return rewards;
}

std::unique_ptr<ClothReward> RewardGenerator::GenerateClothRewardByOrder(
    const std::vector<std::string>& order, const std::vector<std::string>& excludes) {
    auto& statistics = GameStatistics::Instance();
    for (const std::string& id : order) {
        // With the order a, b, c, where a is owned and b is excluded, c decides the result.
        if (Contains(excludes, id) || statistics.IsProductPaid(id)) continue;
        // An id the catalogue does not know gives no reward rather than a look nobody can wear.
        return ClothReward::FromId(id);
    }
    return nullptr;
}
