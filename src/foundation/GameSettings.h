#pragma once
// The game's authored design data, loaded once per process from the settings asset "GameSettings":
// levels, level rewards, economy, looks and prices, house products and their room order, stories,
// chest rewards and rooms. Nothing changes it after start-up except the remote override, which
// replaces its overridable sections (and must be applied before anything reads them), and the price
// entries that a look lookup adds for missing ids.
//
// Lookups that return pointers or references into the settings stay valid until the settings object
// is replaced by the override.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BackgroundColorSettings.h"
#include "foundation/CharacterClothesSettings.h"
#include "foundation/CharacterType.h"
#include "foundation/ChestRewardScreenSettings.h"
#include "foundation/EconomyItemSettings.h"
#include "foundation/GameEconomySettings.h"
#include "foundation/HousePartSetType.h"
#include "foundation/HouseRoomSettings.h"
#include "foundation/LevelDescriptor.h"
#include "foundation/LevelRewardSettings.h"
#include "foundation/LookType.h"
#include "foundation/MetaPurchaseDescription.h"
#include "foundation/MetaSettings.h"
#include "foundation/MetaStoryData.h"
#include "foundation/MetaStoryType.h"
#include "foundation/ObjectColor.h"
#include "foundation/PaidProductDescriptor.h"
#include "foundation/PaidProductEcomomyDescriptor.h"
#include "foundation/ProgressItemDescriptor.h"
#include "foundation/RoomPartsContainer.h"
#include "foundation/RoomPointRewardData.h"
#include "foundation/RoomType.h"
#include "foundation/RunTimeCache.h"
#include "platform/Color.h"
#include "platform/OrderedMap.h"
#include "platform/json/ValueTraits.h"

class GameSettings {
public:
    // Where the remote override applies; it is applied when the InBuild bit is set.
    enum class RemoteConfigOverride : std::int32_t {
        Disabled = 0,
        InBuild = 1,
        InEditor = 2,
        InBuildAndEditor = 3,
    };
    friend constexpr RemoteConfigOverride operator&(RemoteConfigOverride a, RemoteConfigOverride b) {
        return static_cast<RemoteConfigOverride>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
    }
    friend constexpr RemoteConfigOverride operator|(RemoteConfigOverride a, RemoteConfigOverride b) {
        return static_cast<RemoteConfigOverride>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
    }
    friend std::span<const engine::json::EnumName<RemoteConfigOverride>> EnumNames(RemoteConfigOverride) {
        using enum RemoteConfigOverride;
        static constexpr engine::json::EnumName<RemoteConfigOverride> names[] = {
            {Disabled, "Disabled"},
            {InBuild, "InBuild"},
            {InEditor, "InEditor"},
            {InBuildAndEditor, "InBuildAndEditor"},
        };
        return names;
    }

    // The intro story's lines for one story event, shown on the story screen in order.
    class StoryDialog {
    public:
        const std::string& Event() const { return _event; }
        const std::vector<std::string>& StoryDialogMessages() const { return _storyDialogMessages; }

        bool operator==(const StoryDialog&) const = default;

        static void Describe(engine::json::Members<StoryDialog>& m) {
            m.Field("_event", &StoryDialog::_event)
                .Field("_storyDialogMessages", &StoryDialog::_storyDialogMessages);
        }

    private:
        std::string _event;
        std::vector<std::string> _storyDialogMessages;
    };

    class Story {
    public:
        const std::vector<StoryDialog>& StoryDialogs() const { return _storyDialogs; }
        // The first dialog of the event (ordinal comparison); false and null when none.
        bool TryGetStoryDialogForEvent(std::string_view event, const StoryDialog*& storyDialog) const;

        bool operator==(const Story&) const = default;

        static void Describe(engine::json::Members<Story>& m) {
            m.Field("_storyDialogs", &Story::_storyDialogs);
        }

    private:
        std::vector<StoryDialog> _storyDialogs;
    };

    // An older form of a dialog line; the story steps use the top-level MetaDialogMessage.
    class MetaDialogMessage {
    public:
        const std::string& Message() const { return _message; }
        CharacterType Speaker() const { return _speaker; }

        bool operator==(const MetaDialogMessage&) const = default;

        static void Describe(engine::json::Members<MetaDialogMessage>& m) {
            m.Field("_message", &MetaDialogMessage::_message).Field("_speaker", &MetaDialogMessage::_speaker);
        }

    private:
        std::string _message;
        CharacterType _speaker = CharacterType::Hero;
    };

    // The settings of this process, loaded from the asset on first use. An asset that is missing or
    // cannot be read is logged and leaves the defaults.
    static GameSettings& Instance();
    // Reads an asset's text onto a new settings object, so that the asset's lists replace the
    // defaults. False (with the reason) when the text is not a settings object.
    static bool ReadAsset(std::string_view text, GameSettings& settings, std::string* error = nullptr);

