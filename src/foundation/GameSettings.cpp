/*
 * Loads the single settings object from its asset, lets a remote text change part of it, and
 * answers lookups over the authored lists. Instance() reads the asset on first use and keeps the
 * defaults when that fails. ApplyRemoteOverride() later works on a full copy and puts it in place
 * only after it has been read and validated. Many lookups hand out pointers or references into the
 * object's own lists, so callers should not keep them across an override.
 */
#include "foundation/GameSettings.h"

#include <algorithm>

#include "foundation/MetaStoryTypeConverter.h"
#include "platform/ContentFolder.h"
#include "platform/Log.h"
#include "platform/json/Json.h"

namespace {

constexpr std::string_view kAssetKind = "settings";
constexpr std::string_view kAssetName = "GameSettings";

// Gives a pointer to the first match inside the list itself, or null when nothing matches. The
// list must outlive the pointer, so a temporary must not be passed. Where several entries match,
// the earliest in the authored order wins, which holds for all lookups below that use it.
template <class List, class Match>
auto FindFirst(const List& list, Match match) -> decltype(&*list.begin()) {
    auto it = std::find_if(list.begin(), list.end(), match);
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

std::unique_ptr<GameSettings> GameSettings::_instance;

// Whole-object copy and move matter here: ApplyRemoteOverride() edits a copy, and both it and
// ReadAsset() move the finished object into place.
GameSettings::GameSettings(const GameSettings&) = default;
GameSettings::GameSettings(GameSettings&&) = default;
GameSettings& GameSettings::operator=(const GameSettings&) = default;
GameSettings& GameSettings::operator=(GameSettings&&) = default;
GameSettings::~GameSettings() = default;

// The quoted names are the keys in the JSON text, odd spellings included, so correcting one such
// as _levelRewartSettings would cut off the values stored under it. The Overridable mark goes with
// Scope::Override, which the remote text is read with; a field without the mark belongs to the
// asset alone.
void GameSettings::Describe(engine::json::Members<GameSettings>& m) {
    m.Field("_enableCheatBuild", &GameSettings::_enableCheatBuild)
        .Field("_debugMetaStoryEvent", &GameSettings::_debugMetaStoryEvent)
        .Field("_daysPerWeek", &GameSettings::_daysPerWeek)
        .Field("_remoteConfigOverride", &GameSettings::_remoteConfigOverride)
        .Field("_daysPerMetaStory", &GameSettings::_daysPerMetaStory)
        .Field("_defaultHat", &GameSettings::_defaultHat)
        .Field("_defaultSuit", &GameSettings::_defaultSuit)
        .Field("_paidProductSettings", &GameSettings::_paidProductSettings)
        .Field("_progressItemsSettings", &GameSettings::_progressItemsSettings)
        .Field("_story", &GameSettings::_story)
        .Field("_metaVisualSettings", &GameSettings::_metaVisualSettings)
        .Field("_metaAlbumSettings", &GameSettings::_metaAlbumSettings)
        .Field("_backgroundColorSettings", &GameSettings::_backgroundColorSettings)
        .Field("_characterClothesSettings", &GameSettings::_characterClothesSettings)
        .Field("_houseRoomVisualSettings", &GameSettings::_houseRoomVisualSettings)
        .Field("_levels", &GameSettings::_levels, Mark::Overridable)
        .Field("_metaStories", &GameSettings::_metaStories, Mark::Overridable)
        .Field("_paidProductEcomomySettings", &GameSettings::_paidProductEcomomySettings, Mark::Overridable)
        .Field("_roomPaidProductsOrder", &GameSettings::_roomPaidProductsOrder, Mark::Overridable)
        .Field("_roomMetaProducts", &GameSettings::_roomMetaProducts, Mark::Overridable)
        .Field("_metaPurchaseDescriptions", &GameSettings::_metaPurchaseDescriptions, Mark::Overridable)
        .Field("_levelRewartSettings", &GameSettings::_levelRewartSettings, Mark::Overridable)
        .Field("_minLevelToRepeat", &GameSettings::_minLevelToRepeat, Mark::Overridable)
        .Field("_economySettings", &GameSettings::_economySettings, Mark::Overridable)
        .Field("_economyCharacterLookSettings", &GameSettings::_economyCharacterLookSettings,
               Mark::Overridable)
        .Field("_chestRewarsScreenSettings", &GameSettings::_chestRewarsScreenSettings, Mark::Overridable)
        .Field("_houseRoomSettings", &GameSettings::_houseRoomSettings, Mark::Overridable)
        .Field("_productPurchasePointRewards", &GameSettings::_productPurchasePointRewards, Mark::Overridable)
        .Field("_metaStoryPointRewards", &GameSettings::_metaStoryPointRewards, Mark::Overridable);
}

GameSettings& GameSettings::Instance() {
    if (_instance) return *_instance;
    // Set before the asset is read, so the defaults are already in place if reading fails. A
    // failure is not retried: later calls return this same object and log nothing more.
    _instance = std::make_unique<GameSettings>();
    std::optional<std::string> text = engine::ContentFolder::ReadAsset(kAssetKind, kAssetName);
    std::string error;
    if (!text) {
        engine::Log::Error("GameSettings: the settings asset is missing; the game runs on the defaults");
    } else if (!ReadAsset(*text, *_instance, &error)) {
        engine::Log::Error("GameSettings: the settings asset cannot be read (" + error +
                           "); the game runs on the defaults");
    } else {
        // No result is looked at, so an asset with flaws stays in use. That is why lookups such as
        // GetBackgroundColor() guard against bad values themselves.
        _instance->Validate();
    }
    return *_instance;
}

bool GameSettings::ReadAsset(std::string_view text, GameSettings& settings, std::string* error) {
    // Populating a default object replaces its lists, so the constructor's chest steps, for one, do
    // not stay in front of the authored ones.
    GameSettings fresh;
    // Reads into a separate object and moves it over only on success, so a text that fails
    // half-way leaves `settings` as it was.
    if (!engine::json::Populate(text, fresh, engine::json::Scope::Saved, error)) return false;
    settings = std::move(fresh);
    return true;
}

// All or nothing: true means the override is in force, while false means it was switched off,
// unreadable or refused, and this object is unchanged.
bool GameSettings::ApplyRemoteOverride(std::string_view text) {
    // Compares with the flag itself rather than with zero, so every bit of InBuild has to be set;
    // other flags may be set beside it.
    if ((_remoteConfigOverride & RemoteConfigOverride::InBuild) != RemoteConfigOverride::InBuild) {
        engine::Log::Info("GameSettings: the remote override is switched off in this build");
        return false;
    }
    // Starts from the current settings, so what the text does not mention keeps its present value.
    GameSettings overridden = *this;
    std::string error;
    if (!engine::json::Populate(text, overridden, engine::json::Scope::Override, &error)) {
        engine::Log::Error("GameSettings: refused the remote override, it cannot be read (" + error + ")");
        return false;
    }
    // *this still holds the settings from before the override, which lets the check compare the
    // two.
    if (!overridden.ValidateOverride(*this)) {
        engine::Log::Error("GameSettings: refused the remote override, it breaks the settings as told above");
        return false;
    }
    *this = std::move(overridden);
    return true;
}

// An authored value of 0 or below is read as 1.
int GameSettings::MinLevelToRepeat() const {
    return std::max(1, _minLevelToRepeat);
}

const LevelDescriptor& GameSettings::GetLevel(int index) const {
    if (index >= 0 && index < GetLevelCount()) return _levels[static_cast<std::size_t>(index)];
    engine::Log::Error("GameSettings: there is no level at index " + std::to_string(index) + " of " +
                       std::to_string(GetLevelCount()));
    // Static, so the returned reference stays valid after the call. An index outside the list thus
    // gives an empty level rather than a read past the end.
    static const LevelDescriptor none;
    return none;
}

// The result is a position counted from 0, as GetLevel() takes it, or -1 for an unknown name.
// Check for -1 before passing it on, since GetLevel() logs it as an error.
int GameSettings::LevelIndex(std::string_view name) const {
    auto it = std::find_if(_levels.begin(), _levels.end(),
                           [name](const LevelDescriptor& level) { return level.Scene() == name; });
    return it == _levels.end() ? -1 : static_cast<int>(it - _levels.begin());
}

std::vector<std::string> GameSettings::GetLevelList() const {
    std::vector<std::string> names;
    names.reserve(_levels.size());
    for (const auto& level : _levels) names.push_back(level.Scene());
    return names;
}

// True when no scene name occurs twice; an empty list passes. LevelIndex() stops at the first
// match, so a repeated scene could not be found by its name.
bool GameSettings::ValidateLevelList() const {
    engine::OrderedSet<std::string> seen;
    for (const auto& level : _levels) {
        // Add() gives false for a name already in the set, so the first repeat ends the check.
        if (!seen.Add(level.Scene())) return false;
    }
    return true;
}

const ProgressItemDescriptor* GameSettings::GetProgressItemDescriptor(ObjectColor color) const {
    return FindFirst(_progressItemsSettings,
                     [color](const ProgressItemDescriptor& item) { return item.Color() == color; });
}

bool GameSettings::Story::TryGetStoryDialogForEvent(std::string_view event,
                                                    const StoryDialog*& storyDialog) const {
    // Written in either case: when no dialog has the event, the caller's pointer becomes null and
    // does not keep its earlier value.
    storyDialog =
        FindFirst(_storyDialogs, [event](const StoryDialog& dialog) { return dialog.Event() == event; });
    return storyDialog != nullptr;
}

engine::Color GameSettings::GetBackgroundColor(int levelIndex) const {
    const auto& colors = _backgroundColorSettings.Colors();
    // Validation refuses these; a broken asset gets a black background rather than a division by zero.
    if (colors.empty() || _daysPerWeek < 1) return engine::Color::black();
    int count = static_cast<int>(colors.size());
    // Each colour lasts one week and the list then repeats. With 5 days per week and 3 colours,
    // index 7 is week 1 and takes the second colour, while index 17 is week 3 and wraps round to
    // the first. For index -6 the week is -1, which the next step turns into position 2, the last
    // colour.
    int week = levelIndex / _daysPerWeek;
    // A negative index (never passed by the game) must not read before the list.
    int position = ((week % count) + count) % count;
    return colors[static_cast<std::size_t>(position)].ToColor();
}

const CharacterLookItemSettings* GameSettings::GetCharacterLookItemSettings(LookType type,
                                                                            std::string_view id) const {
    const std::vector<CharacterLookItemSettings>* list = nullptr;
    // Picks the list to search. A new look type needs a case of its own here; without one it gets
    // null with no message, whereas None is logged as an error.
    switch (type) {
        case LookType::Hats:
            list = &_characterClothesSettings.Hats();
            break;
        case LookType::Suits:
            list = &_characterClothesSettings.Suits();
            break;
        case LookType::None:
            engine::Log::Error("You're trying to find not existed look type");
            return nullptr;
        default:
            return nullptr;
    }
    return FindFirst(*list, [id](const CharacterLookItemSettings& look) { return look.ID() == id; });
}

// Always gives an entry: a look without one gets a default entry appended to `list`, which the
// caller may then change. The next call with the same id finds that entry, so the message is
// logged once per list.
EconomyItemSettings& GameSettings::GetEconomyItemSettings(std::deque<EconomyItemSettings>& list,
                                                          std::string_view reskinId) {
    for (auto& entry : list) {
        if (entry.ReskinId() == reskinId) return entry;
    }
    // Appending to a deque leaves references to its other elements valid, so entries handed out
    // earlier can still be used. A vector could move them.
    EconomyItemSettings& added = list.emplace_back();
    added.SetReskinId(std::string(reskinId));
    engine::Log::Info("<color=orange> Missint Economy Item Settings for " + std::string(reskinId) +
                      "</color>");
    return added;
}

const PaidProductDescriptor* GameSettings::GetPaidProductDescriptor(std::string_view id) const {
    return FindFirst(_paidProductSettings,
                     [id](const PaidProductDescriptor& product) { return product.Id() == id; });
}

// Returns copies in authored order, which stay usable after the settings change; the result is
// empty when no product has this set type.
std::vector<PaidProductDescriptor> GameSettings::GetPaidProductSet(HousePartSetType setType) const {
    std::vector<PaidProductDescriptor> variants;
    for (const auto& product : _paidProductSettings) {
        if (product.SetType() == setType) variants.push_back(product);
    }
    return variants;
}

// Null means that the room has no entry at all; an entry without products gives a pointer to an
// empty list instead.
const std::vector<HousePartSetType>* GameSettings::GetPaidProductOrder(::RoomType room) const {
    const RoomPartsContainer* entry =
        FindFirst(_roomPaidProductsOrder,
                  [room](const RoomPartsContainer& container) { return container.Type() == room; });
    return entry ? &entry->PaidProducts() : nullptr;
}

const PaidProductEcomomyDescriptor* GameSettings::GetPaidProductEcomomyDescriptor(std::string_view id) const {
    const PaidProductEcomomyDescriptor* entry =
        FindFirst(_paidProductEcomomySettings,
                  [id](const PaidProductEcomomyDescriptor& economy) { return economy.Id() == id; });
    // Add() is true only when the id is new to the set, so a missing price is logged once and not
    // on every lookup.
    if (!entry && _reportedMissingProductPrices.Get().Add(std::string(id))) {
        engine::Log::Error("GameSettings: the house product \"" + std::string(id) +
                           "\" has no economy entry; it is not for sale");
    }
    return entry;
}

// Turns the two room lists round, from room to sets into set to room. The result is a reference,
// so the map has to stay held by _roomTypes and not by the caller.
const engine::OrderedMap<HousePartSetType, ::RoomType>& GameSettings::RoomTypes() const {
    return _roomTypes.Get([this] {
        engine::OrderedMap<HousePartSetType, ::RoomType> rooms;
        for (const auto* section : {&_roomPaidProductsOrder, &_roomMetaProducts}) {
            for (const auto& container : *section) {
                for (HousePartSetType set : container.PaidProducts()) {
                    // The first room found for a set is kept. _roomPaidProductsOrder is walked
                    // first, so it wins over _roomMetaProducts when both list the same set.
                    if (!rooms.Contains(set)) rooms.Set(set, container.Type());
                }
            }
        }
        return rooms;
    });
}

const MetaStoryData* GameSettings::GetMetaStoryByType(MetaStoryType type) const {
    return FindFirst(_metaStories, [type](const MetaStoryData& story) { return story.StoryType() == type; });
}

const MetaPurchaseDescription* GameSettings::GetMetaPurchaseDescriptionByType(MetaStoryType type) const {
    return FindFirst(_metaPurchaseDescriptions,
                     [type](const MetaPurchaseDescription& text) { return text.MetaStoryType() == type; });
}

std::optional<std::string> GameSettings::GetMetaStoryImage(MetaStoryType type) const {
    const MetaSettings* entry = FindFirst(
        _metaVisualSettings, [type](const MetaSettings& visual) { return visual.MetaStoryType() == type; });
    // An empty optional means there is no entry for the type, which callers can tell apart from an
    // entry whose image name is empty.
    if (!entry) return std::nullopt;
    return entry->MetaStoryImage();
}

// Passing true gives the sets of the non-consumable stories, false those of all the others. There
// is one element per matching story, in the order of _metaStories, and repeats are not removed.
std::vector<HousePartSetType> GameSettings::GetMetaPaidProducts(bool isNonConsumable) const {
    std::vector<HousePartSetType> sets;
    for (const auto& story : _metaStories) {
        if (story.IsNonConsumable() == isNonConsumable) {
            sets.push_back(MetaStoryTypeConverter::HouseTypeByMetaType(story.StoryType()));
        }
    }
    return sets;
}
