#pragma once
// The money of a won level: a start reward that grows by a fixed amount every few levels.
#include "platform/json/ValueTraits.h"

// One step of the reward: from which level on it is paid, and how much.
class LevelReward {
public:
    int FromLevel() const { return _fromLevel; }
    void SetFromLevel(int value) { _fromLevel = value; }
    int MoneyReward() const { return _moneyReward; }
    void SetMoneyReward(int value) { _moneyReward = value; }

    bool operator==(const LevelReward&) const = default;

    static void Describe(engine::json::Members<LevelReward>& m) {
        m.ValueRecord()
            .Field("_fromLevel", &LevelReward::_fromLevel)
            .Field("_moneyReward", &LevelReward::_moneyReward);
    }

private:
    int _fromLevel = 0;
    int _moneyReward = 0;
};

class LevelRewardSettings {
public:
    const LevelReward& StartReward() const { return _startReward; }
    int IncreaseRewardInterval() const { return _increaseRewardInterval; }
    int IncreaseMoneyRewardValue() const { return _increaseMoneyRewardValue; }

    // The reward step of a level: (level - start level) / interval, truncated toward zero, so the
    // levels before the start level still get step 0.
    int GetRewardLevel(int ingameLevel) const;
    LevelReward GetRewardForLevel(int rewardLevel) const;
    LevelReward GetRewardForIngameLevel(int ingameLevel) const;

    bool operator==(const LevelRewardSettings&) const = default;

    static void Describe(engine::json::Members<LevelRewardSettings>& m) {
        m.Field("_startReward", &LevelRewardSettings::_startReward)
            .Field("_increaseRewardInterval", &LevelRewardSettings::_increaseRewardInterval)
            .Field("_increaseMoneyRewardValue", &LevelRewardSettings::_increaseMoneyRewardValue);
    }

private:
    LevelReward _startReward;
    int _increaseRewardInterval = 5;
    int _increaseMoneyRewardValue = 25;
};