    // Applies a remote override text when the mode has the InBuild bit: only the overridable
    // sections take part, lists are replaced, records merged. The text is read onto a copy that is
    // checked with ValidateOverride and takes this object's place only when both succeed; a refused
    // text is logged and changes nothing. True when the text was applied.
    bool ApplyRemoteOverride(std::string_view text);

    // Checks the whole authored asset against every rule of the settings; logs one error line per
    // broken one, naming the field and its value. `sceneExists`, when given, is asked whether each
    // level's scene can be loaded.
    bool Validate(const std::function<bool(const std::string&)>& sceneExists = {}) const;
    // Checks what a remote override must not break, that is what would crash, hang or corrupt the
    // game, in the overridable sections that differ from `before`. What the game copes with (a house
    // product without a price is not for sale) is left to the asset's own check.
    bool ValidateOverride(const GameSettings& before) const;

    // Switches and plain values.
    bool EnableCheatBuild() const { return _enableCheatBuild; }
    void SetEnableCheatBuild(bool value) { _enableCheatBuild = value; }
    RemoteConfigOverride RemoteConfigMode() const { return _remoteConfigOverride; }
    int DaysPerWeek() const { return _daysPerWeek; }
    const std::string& DebugMetaStoryEvent() const { return _debugMetaStoryEvent; }
    // At least 1: the 1-based first level of the repeat pool.
    int MinLevelToRepeat() const;
    const GameEconomySettings& EconomySettings() const { return _economySettings; }
    GameEconomySettings& EconomySettings() { return _economySettings; }

    // Levels.
    const std::vector<LevelDescriptor>& Levels() const { return _levels; }
    // An index outside the list is logged and gives a descriptor with no scene.
    const LevelDescriptor& GetLevel(int index) const;
    int GetLevelCount() const { return static_cast<int>(_levels.size()); }
    bool ContainsLevel(std::string_view name) const { return LevelIndex(name) >= 0; }
    // The 0-based index of the first level with this scene; -1 when none.
    int LevelIndex(std::string_view name) const;
    std::vector<std::string> GetLevelList() const;
    // True when no scene name repeats.
    bool ValidateLevelList() const;

    // Level rewards, forwarded to the reward section.
    const LevelRewardSettings& LevelRewartSettings() const { return _levelRewartSettings; }
    int GetRewardLevel(int ingameLevel) const { return _levelRewartSettings.GetRewardLevel(ingameLevel); }
    LevelReward GetRewardForLevel(int rewardLevel) const {
        return _levelRewartSettings.GetRewardForLevel(rewardLevel);
    }
    LevelReward GetRewardForIngameLevel(int ingameLevel) const {
        return _levelRewartSettings.GetRewardForIngameLevel(ingameLevel);
    }
    // The economy's bonus money for the current level's number (from the saved progress).
    int MetaBonusMoney(int level) const {
        return _economySettings.MetaBonusMoney(level, _levelRewartSettings);
    }

    // HUD icons, intro story, background colours.
    const ProgressItemDescriptor* GetProgressItemDescriptor(ObjectColor color) const;
    bool TryGetStoryDialogForEvent(std::string_view event, const StoryDialog*& storyDialog) const {
        return _story.TryGetStoryDialogForEvent(event, storyDialog);
    }
    // The colour of the week of the 0-based level index, cycling through the authored colours.
    engine::Color GetBackgroundColor(int levelIndex) const;

    // Looks.
    const std::string& DefaultHat() const { return _defaultHat; }
    const std::string& DefaultSuit() const { return _defaultSuit; }
    const CharacterClothesSettings& CharacterClothesSettingsList() const { return _characterClothesSettings; }
    const CharacterLookItemSettings* GetCharacterLookItemSettings(LookType type, std::string_view id) const;
    std::deque<EconomyItemSettings>& EconomyCharacterLookSettings() { return _economyCharacterLookSettings; }
    // The first entry with the id; a missing id gets a new entry (100 bucks) appended and logged, so
    // it is logged once. The list is a deque so that the entry never moves while callers hold it.
    static EconomyItemSettings& GetEconomyItemSettings(std::deque<EconomyItemSettings>& list,
                                                       std::string_view reskinId);

    // House products.
    const PaidProductDescriptor* GetPaidProductDescriptor(std::string_view id) const;
    std::vector<PaidProductDescriptor> GetPaidProductSet(HousePartSetType setType) const;
    // The set order of the first entry for the room; null when none.
    const std::vector<HousePartSetType>* GetPaidProductOrder(::RoomType room) const;
    // The first economy entry with the id; null when none, which is logged once per id: a variant
    // without one is not for sale.
    const PaidProductEcomomyDescriptor* GetPaidProductEcomomyDescriptor(std::string_view id) const;
    const std::vector<PaidProductDescriptor>& PaidProductSettings() const { return _paidProductSettings; }
    const std::vector<PaidProductEcomomyDescriptor>& PaidProductEcomomySettings() const {
        return _paidProductEcomomySettings;
    }
    const std::vector<RoomPartsContainer>& RoomPaidProductsOrder() const { return _roomPaidProductsOrder; }
    const std::vector<RoomPartsContainer>& RoomMetaProducts() const { return _roomMetaProducts; }
    // The room of each set, built on first use from the paid orders, then the story products; the
    // first room that lists a set wins.
    const engine::OrderedMap<HousePartSetType, ::RoomType>& RoomTypes() const;

