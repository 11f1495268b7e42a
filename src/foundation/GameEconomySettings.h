#pragma once
// The economy: the money of a new player, the bonus money offered at home, and how fast the chest fills.
#include <vector>

#include "foundation/LevelRewardSettings.h"
#include "platform/json/ValueTraits.h"

// From which level on the bonus money pays a multiple of the level reward.
class MetaBonusMoneyContainer {
public:
    int AvailableFromLevel() const { return _availableFromLevel; }
    float SalaryFactor() const { return _salaryFactor; }

    bool operator==(const MetaBonusMoneyContainer&) const = default;

    static void Describe(engine::json::Members<MetaBonusMoneyContainer>& m) {
        m.Field("_availableFromLevel", &MetaBonusMoneyContainer::_availableFromLevel)
            .Field("_salaryFactor", &MetaBonusMoneyContainer::_salaryFactor);
    }

private:
    int _availableFromLevel = 0;
    float _salaryFactor = 1.0f;
};

class GameEconomySettings {
public:
    int StartMoney() const { return _startMoney; }
    void SetStartMoney(int value) { _startMoney = value; }
    const std::vector<MetaBonusMoneyContainer>& MetaBonusMoneyList() const { return _metaBonusMoney; }
    const std::vector<int>& ChestSteps() const { return _chestSteps; }

    // The bonus money offered at home while the player is on `level` (the current level's number,
    // from the saved progress): the level's reward times the factor of the last entry available at
    // that level (1 when none), in single precision, truncated to a whole multiple of 10.
    int MetaBonusMoney(int level, const LevelRewardSettings& levelRewards) const;
    // The percent the chest fills per won level once `openedChests` chests have been opened; the
    // count is clamped to the authored steps, so the last step holds for ever.
    int ChestStepFor(int openedChests) const;

    bool operator==(const GameEconomySettings&) const = default;

    static void Describe(engine::json::Members<GameEconomySettings>& m) {
        m.Field("_startMoney", &GameEconomySettings::_startMoney)
            .Field("_metaBonusMoney", &GameEconomySettings::_metaBonusMoney)
            .Field("_chestSteps", &GameEconomySettings::_chestSteps);
    }

private:
    int _startMoney = 200;
    std::vector<MetaBonusMoneyContainer> _metaBonusMoney;
    std::vector<int> _chestSteps{5};
};
