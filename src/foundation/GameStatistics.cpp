/*
 * Turns the player's saved progress into the answers the game asks for, and applies the changes
 * play makes to it. A saved text is read through ReadJson, which then clamps the day, the chest
 * values and the level pool; the money and counter arithmetic instead saturates at each step.
 * Hats, suits and house products share one set of bought ids, while the choice of a house product
 * is kept apart per house part set, and the badge counts read both. Prices, levels, stories and
 * default looks come from GameSettings, so the answers depend on the settings being ready first.
 * Some getters also change state, because they store a default or draw a repeat level.
 */
#include "foundation/GameStatistics.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <limits>

#include "foundation/CheatMenu.h"
#include "foundation/GameSettings.h"
#include "foundation/Helpers.h"
#include "foundation/LookType.h"
#include "foundation/RoomType.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/Log.h"
#include "platform/sdk/ZeloKit.h"

namespace {

// The rooms whose product orders the affordability badge walks, in this order.
constexpr std::array kProductRooms{RoomType::Bathroom, RoomType::Bedroom,    RoomType::General,
                                   RoomType::Kitchen,  RoomType::LivingRoom, RoomType::Street};

// The story screen's special intro events, the only ones recorded as shown.
constexpr std::array<std::string_view, 3> kSpecialStoryEvents{"start", "first_advance", "second_advance"};

// Saved numbers come from outside and may sit at the ends of the range; sums of them saturate
// instead of overflowing.
int Saturated(std::int64_t value) {
    // The clamp has to run on the 64-bit value, before the cast. For example 2147483647 + 1
    // arrives here as 2147483648 and leaves as 2147483647, where the bare cast would give a
    // negative number.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The most days play can reach: every day is a won level, and a billion of them would take more
// than thirty years at one a second. It leaves more than a billion days below the int limit, so
// the day arithmetic on it (the next day, the day to play) and the days won in one run stay in range.
constexpr int kMaxLevelIndex = 999'999'999;
// A chest is emptied once it is full, so its fill is 0 to 100 plus one chest step, which the
// settings keep at 100 percent or less.
constexpr int kMaxChestProgress = 200;

// Kept as a function so that the check runs before the settings are read, even inside the
// constructor's initializer list. The assert disappears when NDEBUG is defined, and the order of
// start-up is then unchecked.
int StartMoney() {
    assert(SettingsOverrideGate::IsPassed() &&
           "GameStatistics made before the remote settings override was applied");
    return GameSettings::Instance().EconomySettings().StartMoney();
}

// The economy entry of a variant sold for bucks; null for other currencies and for a variant
// without an entry, which is not for sale.
const PaidProductEcomomyDescriptor* BucksPrice(const PaidProductDescriptor& variant,
                                               bool thirdHomeItemForAds) {
    // The currency depends on the flag, so one variant can have a bucks price under one value and
    // none under the other. Callers must test the result for null before asking for the price.
    const PaidProductEcomomyDescriptor* economy = variant.GetPaidProductEcomomyDescriptor();
    return economy && economy->CurrencyType(thirdHomeItemForAds) == CurrencyType::Bucks ? economy : nullptr;
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Taking out one entry is enough for the badge lists, since UnlockProduct adds an id to them only
// when it is not there yet. An id that is not in the list changes nothing.
void RemoveFirst(std::vector<std::string>& list, const std::string& id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

bool IsHat(const std::string& id) {
    return GameSettings::Instance().GetCharacterLookItemSettings(LookType::Hats, id) != nullptr;
}

bool IsSuit(const std::string& id) {
    return GameSettings::Instance().GetCharacterLookItemSettings(LookType::Suits, id) != nullptr;
}

}  // namespace

GameStatistics::GameStatistics() : _bucks(StartMoney()) {}

// The output is static, so it serves every GameStatistics object, and a new one destroys the one
// before it. Nothing is pushed here: the stored switches reach the new output at the next setter
// call or ApplySettings.
void GameStatistics::SetSwitchesOutput(std::unique_ptr<IPlayerSwitchesOutput> output) {
    _switchesOutput = std::move(output);
}

// The quoted names are the keys of the saved text. A C++ member can be renamed freely, but
// changing a string here, or the order of the calls, changes the stored format.
void GameStatistics::Describe(engine::json::Members<GameStatistics>& m) {
    using S = GameStatistics;
    m.TypeName("GameStatistics");
    m.Property("IsFirstLoad", &S::_isFirstLoad);
    m.Field("_levelName", &S::_levelName);
    m.Field("_levelIndex", &S::_levelIndex);
    m.Field("_randomLevelsPool", &S::_randomLevelsPool);
    m.Field("_needIncreaseLevel", &S::_needIncreaseLevel);
    m.Property("Bucks", &S::_bucks);
    m.Field("_chestProgress", &S::_chestProgress);
    m.Field("_currentChestNumber", &S::_currentChestNumber);
    m.Field("_currentLookHat", &S::_currentLookHat);
    m.Field("_currentLookSuit", &S::_currentLookSuit);
    m.Field("_music", &S::_music);
    m.Field("_sound", &S::_sound);
    m.Field("_vibro", &S::_vibro);
    m.Field("_homeTutorialWasShown", &S::_homeTutorialWasShown);
    m.Field("_homeFirstProductWasBought", &S::_homeFirstProductWasBought);
    m.Field("_currentMetaStory", &S::_currentMetaStory);
    m.Field("_completedMetaStories", &S::_completedMetaStories);
    m.Field("_startedMetaStories", &S::_startedMetaStories);
    // This set can be rebuilt from the settings at any time by DefaultProducts, so it does not
    // belong in the progress.
    m.Field("_defaultProducts", &S::_defaultProducts, engine::json::Mark::Ignored);
    m.Field("_unlockProducts", &S::_unlockProducts);
    m.Field("_paidHatProducts", &S::_paidHatProducts);
    m.Field("_paidSuitProducts", &S::_paidSuitProducts);
    m.Field("_newUnlockHatProducts", &S::_newUnlockHatProducts);
    m.Field("_newUnlockSuitProducts", &S::_newUnlockSuitProducts);
    m.Field("_paidProducts", &S::_paidProducts);
    m.Field("_selectedPaidProducts", &S::_selectedPaidProducts);
    m.Field("TrackItemCounters", &S::TrackItemCounters);
    m.Field("_currentStoryEvent", &S::_currentStoryEvent);
    m.Field("_shownSpecialStoryEvents", &S::_shownSpecialStoryEvents);
    m.Field("_roomPoints", &S::_roomPoints);
    // The room points are described twice, once as the raw field and once through the getter and
    // setter, so both keys stand for the same number.
    m.Property("RoomPoints", &S::RoomPoints, &S::SetRoomPoints);
}

bool GameStatistics::ReadJson(std::string_view text, std::string& error) {
    if (!GameDataSingleton::ReadJson(text, error)) return false;
    // Runs only after a successful read, and needs the settings, because the pool is checked
    // against the current level count.
    KeepInReach();
    return true;
}

void GameStatistics::KeepInReach() {
    // A saved -5 becomes 0 and a saved 2000000000 becomes 999999999. The setters do not clamp,
    // which is why the day arithmetic below still widens to 64 bits.
    _levelIndex = std::clamp(_levelIndex, 0, kMaxLevelIndex);
    // At most one chest opens per won level.
    _currentChestNumber = std::clamp(_currentChestNumber, 0, kMaxLevelIndex);
    _chestProgress = std::clamp(_chestProgress, 0, kMaxChestProgress);
    // The pool holds positions of the level list, each at most once when the game fills it; a longer
    // one is an edited text and would only cost memory and time at every draw.
    const int count = GameSettings::Instance().GetLevelCount();
    // Positions out of range go first, so that they do not take up room when the list is cut. With
    // 3 levels, [2, 7, 0, 1, 1, -1] becomes [2, 0, 1, 1] and is then cut to [2, 0, 1].
    std::erase_if(_randomLevelsPool, [count](int position) { return position < 0 || position >= count; });
    if (_randomLevelsPool.size() > static_cast<std::size_t>(count))
        _randomLevelsPool.resize(static_cast<std::size_t>(count));
}

// ---- Level and day ----

int GameStatistics::Day() const {
    return Saturated(std::int64_t{_levelIndex} + 1);
}

// A won level whose index has not advanced yet counts as one more day. At index 4 this gives 5, or
// 6 while the flag is set; Day gives 5 in both cases.
int GameStatistics::DayToPlay() const {
    return Saturated(std::int64_t{_levelIndex} + 1 + (_needIncreaseLevel ? 1 : 0));
}

// Asking is not free of effects past the last level: the first question about an index takes a
// position out of the saved pool. This is why the level getters built on it are not const.
int GameStatistics::CalculateClampedLevelIndex(int levelIndex) {
    const GameSettings& settings = GameSettings::Instance();
    const int count = settings.GetLevelCount();
    if (levelIndex < 0) {
        engine::Log::Warning("GameStatistics: the level index " + std::to_string(levelIndex) +
                             " is below 0; the first level plays");
        return 0;
    }
    // With 8 levels, the indexes 0 to 7 play their own position, and index 8 is the first that
    // needs a draw.
    if (levelIndex < count) return levelIndex;
    // The lookup must come before the pool is touched. Otherwise a second question about the same
    // index would take another position and name a different level.
    if (auto drawn = _repeatLevelDraws.find(levelIndex); drawn != _repeatLevelDraws.end())
        return drawn->second;

    // The pool is saved, so it may name positions the level list no longer has (a smaller list from
    // the remote override, or an edited text); those are not levels to play.
    std::erase_if(_randomLevelsPool, [count](int position) { return position < 0 || position >= count; });
    // The pool refills only when it has run out, so each position in it is played once before any
    // comes back. The first repeat level counts from 1: with 8 levels and a value of 5, the
    // positions 4, 5, 6 and 7 are added.
    if (_randomLevelsPool.empty()) {
        for (int position = settings.MinLevelToRepeat() - 1; position < count; ++position) {
            _randomLevelsPool.push_back(position);
        }
    }
    // An empty pool (fewer levels than the first repeat level) draws the first level.
    const int drawn = Helpers::GetRandomWithSeed(_randomLevelsPool, levelIndex);
    // The search guards the erase, since a draw from an empty pool is not in it, and erasing the
    // end iterator is undefined.
    if (auto it = std::find(_randomLevelsPool.begin(), _randomLevelsPool.end(), drawn);
        it != _randomLevelsPool.end()) {
        _randomLevelsPool.erase(it);
    }
    _repeatLevelDraws[levelIndex] = drawn;
    return drawn;
}

const LevelDescriptor& GameStatistics::GetCurrentLevel() {
    return GameSettings::Instance().GetLevel(CalculateClampedLevelIndex(_levelIndex));
}

// Past the last level this draws ahead for the following index. The draw is remembered, so the
// same level comes up in this run once that index becomes the current one.
const LevelDescriptor& GameStatistics::GetNextLevel() {
    return GameSettings::Instance().GetLevel(
        CalculateClampedLevelIndex(Saturated(std::int64_t{_levelIndex} + 1)));
}

std::string GameStatistics::LevelName() {
    return GetCurrentLevel().Scene();
}

// ---- Money ----

void GameStatistics::IncBucks(int value, const std::optional<std::string>& placement) {
    // The report goes out before the balance changes, because TracksBucks reads _bucks as the
    // balance before the change. The two other money methods keep the same order.
    TracksBucks(value, placement);
    _bucks = Saturated(std::int64_t{_bucks} + value);
}

void GameStatistics::DecBucks(int value, const std::optional<std::string>& placement) {
    // Negating in 64 bits matters for the lowest int, whose positive counterpart does not fit in
    // an int.
    TracksBucks(Saturated(-std::int64_t{value}), placement);
    _bucks = Saturated(std::int64_t{_bucks} - value);
}

void GameStatistics::SetBucks(int value, const std::optional<std::string>& placement) {
    // Only the difference is reported: going from 300 to 120 gives -180, which is sent as an
    // outcome of 180.
    TracksBucks(Saturated(std::int64_t{value} - _bucks), placement);
    _bucks = value;
}

void GameStatistics::TracksBucks(int value, const std::optional<std::string>& placement) {
    if (value == 0 || !placement) return;
    if (value > 0) {
        engine::ZeloKit::trackSoftIncome(value, _bucks, *placement);
    } else {
        engine::ZeloKit::trackSoftOutcome(Saturated(-std::int64_t{value}), _bucks, *placement);
    }
}

// ---- Looks ----

const std::string& GameStatistics::CurrentLookHat() {
    // Once filled, the choice is part of the saved progress, so a later change of the settings'
    // default does not alter it.
    if (!_currentLookHat) _currentLookHat = GameSettings::Instance().DefaultHat();
    return *_currentLookHat;
}

const std::string& GameStatistics::CurrentLookSuit() {
    if (!_currentLookSuit) _currentLookSuit = GameSettings::Instance().DefaultSuit();
    return *_currentLookSuit;
}

const engine::OrderedSet<std::string>& GameStatistics::DefaultProducts() {
    // Built once per object and then kept, so the default looks stay those the settings named at
    // the first question.
    if (!_defaultProducts) {
        const GameSettings& settings = GameSettings::Instance();
        _defaultProducts = engine::OrderedSet<std::string>{settings.DefaultHat(), settings.DefaultSuit()};
    }
    return *_defaultProducts;
}

bool GameStatistics::IsProductUnlocked(const std::string& id) const {
    return Contains(_unlockProducts, id);
}

// The id joins the unlock list without a check for repeats, while the badge lists are checked. An
// id that is neither a hat nor a suit goes into the unlock list alone.
void GameStatistics::UnlockProduct(const std::string& id) {
    _unlockProducts.push_back(id);
    if (IsHat(id)) {
        if (!Contains(_newUnlockHatProducts, id)) _newUnlockHatProducts.push_back(id);
    } else if (IsSuit(id)) {
        if (!Contains(_newUnlockSuitProducts, id)) _newUnlockSuitProducts.push_back(id);
    }
}

int GameStatistics::UnlockedHats() {
    int count = 0;
    for (const auto& hat : GameSettings::Instance().CharacterClothesSettingsList().Hats()) {
        // IsProductPaid is also true for the default looks and while all content is unlocked, so a
        // default hat is not counted, and with the cheat on the result is 0.
        if (IsProductUnlocked(hat.ID()) && !IsProductPaid(hat.ID())) ++count;
    }
    return count;
}

int GameStatistics::UnlockedSuits() {
    int count = 0;
    for (const auto& suit : GameSettings::Instance().CharacterClothesSettingsList().Suits()) {
        if (IsProductUnlocked(suit.ID()) && !IsProductPaid(suit.ID())) ++count;
    }
    return count;
}

// ---- Purchases ----

void GameStatistics::ProductWasPaid(const std::string& id, const std::string& category,
                                    std::optional<engine::ZeloKitItemSource> source,
                                    bool /*isPaidInCollection*/) {
    // The category decides whether the purchase is counted, and the source whether it is also
    // reported; the ownership lists are updated in either case.
    if (id.empty()) return;
    if (!category.empty()) {
        int& counter = TrackItemCounters[category];
        // The counter rises before the event is sent, so the first purchase in a category reports
        // 1. It counts calls, including those for an id that is already paid.
        counter = Saturated(std::int64_t{counter} + 1);
        // The item event of the analytics helper, sent from here because that helper sits above
        // the saved progress.
        if (source) engine::ZeloKit::trackEvent("item", counter, static_cast<int>(*source), id, category);
    }
    // This set is what IsProductPaid reads. House products are recorded here alone; hats and suits
    // also go into their own list and leave the badge.
    _paidProducts.Add(id);
    if (IsHat(id)) {
        if (Contains(_paidHatProducts, id)) return;
        _paidHatProducts.push_back(id);
        RemoveFirst(_newUnlockHatProducts, id);
    } else if (IsSuit(id)) {
        if (Contains(_paidSuitProducts, id)) return;
        _paidSuitProducts.push_back(id);
        RemoveFirst(_newUnlockSuitProducts, id);
    }
}

bool GameStatistics::IsProductPaid(const std::string& id) {
    return CheatMenu::UnlockAllContent || _paidProducts.Contains(id) || DefaultProducts().Contains(id);
}

void GameStatistics::ProductWasSelected(const std::string& id) {
    if (id.empty()) return;
    const PaidProductDescriptor* product = GameSettings::Instance().GetPaidProductDescriptor(id);
    if (product == nullptr) {
        engine::Log::Error("GameStatistics: \"" + id + "\" is no house product, so nothing is selected");
        return;
    }
    // The map is keyed by set, so a set has one selected variant at a time. Whether the variant
    // has been paid is not checked here.
    _selectedPaidProducts.Set(product->SetType(), id);
}

bool GameStatistics::IsProductSelected(const std::string& id) const {
    // The map cannot be searched by variant id, so the values are scanned.
    return std::any_of(_selectedPaidProducts.begin(), _selectedPaidProducts.end(),
                       [&id](const auto& entry) { return entry.second == id; });
}

// Reads the selections, not the purchases: a set counts as bought only after ProductWasSelected
// has run for one of its variants. ProductWasPaid alone does not change this answer.
bool GameStatistics::IsProductTypePaid(HousePartSetType setType) const {
    return CheatMenu::UnlockAllContent || _selectedPaidProducts.Contains(setType);
}

std::vector<PaidProductDescriptor> GameStatistics::NotPaidProductsByType(HousePartSetType setType) {
    std::vector<PaidProductDescriptor> variants = GameSettings::Instance().GetPaidProductSet(setType);
    // Filters a local vector, so the settings' own list of variants stays complete.
    std::erase_if(variants,
                  [this](const PaidProductDescriptor& variant) { return IsProductPaid(variant.Id()); });
    return variants;
}

bool GameStatistics::ThirdHomeItemForAds() {
    const engine::ZeloKitGameConfig* config = engine::ZeloKit::gameConfig();
    // The pointer is null while there is no remote block; a freshly made one then supplies the
    // default.
    return config ? config->IsThirdHomeItemForAds() : engine::ZeloKitGameConfig().IsThirdHomeItemForAds();
}

bool GameStatistics::IsLackOfMoneyToBuyAtLeastOneProduct(HousePartSetType setType) {
    const bool forAds = ThirdHomeItemForAds();
    for (const PaidProductDescriptor& variant : NotPaidProductsByType(setType)) {
        const PaidProductEcomomyDescriptor* price = BucksPrice(variant, forAds);
        // One variant that is too dear is enough, even if others can be bought. With 100 bucks and
        // prices of 80 and 150 the answer is true; a price of exactly 100 does not count as a
        // lack.
        if (price && price->Price() > _bucks) return true;
    }
    return false;
}

// Each variant is compared with the whole amount, and nothing is deducted between them. With 100
// bucks, two variants at 80 count as 2. A room without an order adds nothing.
int GameStatistics::GetNewAvailableProductsCount(int amount) {
    const bool forAds = ThirdHomeItemForAds();
    int result = 0;
    for (RoomType room : kProductRooms) {
        if (const auto* order = GameSettings::Instance().GetPaidProductOrder(room)) {
            result += CountAvailableInOrder(*order, amount, forAds);
        }
    }
    return result;
}

// Positions go in pairs: 0 and 1, 2 and 3, and so on. If 0 and 1 are bought and 2 and 3 are not,
// the variants of both 2 and 3 are counted. If only 0 is bought, position 1 alone is counted. At
// most two sets contribute for one room.
int GameStatistics::CountAvailableInOrder(const std::vector<HousePartSetType>& order, int amount,
                                          bool thirdHomeItemForAds) {
    int result = 0;
    int lastUnpaid = -1;
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        const HousePartSetType setType = order[static_cast<std::size_t>(i)];
        if (IsProductTypePaid(setType)) {
            // Bought sets ahead of the first unbought one are passed over, but a bought set after
            // it ends the walk: with 2 unbought and 3 bought, only 2 counts.
            if (lastUnpaid >= 0) break;
            continue;
        }
        for (const PaidProductDescriptor& variant : GameSettings::Instance().GetPaidProductSet(setType)) {
            if (IsProductPaid(variant.Id())) continue;
            const PaidProductEcomomyDescriptor* price = BucksPrice(variant, thirdHomeItemForAds);
            if (price && price->Price() <= amount) ++result;
        }
        lastUnpaid = i;
        // An odd position closes its pair, so later sets stay out of the count until this one is
        // bought.
        if (i % 2 == 1) break;
    }
    return result;
}

// ---- Stories ----

std::vector<MetaStoryType> GameStatistics::UnlockedMetaStories() const {
    const GameSettings& settings = GameSettings::Instance();
    // With 5 days per story, index 4 and the flag set make 5 days, and 5 / 5 + 1 opens two
    // stories; without the flag it is 4 days and one story. The lower bound of 1 on the divisor
    // prevents a division by zero.
    const std::int64_t daysPlayed = std::int64_t{_levelIndex} + (_needIncreaseLevel ? 1 : 0);
    // One story is open from the start, and one more after every DaysPerMetaStory days.
    const std::int64_t unlocked = daysPlayed / std::max(1, settings.DaysPerMetaStory()) + 1;
    std::vector<MetaStoryType> stories;
    const auto& all = settings.MetaStories();
    for (std::size_t i = 0; i < all.size() && static_cast<std::int64_t>(i) < unlocked; ++i) {
        // A completed story still uses up its place among the unlocked ones. With three unlocked
        // and the first completed, two are returned, and the fourth does not move up.
        if (!IsCompletedMetaStory(all[i].StoryType())) stories.push_back(all[i].StoryType());
    }
    return stories;
}

bool GameStatistics::WasSpecialStoryEventShown(const std::string& storyEvent) const {
    return _shownSpecialStoryEvents.Contains(storyEvent);
}

void GameStatistics::SpecialStoryEventWasShown(const std::string& storyEvent) {
    // Other event names are dropped silently, so WasSpecialStoryEventShown stays false for them
    // after this call.
    if (std::find(kSpecialStoryEvents.begin(), kSpecialStoryEvents.end(), storyEvent) !=
        kSpecialStoryEvents.end()) {
        _shownSpecialStoryEvents.Add(storyEvent);
    }
}

// ---- Switches ----

void GameStatistics::SetMusic(bool value) {
    _music = value;
    // The output takes a muted flag for music and sound, so the switch is inverted; vibration
    // takes an active flag and is passed as it is.
    if (_switchesOutput) _switchesOutput->SetMusicMuted(!value);
}

void GameStatistics::SetSound(bool value) {
    _sound = value;
    if (_switchesOutput) _switchesOutput->SetSoundMuted(!value);
}

void GameStatistics::SetVibro(bool value) {
    _vibro = value;
    if (_switchesOutput) _switchesOutput->SetVibrationActive(value);
}

// Goes through the setters so that the loaded values reach the output. SetSwitchesOutput must have
// been called before, or the calls only store the values again.
void GameStatistics::ApplySettings() {
    SetMusic(_music);
    SetSound(_sound);
    SetVibro(_vibro);
}
