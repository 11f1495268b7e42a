// The invariants of the settings that the lookups and their callers rely on: divisors and list
// lookups that must not be empty or zero, prices and amounts that must not be negative, and names
// that must resolve. Run on the authored asset and on every remote override before it is taken.
#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/GameSettings.h"
#include "foundation/MetaStoryTypeConverter.h"
#include "platform/ContentFolder.h"
#include "platform/Log.h"
#include "platform/json/EnumNames.h"

namespace {

class Problems {
public:
    void Add(const std::string& problem) {
        engine::Log::Error("GameSettings: " + problem);
        _found = true;
    }
    void Require(bool holds, const std::string& problem) {
        if (!holds) Add(problem);
    }
    bool Found() const { return _found; }

private:
    bool _found = false;
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A value's name, or its number when it has none.
template <engine::json::NamedEnum E>
std::string NameOf(E value) {
    if (auto name = engine::json::EnumToName(value)) return std::string(*name);
    return std::to_string(static_cast<std::int32_t>(value));
}

bool IsNamedCurrency(CurrencyType currency) {
    return engine::json::EnumToName(currency).has_value();
}

}  // namespace

bool GameSettings::Validate(const std::function<bool(const std::string&)>& sceneExists) const {
    Problems problems;

    // Levels.
    problems.Require(!_levels.empty(), "_levels is empty: at least one level is needed");
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        const std::string& scene = _levels[i].Scene();
        std::string level = "level " + std::to_string(i + 1);
        if (!engine::ContentFolder::IsAssetName(scene)) {
            problems.Add(level + " names the scene " + Quoted(scene) + ", which is not a plain scene name");
        } else if (sceneExists && !sceneExists(scene)) {
            problems.Add(level + " names the scene " + Quoted(scene) + ", which does not exist");
        }
    }

    // Divisors and list lookups.
    problems.Require(_daysPerWeek >= 1,
                     "_daysPerWeek is " + std::to_string(_daysPerWeek) + ": it must be at least 1");
    problems.Require(_daysPerMetaStory >= 1,
                     "_daysPerMetaStory is " + std::to_string(_daysPerMetaStory) + ": it must be at least 1");
    const LevelRewardSettings& rewards = _levelRewartSettings;
    problems.Require(rewards.IncreaseRewardInterval() >= 1,
                     "_levelRewartSettings._increaseRewardInterval is " +
                         std::to_string(rewards.IncreaseRewardInterval()) + ": it must be at least 1");
    problems.Require(!_economySettings.ChestSteps().empty(), "_economySettings._chestSteps is empty");
    for (int step : _economySettings.ChestSteps()) {
        problems.Require(
            step >= 0 && step <= 100,
            "_economySettings._chestSteps holds " + std::to_string(step) + ": a step is a percent, 0 to 100");
    }
    problems.Require(!_backgroundColorSettings.Colors().empty(), "_backgroundColorSettings._colors is empty");

    // Money.
    problems.Require(rewards.StartReward().MoneyReward() >= 0,
                     "_levelRewartSettings._startReward pays negative money");
    problems.Require(rewards.IncreaseMoneyRewardValue() >= 0,
                     "_levelRewartSettings._increaseMoneyRewardValue is negative");
    problems.Require(_economySettings.StartMoney() >= 0, "_economySettings._startMoney is negative");
    for (const auto& bonus : _economySettings.MetaBonusMoneyList()) {
        problems.Require(std::isfinite(bonus.SalaryFactor()) && bonus.SalaryFactor() >= 0,
                         "_economySettings._metaBonusMoney has the factor " +
                             std::to_string(bonus.SalaryFactor()) + ": it must be a number, not negative");
    }

    auto hasEconomyEntry = [this](const std::string& id) {
        return std::any_of(_paidProductEcomomySettings.begin(), _paidProductEcomomySettings.end(),
                           [&id](const PaidProductEcomomyDescriptor& economy) { return economy.Id() == id; });
    };