    // Stories.
    const std::vector<MetaStoryData>& MetaStories() const { return _metaStories; }
    const std::vector<AlbumSettings>& MetaAlbumSettings() const { return _metaAlbumSettings; }
    const std::vector<MetaPurchaseDescription>& MetaPurchaseDescriptions() const {
        return _metaPurchaseDescriptions;
    }
    int DaysPerMetaStory() const { return _daysPerMetaStory; }
    const MetaStoryData* GetMetaStoryByType(MetaStoryType type) const;
    const MetaPurchaseDescription* GetMetaPurchaseDescriptionByType(MetaStoryType type) const;
    // The sprite resource name of the story's picture; none when it has no entry.
    std::optional<std::string> GetMetaStoryImage(MetaStoryType type) const;
    // The sets of the stories whose non-consumable flag equals the argument, in story order.
    std::vector<HousePartSetType> GetMetaPaidProducts(bool isNonConsumable) const;

    // Chest and rooms.
    const ChestRewardScreenSettings& GetChestRewardScreenSettings() const {
        return _chestRewarsScreenSettings;
    }
    const std::vector<::HouseRoomSettings>& HouseRoomSettings() const { return _houseRoomSettings; }
    const std::vector<::HouseRoomVisualSettings>& HouseRoomVisualSettings() const {
        return _houseRoomVisualSettings;
    }
    const std::vector<HouseProductPurchasePointRewardData>& ProductPurchasePointRewards() const {
        return _productPurchasePointRewards;
    }
    const std::vector<MetaStoryPointRewardData>& MetaStoryPointRewards() const {
        return _metaStoryPointRewards;
    }

    // Copied, moved and destroyed out of line: the settings hold many lists of records, which every
    // unit that copies them would otherwise compile again.
    GameSettings() = default;
    GameSettings(const GameSettings&);
    GameSettings(GameSettings&&);
    GameSettings& operator=(const GameSettings&);
    GameSettings& operator=(GameSettings&&);
    ~GameSettings();

    bool operator==(const GameSettings&) const = default;

    static void Describe(engine::json::Members<GameSettings>& m);

private:
    using Mark = engine::json::Mark;
    // The table of named rules behind Validate and ValidateOverride.
    struct Checks;

    static std::unique_ptr<GameSettings> _instance;

    bool _enableCheatBuild = false;
    std::string _debugMetaStoryEvent;
    int _daysPerWeek = 5;
    RemoteConfigOverride _remoteConfigOverride = RemoteConfigOverride::InBuild;
    int _daysPerMetaStory = 3;
    std::string _defaultHat = "hat_default";
    std::string _defaultSuit = "suit_default";
    std::vector<PaidProductDescriptor> _paidProductSettings;
    std::vector<ProgressItemDescriptor> _progressItemsSettings;
    Story _story;
    std::vector<MetaSettings> _metaVisualSettings;
    std::vector<AlbumSettings> _metaAlbumSettings;
    BackgroundColorSettings _backgroundColorSettings;
    CharacterClothesSettings _characterClothesSettings;
    std::vector<::HouseRoomVisualSettings> _houseRoomVisualSettings;
    // Overridable sections.
    std::vector<LevelDescriptor> _levels;
    std::vector<MetaStoryData> _metaStories;
    std::vector<PaidProductEcomomyDescriptor> _paidProductEcomomySettings;
    std::vector<RoomPartsContainer> _roomPaidProductsOrder;
    std::vector<RoomPartsContainer> _roomMetaProducts;
    std::vector<MetaPurchaseDescription> _metaPurchaseDescriptions;
    LevelRewardSettings _levelRewartSettings;
    int _minLevelToRepeat = 10;
    GameEconomySettings _economySettings;
    std::deque<EconomyItemSettings> _economyCharacterLookSettings;
    ChestRewardScreenSettings _chestRewarsScreenSettings;
    std::vector<::HouseRoomSettings> _houseRoomSettings;
    std::vector<HouseProductPurchasePointRewardData> _productPurchasePointRewards;
    std::vector<MetaStoryPointRewardData> _metaStoryPointRewards;
    // Built while the game runs.
    RunTimeCache<engine::OrderedMap<HousePartSetType, ::RoomType>> _roomTypes;
    RunTimeCache<engine::OrderedSet<std::string>> _reportedMissingProductPrices;
};
