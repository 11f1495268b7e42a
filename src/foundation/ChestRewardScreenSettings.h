#pragma once
// The chest of the result screen: what the chest gives, by the number of chests opened so far.
#include <optional>
#include <string>
#include <vector>

#include "foundation/RewardType.h"
#include "platform/json/ValueTraits.h"

// One reward of a chest. For clothes, Id names the look; null or empty asks for a random look.
struct ChestRewardSlot {
    ::RewardType RewardType = ::RewardType::None;
    std::optional<std::string> Id;
    int Amount = 0;

    bool operator==(const ChestRewardSlot&) const = default;

    static void Describe(engine::json::Members<ChestRewardSlot>& m) {
        m.ValueRecord()
            .Field("RewardType", &ChestRewardSlot::RewardType)
            .Field("Id", &ChestRewardSlot::Id)
            .Field("Amount", &ChestRewardSlot::Amount);
    }
};

// The result screen uses the first slot when it is of kind Clothes.
class ChestRewardPreset {
public:
    ChestRewardPreset() = default;
    explicit ChestRewardPreset(std::vector<ChestRewardSlot> slots) : _slots(std::move(slots)) {}

    const std::vector<ChestRewardSlot>& Slots() const { return _slots; }

    bool operator==(const ChestRewardPreset&) const = default;

    static void Describe(engine::json::Members<ChestRewardPreset>& m) {
        m.Field("_slots", &ChestRewardPreset::_slots);
    }

private:
    std::vector<ChestRewardSlot> _slots;
};

class ChestRewardScreenSettings {
public:
    int DefaultMoneyAmount() const { return _defaultMoneyAmount; }
    void SetDefaultMoneyAmount(int value) { _defaultMoneyAmount = value; }
    const ChestRewardPreset& DefaultPreset() const { return _defaultPreset; }
    // Absent when the asset gives no list.
    const std::optional<std::vector<ChestRewardPreset>>& Presets() const { return _presets; }

    // The preset at index when the list exists and holds it; the default preset otherwise.
    const ChestRewardPreset& GetPreset(int index) const;

    bool operator==(const ChestRewardScreenSettings&) const = default;

    static void Describe(engine::json::Members<ChestRewardScreenSettings>& m) {
        m.Field("_defaultMoneyAmount", &ChestRewardScreenSettings::_defaultMoneyAmount)
            .Field("_defaultPreset", &ChestRewardScreenSettings::_defaultPreset)
            .Field("_presets", &ChestRewardScreenSettings::_presets);
    }

private:
    int _defaultMoneyAmount = 500;
    ChestRewardPreset _defaultPreset{{ChestRewardSlot{::RewardType::Clothes, std::nullopt, 0}}};
    std::optional<std::vector<ChestRewardPreset>> _presets;
};