    // House products: every variant has a price, and prices are sane.
    for (const auto& economy : _paidProductEcomomySettings) {
        problems.Require(economy.Price() >= 0,
                         "the house product " + Quoted(economy.Id()) + " has a negative price");
        problems.Require(IsNamedCurrency(economy.CurrencyType(false)),
                         "the house product " + Quoted(economy.Id()) + " has the unknown currency " +
                             NameOf(economy.CurrencyType(false)));
    }
    for (const auto& product : _paidProductSettings) {
        problems.Require(hasEconomyEntry(product.Id()), "the house product " + Quoted(product.Id()) +
                                                            " has no entry in _paidProductEcomomySettings");
    }

    // Looks.
    for (const auto& economy : _economyCharacterLookSettings) {
        problems.Require(economy.Price() >= 0,
                         "the look " + Quoted(economy.ReskinId()) + " has a negative price");
        problems.Require(IsNamedCurrency(economy.Currency()), "the look " + Quoted(economy.ReskinId()) +
                                                                  " has the unknown currency " +
                                                                  NameOf(economy.Currency()));
    }
    problems.Require(GetCharacterLookItemSettings(LookType::Hats, _defaultHat) != nullptr,
                     "the default hat " + Quoted(_defaultHat) + " is not among the hats");
    problems.Require(GetCharacterLookItemSettings(LookType::Suits, _defaultSuit) != nullptr,
                     "the default suit " + Quoted(_defaultSuit) + " is not among the suits");

    // Chest: the result screen reads the first slot of every preset.
    auto checkPreset = [&](const ChestRewardPreset& preset, const std::string& name) {
        if (preset.Slots().empty()) {
            problems.Add("_chestRewarsScreenSettings: " + name + " has no slot");
            return;
        }
        for (const auto& slot : preset.Slots()) {
            problems.Require(slot.Amount >= 0,
                             "_chestRewarsScreenSettings: " + name + " gives a negative amount");
            if (slot.RewardType == ::RewardType::Clothes && slot.Id && !slot.Id->empty()) {
                problems.Require(
                    _characterClothesSettings.GetItemSettings(*slot.Id).second != nullptr,
                    "_chestRewarsScreenSettings: " + name + " gives the unknown look " + Quoted(*slot.Id));
            }
        }
    };
    checkPreset(_chestRewarsScreenSettings.DefaultPreset(), "_defaultPreset");
    if (const auto& presets = _chestRewarsScreenSettings.Presets()) {
        for (std::size_t i = 0; i < presets->size(); ++i)
            checkPreset((*presets)[i], "preset " + std::to_string(i));
    }

    // Rooms: the room model sums the points in list order, one entry per room.
    problems.Require(!_houseRoomSettings.empty(), "_houseRoomSettings is empty: at least one room is needed");
    engine::OrderedSet<::RoomType> rooms;
    for (const auto& room : _houseRoomSettings) {
        std::string name = "the room " + NameOf(room.RoomType());
        problems.Require(rooms.Add(room.RoomType()), name + " is listed twice in _houseRoomSettings");
        problems.Require(room.PointsToUnlock() >= 0, name + " needs a negative number of points");
        for (MetaStoryType story : room.MetaStories()) {
            problems.Require(
                GetMetaStoryByType(story) != nullptr,
                name + " lists the story " + NameOf(story) + ", which has no record in _metaStories");
        }
    }

    // Stories: a purchase step of a story that sells no house part set names the economy entry
    // of its item.
    for (const auto& story : _metaStories) {
        if (MetaStoryTypeConverter::HouseTypeByMetaType(story.StoryType()) != HousePartSetType::None)
            continue;
        for (const auto& step : story.StorySteps()) {
            if (step.Type() != MetaStoryStepType::Shop) continue;
            problems.Require(hasEconomyEntry(step.Id()),
                             "the story " + NameOf(story.StoryType()) + " sells " + Quoted(step.Id()) +
                                 ", which has no entry in _paidProductEcomomySettings");
        }
    }

    return !problems.Found();
}
