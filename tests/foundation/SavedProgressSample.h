/*
 * Holds a player's progress as plain members and describes them once to the JSON layer, so that a
 * single list of keys serves both writing and reading. Tests fill the members directly, write the
 * object as text and read text back onto a default-built one. A key that is absent from the text
 * leaves its member at the initialiser given here, which makes the initialisers the state of a new
 * player.
 */
#pragma once
// A data type with the members of the saved progress, in their declaration order, standing in
// for it until the saved progress itself is built.
#include <optional>
#include <string>
#include <vector>

#include "foundation/GameDataSingleton.h"
#include "foundation/HousePartSetType.h"
#include "foundation/MetaStoryType.h"
#include "platform/OrderedMap.h"

class SavedProgressSample : public GameDataSingleton<SavedProgressSample> {
public:
    bool IsFirstLoad() const { return _isFirstLoad; }
    void SetIsFirstLoad(bool value) { _isFirstLoad = value; }
    int Bucks() const { return _bucks; }
    int RoomPoints() const { return _roomPoints; }
    void SetRoomPoints(int value) { _roomPoints = value; }

    std::optional<std::string> _levelName;
    int _levelIndex = 0;
    std::vector<int> _randomLevelsPool;
    bool _needIncreaseLevel = false;
    int _chestProgress = 0;
    int _currentChestNumber = 0;
    std::optional<std::string> _currentLookHat;
    std::optional<std::string> _currentLookSuit;
    bool _music = true;
    bool _sound = true;
    bool _vibro = true;
    bool _homeTutorialWasShown = false;
    bool _homeFirstProductWasBought = false;
    MetaStoryType _currentMetaStory = MetaStoryType::None;
    // Keeps the order of adding, and that order reaches the saved text: adding 300 and then 1 is
    // written as [300,1].
    engine::OrderedSet<MetaStoryType> _completedMetaStories;
    engine::OrderedSet<MetaStoryType> _startedMetaStories;
    engine::OrderedSet<std::string> _defaultProducts;
    std::vector<std::string> _unlockProducts;
    std::vector<std::string> _paidHatProducts;
    std::vector<std::string> _paidSuitProducts;
    std::vector<std::string> _newUnlockHatProducts;
    std::vector<std::string> _newUnlockSuitProducts;
    engine::OrderedSet<std::string> _paidProducts;
    // Keys are saved by enumerator name where the value has one and as the bare number where it
    // has none, so an unknown part survives a round trip.
    engine::OrderedMap<HousePartSetType, std::string> _selectedPaidProducts;
    engine::OrderedMap<std::string, int> TrackItemCounters;
    std::string _currentStoryEvent = "start";
    engine::OrderedSet<std::string> _shownSpecialStoryEvents;
    int _roomPoints = 0;
    bool _isFirstLoad = true;
    int _bucks = 200;

    // Fields are written first and properties after them, whatever their mix here: IsFirstLoad is
    // registered first yet lands behind _roomPoints. Within each kind the order of these calls is
    // the order in the text.
    static void Describe(engine::json::Members<SavedProgressSample>& m) {
        using S = SavedProgressSample;
        m.TypeName("GameStatistics");
        m.Property("IsFirstLoad", &S::IsFirstLoad, &S::SetIsFirstLoad);
        m.Field("_levelName", &S::_levelName);
        m.Field("_levelIndex", &S::_levelIndex);
        m.Field("_randomLevelsPool", &S::_randomLevelsPool);
        m.Field("_needIncreaseLevel", &S::_needIncreaseLevel);
        // Bound straight to the member because Bucks() has no setter to pair with it.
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
        // Registered but marked as ignored, so its contents do not reach the text.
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
        // Shares _roomPoints with the field above, so the value is written under two keys. When a
        // text gives them different values, the key read last decides.
        m.Property("RoomPoints", &S::RoomPoints, &S::SetRoomPoints);
    }
};
