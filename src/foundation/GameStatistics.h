#pragma once
// The player's whole saved progress and the rules that turn it into answers: the day reached and the
// level it plays, the money, the chest, the looks, the purchases, the told stories, the switches and
// the room points. It is the one saved data type: loaded on first use of Instance() from the key
// "GameStatistics", changed in place by the whole game, and written by Save() as one JSON text whose
// keys and their order are fixed (stored progress depends on them).
//
// A new object takes the start money from the settings, so none may be made before the remote
// override has been applied (SettingsOverrideGate); debug builds assert it.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/GameDataSingleton.h"
#include "foundation/HousePartSetType.h"
#include "foundation/IPlayerSwitchesOutput.h"
#include "foundation/LevelDescriptor.h"
#include "foundation/MetaStoryType.h"
#include "foundation/PaidProductDescriptor.h"
#include "platform/OrderedMap.h"
#include "platform/sdk/ZeloKitItemSource.h"

class GameStatistics : public GameDataSingleton<GameStatistics> {
public:
    GameStatistics();

    // Takes over the output that the switches are pushed to; null stores them only.
    static void SetSwitchesOutput(std::unique_ptr<IPlayerSwitchesOutput> output);

    // Level and day.
    int LevelIndex() const { return _levelIndex; }
    void SetLevelIndex(int value) { _levelIndex = value; }
    // The won-level flag: the next level load advances the index and clears it.
    bool NeedIncreaseLevel() const { return _needIncreaseLevel; }
    void SetNeedIncreaseLevel(bool value) { _needIncreaseLevel = value; }
    // The day number shown for the current level.
    int Day() const;
    // The day that will be played next.
    int DayToPlay() const;
    // The position in the settings' level list that a level index plays. Past the last level a
    // repeat level is drawn from the saved pool, seeded by the index, and remembered for the run so
    // that every question about one index names the same level.
    int CalculateClampedLevelIndex(int levelIndex);
    const LevelDescriptor& GetCurrentLevel();
    const LevelDescriptor& GetNextLevel();
    std::string LevelName();

    // Money. A placement names where money came from or went, for analytics; none reports nothing.
    // No bound is enforced: callers check that a price can be paid before DecBucks.
    int Bucks() const { return _bucks; }
    void IncBucks(int value, const std::optional<std::string>& placement);
    void DecBucks(int value, const std::optional<std::string>& placement);
    void SetBucks(int value, const std::optional<std::string>& placement);
    // Reports a change of the balance by value (income above 0, outcome below) with the balance
    // before it; nothing for 0 or without a placement. An empty placement is reported.
    void TracksBucks(int value, const std::optional<std::string>& placement);

    // Chest: its fill in percent and the number of chests opened so far.
    int ChestProgress() const { return _chestProgress; }
    void SetChestProgress(int value) { _chestProgress = value; }
    int CurrentChestNumber() const { return _currentChestNumber; }
    void SetCurrentChestNumber(int value) { _currentChestNumber = value; }

    // Looks. A worn hat or suit that was never chosen reads as the settings' default, which is then
    // stored.
    const std::string& CurrentLookHat();
    void SetCurrentLookHat(std::string id) { _currentLookHat = std::move(id); }
    const std::string& CurrentLookSuit();
    void SetCurrentLookSuit(std::string id) { _currentLookSuit = std::move(id); }
    const std::vector<std::string>& UnlockProducts() const { return _unlockProducts; }
    const std::vector<std::string>& PaidHatProducts() const { return _paidHatProducts; }
    const std::vector<std::string>& PaidSuitProducts() const { return _paidSuitProducts; }
    // The badge counts of newly unlocked looks; the look shop clears them when it shows its items.
    std::vector<std::string>& NewUnlockHatProducts() { return _newUnlockHatProducts; }
    std::vector<std::string>& NewUnlockSuitProducts() { return _newUnlockSuitProducts; }
    bool IsProductUnlocked(const std::string& id) const;
    // A chest's look: kept in unlock order (again when unlocked twice), and new to the badge once.
    void UnlockProduct(const std::string& id);
    // The settings' hats (suits) that are unlocked and not paid.
    int UnlockedHats();
    int UnlockedSuits();

    // Purchases. `isPaidInCollection` is taken for the callers' sake and changes nothing.
    void ProductWasPaid(const std::string& id, const std::string& category,
                        std::optional<engine::ZeloKitItemSource> source, bool isPaidInCollection);
    // Bought, one of the default looks, or everything while the cheat panel unlocks all content.
    bool IsProductPaid(const std::string& id);
    // The variant becomes the one shown for its house part set.
    void ProductWasSelected(const std::string& id);
    bool IsProductSelected(const std::string& id) const;
    // A variant of the set is selected, or the cheat panel unlocks all content.
    bool IsProductTypePaid(HousePartSetType setType) const;
    std::vector<PaidProductDescriptor> NotPaidProductsByType(HousePartSetType setType);
    // Some unpaid variant of the set priced in bucks costs more than the balance.
    bool IsLackOfMoneyToBuyAtLeastOneProduct(HousePartSetType setType);
    // Variants that may be paid with an advertisement cost one while the remote game block says so;
    // the block's default holds until the SDK is ready.
    static bool ThirdHomeItemForAds();
    // How many house product variants `amount` could buy now, walking each room's order up to the end
    // of the pair of positions where the first set not yet bought stands.
    int GetNewAvailableProductsCount(int amount);

