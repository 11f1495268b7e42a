/*
 * Works out a level's pay in two moves: the level becomes a reward step, then the step becomes a
 * start level and an amount.
 */
#include "foundation/LevelRewardSettings.h"

#include <cstdint>

#include "foundation/SettingsArithmetic.h"

int LevelRewardSettings::GetRewardLevel(int ingameLevel) const {
    // Validation refuses an interval below 1; a broken asset gets step 0 rather than a division by zero.
    if (_increaseRewardInterval < 1) return 0;
    // Widened first, as the difference of two ints can overflow. With start level 3 and interval
    // 5, level 14 gives 11 / 5 = step 2.
    std::int64_t levels = std::int64_t{ingameLevel} - _startReward.FromLevel();
    return SaturateToInt(levels / _increaseRewardInterval);
}

LevelReward LevelRewardSettings::GetRewardForLevel(int rewardLevel) const {
    LevelReward reward;
    reward.SetFromLevel(
        SaturateToInt(_startReward.FromLevel() + std::int64_t{rewardLevel} * _increaseRewardInterval));
    // At 25 per step, step 2 adds 50 to the start reward.
    reward.SetMoneyReward(
        SaturateToInt(_startReward.MoneyReward() + std::int64_t{rewardLevel} * _increaseMoneyRewardValue));
    return reward;
}

LevelReward LevelRewardSettings::GetRewardForIngameLevel(int ingameLevel) const {
    return GetRewardForLevel(GetRewardLevel(ingameLevel));
}
