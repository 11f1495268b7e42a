/*
 * Works out the bonus money of a level and the chest's fill step from the authored economy lists.
 */
#include "foundation/GameEconomySettings.h"

#include <algorithm>

#include "foundation/SettingsArithmetic.h"

int GameEconomySettings::MetaBonusMoney(int level, const LevelRewardSettings& levelRewards) const {
    int reward = levelRewards.GetRewardForIngameLevel(level).MoneyReward();
    float factor = 1.0f;
    // The last match wins, so order matters: with entries for levels 1 and 5, level 7 takes the
    // second factor.
    for (const auto& entry : _metaBonusMoney) {
        if (entry.AvailableFromLevel() <= level) factor = entry.SalaryFactor();
    }
    // A reward of 125 at factor 1.5 gives 18.75, cut to 18, so 180.
    int tens = TruncateToInt(factor * static_cast<float>(reward) / 10.0f);
    return SaturateToInt(std::int64_t{tens} * 10);
}

int GameEconomySettings::ChestStepFor(int openedChests) const {
    // Validation refuses an empty list; a broken asset fills no chest rather than reading past it.
    if (_chestSteps.empty()) return 0;
    int last = static_cast<int>(_chestSteps.size()) - 1;
    return _chestSteps[static_cast<std::size_t>(std::clamp(openedChests, 0, last))];
}