    // Stories.
    bool IsCompletedMetaStory(MetaStoryType type) const { return _completedMetaStories.Contains(type); }
    void CompleteMetaStory(MetaStoryType type) { _completedMetaStories.Add(type); }
    bool IsMetaStoryStarted(MetaStoryType type) const { return _startedMetaStories.Contains(type); }
    void StartMetaStory(MetaStoryType type) { _startedMetaStories.Add(type); }
    // The stories unlocked by the days played (one more per DaysPerMetaStory) and not yet completed,
    // in the settings' order.
    std::vector<MetaStoryType> UnlockedMetaStories() const;
    MetaStoryType CurrentMetaStory() const { return _currentMetaStory; }
    void SetCurrentMetaStory(MetaStoryType value) { _currentMetaStory = value; }
    // The intro story's current event.
    const std::string& CurrentStoryEvent() const { return _currentStoryEvent; }
    void SetCurrentStoryEvent(std::string value) { _currentStoryEvent = std::move(value); }
    bool WasSpecialStoryEventShown(const std::string& storyEvent) const;
    // Records only the story screen's special events.
    void SpecialStoryEventWasShown(const std::string& storyEvent);

    // Switches and flags. Setting a switch stores it and pushes it to audio or haptics.
    bool Music() const { return _music; }
    void SetMusic(bool value);
    bool Sound() const { return _sound; }
    void SetSound(bool value);
    bool Vibro() const { return _vibro; }
    void SetVibro(bool value);
    // Pushes the stored music, sound and vibration switches, in this order; run once at start-up.
    void ApplySettings();
    bool HomeTutorialWasShown() const { return _homeTutorialWasShown; }
    void SetHomeTutorialWasShown(bool value) { _homeTutorialWasShown = value; }
    bool HomeFirstProductWasBought() const { return _homeFirstProductWasBought; }
    void SetHomeFirstProductWasBought(bool value) { _homeFirstProductWasBought = value; }
    int RoomPoints() const { return _roomPoints; }
    void SetRoomPoints(int value) { _roomPoints = value; }
    // True until the application has once quit in an orderly way.
    bool IsFirstLoad() const { return _isFirstLoad; }
    void SetIsFirstLoad(bool value) { _isFirstLoad = value; }
    void OnApplicationClose() { _isFirstLoad = false; }

    static void Describe(engine::json::Members<GameStatistics>& m);
    // Reads a saved text, then brings its indexes into the range that play can reach, so that the
    // game's own arithmetic on them cannot overflow.
    bool ReadJson(std::string_view text, std::string& error) override;

private:
    void KeepInReach();
    const engine::OrderedSet<std::string>& DefaultProducts();
    int CountAvailableInOrder(const std::vector<HousePartSetType>& order, int amount,
                              bool thirdHomeItemForAds);

    inline static std::unique_ptr<IPlayerSwitchesOutput> _switchesOutput;

    bool _isFirstLoad = true;
    // Nothing sets or reads it; kept so that the saved text keeps its key.
    std::optional<std::string> _levelName;
    int _levelIndex = 0;
    std::vector<int> _randomLevelsPool;
    bool _needIncreaseLevel = false;
    int _bucks = 0;
    int _chestProgress = 0;
    int _currentChestNumber = 0;
    std::optional<std::string> _currentLookHat;
    std::optional<std::string> _currentLookSuit;
    bool _music = true;
    bool _sound = true;
    bool _vibro = true;
    // Nothing reads or sets it.
    bool _homeTutorialWasShown = false;
    bool _homeFirstProductWasBought = false;
    // Nothing reads or sets it.
    MetaStoryType _currentMetaStory = MetaStoryType::None;
    engine::OrderedSet<MetaStoryType> _completedMetaStories;
    engine::OrderedSet<MetaStoryType> _startedMetaStories;
    std::optional<engine::OrderedSet<std::string>> _defaultProducts;
    std::vector<std::string> _unlockProducts;
    std::vector<std::string> _paidHatProducts;
    std::vector<std::string> _paidSuitProducts;
    std::vector<std::string> _newUnlockHatProducts;
    std::vector<std::string> _newUnlockSuitProducts;
    engine::OrderedSet<std::string> _paidProducts;
    engine::OrderedMap<HousePartSetType, std::string> _selectedPaidProducts;

public:
    // Per purchase category ("home", "cloth", or the look collection's), the items bought so far.
    engine::OrderedMap<std::string, int> TrackItemCounters;

private:
    std::string _currentStoryEvent = "start";
    engine::OrderedSet<std::string> _shownSpecialStoryEvents;
    int _roomPoints = 0;
    // The repeat level drawn for each index past the last level, for this run only.
    std::unordered_map<int, int> _repeatLevelDraws;
};
