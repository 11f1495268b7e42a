// The rules of the settings, one named row each, in the section (the asset's key) whose values it
// reads. Safety rules guard against what would crash, hang or corrupt the game: divisors below 1,
// lookups in empty lists, negative money or counts, scene names that are not plain names. They hold
// for the authored asset and after every remote override of their section. Authoring rules hold for
// the authored asset only: they catch what the game copes with but a designer did not mean (a house
// product without a price is not for sale, a chest step above 100 fills the chest at once).
#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/GameSettings.h"
#include "foundation/MetaStoryTypeConverter.h"
#include "platform/ContentFolder.h"
#include "platform/Log.h"
#include "platform/json/EnumNames.h"

namespace {

using SceneExists = std::function<bool(const std::string&)>;

// Decides when a row runs. Validate runs both kinds; ValidateOverride runs a Safety row only when
// its section changed, and never an Authoring one. Marking a new rule Authoring therefore means
// that a remote text breaking it is still applied.
enum class Kind { Safety, Authoring };

// One run over the rules: each broken one is logged as "GameSettings: <field>: <value> <problem>".
class Findings {
public:
    // Keeps references to both arguments, so they must outlive this object. Run creates it as a
    // local and drops it before returning, which also covers a scene callback passed as a
    // temporary.
    Findings(const GameSettings& settings, const SceneExists& sceneExists)
        : settings(settings), sceneExists(sceneExists) {}

    // The one place where a rule is marked as broken. It logs at once and doesn't stop the rule,
    // so a list with three bad entries gives three lines in one run.
    void Add(const std::string& field, const std::string& value, std::string_view problem) {
        engine::Log::Error("GameSettings: " + field + ": " + value + " " + std::string(problem));
        _found = true;
    }
    // Zero passes: a price, reward or point value of 0 is legal, and -1 is the first value
    // reported.
    void NotNegative(const std::string& field, int value) {
        if (value < 0) Add(field, std::to_string(value), "is negative");
    }
    // For values that are divided by: unlike NotNegative it also refuses 0, while 1 passes.
    void AtLeastOne(const std::string& field, int value) {
        if (value < 1) Add(field, std::to_string(value), "is below 1");
    }
    // Reads the flag and clears it in one step. All rules of a run share this object, so without
    // the reset every rule after the first broken one would be named as broken too.
    bool TakeFound() { return std::exchange(_found, false); }

    // Public so that the rules, which are plain functions without captures, can reach the settings
    // and the callback through their only argument.
    const GameSettings& settings;
    const SceneExists& sceneExists;

private:
    // True once the current rule has reported something; it covers the time since the last
    // TakeFound, not the whole run.
    bool _found = false;
};

// The quotes keep an empty or blank text visible in the log: an empty scene name shows as ""
// instead of a gap. Quotes inside the text are not escaped.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Builds the path of a list entry with its 0-based index: At("_levels", 3) gives _levels[3]. Calls
// nest for lists within lists, as in _metaStories[2]._storySteps[0]._id.
std::string At(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// An enum can hold a number that none of its names stands for, since the cast from an integer
// accepts it. Such a value has no name here and counts as unknown.
template <engine::json::NamedEnum E>
bool IsNamed(E value) {
    return engine::json::EnumToName(value).has_value();
}

// Stream formatting switches to an exponent for tiny values, so the reported number keeps its sign
// and size: -0.0000001 shows as -1e-07, where six fixed decimals would show -0.000000. Infinities
// and NaN print as words.
std::string Shown(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Compares one field of two settings objects. The field is a template argument, so each
// instantiation is a plain function whose address fits the section table. The private member
// pointers are named inside Checks, which may access them; this function needs no access of its
// own.
template <auto Member>
bool Same(const GameSettings& a, const GameSettings& b) {
    return a.*Member == b.*Member;
}

}  // namespace

// Nested in GameSettings so that the rules can read its private fields directly, including those
// without a public accessor such as the background colours. Rules and OverridableSections are the
// tables; Run applies the first, and ValidateOverride uses the second to choose rows from it.
struct GameSettings::Checks {
    // One row of the rule table. The name appears in the summary line of a run, and the section is
    // the key matched against the changed sections. The check is a bare function pointer, so its
    // lambda can't capture anything and gets all it needs from Findings.
    struct Rule {
        std::string_view name;
        std::string_view section;
        Kind kind;
        void (*check)(Findings&);
    };
    // A section the remote override may replace, and how to tell whether it did.
    struct Section {
        // Must be spelled exactly like the section text of the rules that guard this field: the
        // two are matched as text, and a rule whose section matches no key here is not run for an
        // override.
        std::string_view key;
        bool (*same)(const GameSettings&, const GameSettings&);
    };

    static std::span<const Rule> Rules();
    static std::span<const Section> OverridableSections();

    // Scans the list directly instead of calling GetPaidProductEcomomyDescriptor, which logs a
    // missing id and remembers it as reported. A validation run thus leaves that record untouched,
    // and the rule writes its own line with the field name.
    static bool HasEconomyEntry(const GameSettings& settings, std::string_view id) {
        const auto& economy = settings._paidProductEcomomySettings;
        return std::any_of(economy.begin(), economy.end(),
                           [id](const PaidProductEcomomyDescriptor& entry) { return entry.Id() == id; });
    }
    // The default preset, then the listed ones, each with its field name.
    template <class Visit>
    static void ForEachChestPreset(const GameSettings& settings, Visit visit) {
        // The default preset is visited even when there is no list, so the visitor runs at least
        // once. The name passed along is the start of the field path, to which the rules add the
        // slot.
        const ChestRewardScreenSettings& chest = settings._chestRewarsScreenSettings;
        visit(chest.DefaultPreset(), std::string("_chestRewarsScreenSettings._defaultPreset"));
        // The preset list is optional. When it is absent only the default is visited, and an empty
        // list gives the same result.
        if (const auto& presets = chest.Presets()) {
            for (std::size_t i = 0; i < presets->size(); ++i)
                visit((*presets)[i], At("_chestRewarsScreenSettings._presets", i));
        }
    }

    // Runs the rules that `applies` picks; logs the names of the broken ones after their lines.
    template <class Picks>
    static bool Run(const GameSettings& settings, const SceneExists& sceneExists, Picks applies) {
        // One Findings serves the whole run; TakeFound after each rule tells the rules apart.
        Findings findings(settings, sceneExists);
        std::string broken;
        // Goes on after a broken rule, so one run shows all problems of the picked rules, with the
        // log lines in table order.
        for (const Rule& rule : Rules()) {
            if (!applies(rule)) continue;
            rule.check(findings);
            // Adds a rule's name once however many lines it logged. The first name gets no
            // separator, so two broken rules read "there is a level, there is a room".
            if (findings.TakeFound()) broken += (broken.empty() ? "" : ", ") + std::string(rule.name);
        }
        // The summary comes after the detail lines and is left out when nothing broke. When no
        // rule was picked the text stays empty too, and the result is true.
        if (!broken.empty()) engine::Log::Error("GameSettings: broken rules: " + broken);
        return broken.empty();
    }
};

// The fields that Describe marks Overridable: a section missing here would take overrides unchecked.
std::span<const GameSettings::Checks::Section> GameSettings::Checks::OverridableSections() {
    // Each row pairs the key with a comparison of the same field. A row whose key and field
    // differed would report the wrong section as changed and pick the wrong rules. The array is
    // static because the returned span only points at it.
    static constexpr Section sections[] = {
        {"_levels", &Same<&GameSettings::_levels>},
        {"_metaStories", &Same<&GameSettings::_metaStories>},
        {"_paidProductEcomomySettings", &Same<&GameSettings::_paidProductEcomomySettings>},
        {"_roomPaidProductsOrder", &Same<&GameSettings::_roomPaidProductsOrder>},
        {"_roomMetaProducts", &Same<&GameSettings::_roomMetaProducts>},
        {"_metaPurchaseDescriptions", &Same<&GameSettings::_metaPurchaseDescriptions>},
        {"_levelRewartSettings", &Same<&GameSettings::_levelRewartSettings>},
        {"_minLevelToRepeat", &Same<&GameSettings::_minLevelToRepeat>},
        {"_economySettings", &Same<&GameSettings::_economySettings>},
        {"_economyCharacterLookSettings", &Same<&GameSettings::_economyCharacterLookSettings>},
        {"_chestRewarsScreenSettings", &Same<&GameSettings::_chestRewarsScreenSettings>},
        {"_houseRoomSettings", &Same<&GameSettings::_houseRoomSettings>},
        {"_productPurchasePointRewards", &Same<&GameSettings::_productPurchasePointRewards>},
        {"_metaStoryPointRewards", &Same<&GameSettings::_metaStoryPointRewards>},
    };
    return sections;
}

std::span<const GameSettings::Checks::Rule> GameSettings::Checks::Rules() {
    using enum Kind;
    // Built on the first call and kept for the life of the process, since the span returned below
    // refers to it. Each Safety row reads only the section it names. One that also read a second
    // section would not run when an override changed just that other section, so such a rule needs
    // a row for each.
    static const Rule rules[] = {
        // Levels.
        {"there is a level", "_levels", Safety,
         [](Findings& f) {
             if (f.settings._levels.empty()) f.Add("_levels", "[]", "is empty: at least one level is needed");
         }},
        {"level scenes are plain names", "_levels", Safety,
         [](Findings& f) {
             for (std::size_t i = 0; i < f.settings._levels.size(); ++i) {
                 const std::string& scene = f.settings._levels[i].Scene();
                 // Tests the text of the name alone and doesn't look for the scene, so this check
                 // can run on an override, where no scene callback is given.
                 if (!engine::ContentFolder::IsAssetName(scene))
                     f.Add(At("_levels", i) + "._scene", Quoted(scene), "is not a plain scene name");
             }
         }},
        {"level scenes exist", "_levels", Authoring,
         [](Findings& f) {
             // Without a callback there is nobody to ask, so the rule counts as kept instead of
             // reporting every level.
             if (!f.sceneExists) return;
             for (std::size_t i = 0; i < f.settings._levels.size(); ++i) {
                 const std::string& scene = f.settings._levels[i].Scene();
                 // A name that is not plain is already reported by the rule before. Testing it
                 // first avoids a second line for the same fault and means the callback is asked
                 // only about plain names.
                 if (engine::ContentFolder::IsAssetName(scene) && !f.sceneExists(scene))
                     f.Add(At("_levels", i) + "._scene", Quoted(scene), "names a scene that does not exist");
             }
         }},

        // Divisors.
        {"days per week divide", "_daysPerWeek", Safety,
         [](Findings& f) { f.AtLeastOne("_daysPerWeek", f.settings._daysPerWeek); }},
        {"days per story divide", "_daysPerMetaStory", Safety,
         [](Findings& f) { f.AtLeastOne("_daysPerMetaStory", f.settings._daysPerMetaStory); }},
        {"the reward interval divides", "_levelRewartSettings", Safety,
         [](Findings& f) {
             // Read through the getter because the field belongs to the reward section; the logged
             // path still names the asset's field so that it can be found there.
             f.AtLeastOne("_levelRewartSettings._increaseRewardInterval",
                          f.settings._levelRewartSettings.IncreaseRewardInterval());
         }},

        // Money.
        {"level rewards are not negative", "_levelRewartSettings", Safety,
         [](Findings& f) {
             // The starting reward and its increase are tested apart, so each bad value gets a
             // line with its own field.
             const LevelRewardSettings& rewards = f.settings._levelRewartSettings;
             f.NotNegative("_levelRewartSettings._startReward._moneyReward",
                           rewards.StartReward().MoneyReward());
             f.NotNegative("_levelRewartSettings._increaseMoneyRewardValue",
                           rewards.IncreaseMoneyRewardValue());
         }},
        {"start money is not negative", "_economySettings", Safety,
         [](Findings& f) {
             f.NotNegative("_economySettings._startMoney", f.settings._economySettings.StartMoney());
         }},
        {"bonus factors are numbers, not negative", "_economySettings", Safety,
         [](Findings& f) {
             const auto& bonuses = f.settings._economySettings.MetaBonusMoneyList();
             for (std::size_t i = 0; i < bonuses.size(); ++i) {
                 float factor = bonuses[i].SalaryFactor();
                 // The finiteness test is needed beside the sign test: a comparison with NaN is
                 // false, so NaN < 0 would let it pass, and so would positive infinity. A factor
                 // of 0 is accepted.
                 if (!std::isfinite(factor) || factor < 0)
                     f.Add(At("_economySettings._metaBonusMoney", i) + "._salaryFactor", Shown(factor),
                           "is not a number of zero or more");
             }
         }},
        {"product prices are not negative", "_paidProductEcomomySettings", Safety,
         [](Findings& f) {
             const auto& economy = f.settings._paidProductEcomomySettings;
             for (std::size_t i = 0; i < economy.size(); ++i)
                 f.NotNegative(At("_paidProductEcomomySettings", i) + "._price", economy[i].Price());
         }},
        {"look prices are not negative", "_economyCharacterLookSettings", Safety,
         [](Findings& f) {
             const auto& economy = f.settings._economyCharacterLookSettings;
             for (std::size_t i = 0; i < economy.size(); ++i)
                 f.NotNegative(At("_economyCharacterLookSettings", i) + "._price", economy[i].Price());
         }},
        {"product currencies are known", "_paidProductEcomomySettings", Authoring,
         [](Findings& f) {
             const auto& economy = f.settings._paidProductEcomomySettings;
             for (std::size_t i = 0; i < economy.size(); ++i) {
                 ::CurrencyType currency = economy[i].CurrencyType(false);
                 // The value is logged through EnumNameOrNumber because a currency that fails here
                 // has no name to print.
                 if (!IsNamed(currency))
                     f.Add(At("_paidProductEcomomySettings", i) + "._currencyType",
                           engine::json::EnumNameOrNumber(currency), "is no currency");
             }
         }},
        {"look currencies are known", "_economyCharacterLookSettings", Authoring,
         [](Findings& f) {
             const auto& economy = f.settings._economyCharacterLookSettings;
             for (std::size_t i = 0; i < economy.size(); ++i) {
                 if (!IsNamed(economy[i].Currency()))
                     f.Add(At("_economyCharacterLookSettings", i) + "._currency",
                           engine::json::EnumNameOrNumber(economy[i].Currency()), "is no currency");
             }
         }},
        // The variant panel sells for bucks or one watched advertisement, or gives away; it has no
        // button for any other currency.
        {"house products are priced in bucks, ads or free", "_paidProductEcomomySettings", Authoring,
         [](Findings& f) {
             // Walks the house products and not the price entries, so an entry that belongs to no
             // house product, such as a story item's, is not held to these currencies.
             const auto& products = f.settings._paidProductSettings;
             for (std::size_t i = 0; i < products.size(); ++i) {
                 const auto& economy = f.settings._paidProductEcomomySettings;
                 // Takes the first entry with the id, as GetPaidProductEcomomyDescriptor does. If
                 // an id stands at positions 2 and 7, only the currency at 2 counts for the game,
                 // and only that one is checked here.
                 auto entry = std::find_if(economy.begin(), economy.end(), [&](const auto& candidate) {
                     return candidate.Id() == products[i].Id();
                 });
                 // A product without an entry is the next rule's concern.
                 if (entry == economy.end()) continue;
                 ::CurrencyType currency = entry->CurrencyType(false);
                 if (currency != ::CurrencyType::Bucks && currency != ::CurrencyType::Ads &&
                     currency != ::CurrencyType::Free)
                     f.Add(At("_paidProductSettings", i) + "._id", Quoted(products[i].Id()),
                           "is priced in " + engine::json::EnumNameOrNumber(currency) +
                               ": house products cost bucks, ads or nothing");
             }
         }},
        {"every house product has a price", "_paidProductEcomomySettings", Authoring,
         [](Findings& f) {
             const auto& products = f.settings._paidProductSettings;
             for (std::size_t i = 0; i < products.size(); ++i) {
                 // An entry with a price of 0 satisfies this rule; only a product whose id appears
                 // in no entry is reported.
                 if (!HasEconomyEntry(f.settings, products[i].Id()))
                     f.Add(At("_paidProductSettings", i) + "._id", Quoted(products[i].Id()),
                           "has no entry in _paidProductEcomomySettings");
             }
         }},

        // Chest.
        {"there is a chest step", "_economySettings", Authoring,
         [](Findings& f) {
             // The next two rules loop over the steps and find nothing in an empty list, so
             // emptiness needs a rule of its own.
             if (f.settings._economySettings.ChestSteps().empty())
                 f.Add("_economySettings._chestSteps", "[]", "is empty: no chest would ever fill");
         }},
        {"chest steps are not negative", "_economySettings", Safety,
         [](Findings& f) {
             const auto& steps = f.settings._economySettings.ChestSteps();
             for (std::size_t i = 0; i < steps.size(); ++i)
                 f.NotNegative(At("_economySettings._chestSteps", i), steps[i]);
         }},
        {"chest steps are at most 100", "_economySettings", Authoring,
         [](Findings& f) {
             const auto& steps = f.settings._economySettings.ChestSteps();
             for (std::size_t i = 0; i < steps.size(); ++i) {
                 // A step of exactly 100 passes and 101 is reported. Negative steps are left to
                 // the Safety rule before, which also runs on overrides.
                 if (steps[i] > 100)
                     f.Add(At("_economySettings._chestSteps", i), std::to_string(steps[i]),
                           "is above 100: a step is a percent");
             }
         }},
        {"chest amounts are not negative", "_chestRewarsScreenSettings", Safety,
         [](Findings& f) {
             // Capturing f by reference is fine because the visitor is called before
             // ForEachChestPreset returns. A bad amount is logged with its full path, such as
             // _chestRewarsScreenSettings._presets[1]._slots[0].Amount.
             ForEachChestPreset(f.settings, [&f](const ChestRewardPreset& preset, const std::string& name) {
                 for (std::size_t i = 0; i < preset.Slots().size(); ++i)
                     f.NotNegative(At(name + "._slots", i) + ".Amount", preset.Slots()[i].Amount);
             });
         }},
        {"chest presets have a slot", "_chestRewarsScreenSettings", Authoring,
         [](Findings& f) {
             ForEachChestPreset(f.settings, [&f](const ChestRewardPreset& preset, const std::string& name) {
                 // Applies to the default preset as well as the listed ones. The chest rules that
                 // walk the slots do nothing for an empty preset, so it is caught only here.
                 if (preset.Slots().empty())
                     f.Add(name + "._slots", "[]", "is empty: the result screen shows the first slot");
             });
         }},
        {"chest looks exist", "_chestRewarsScreenSettings", Authoring,
         [](Findings& f) {
             ForEachChestPreset(f.settings, [&f](const ChestRewardPreset& preset, const std::string& name) {
                 for (std::size_t i = 0; i < preset.Slots().size(); ++i) {
                     const ChestRewardSlot& slot = preset.Slots()[i];
                     // Only a clothes slot with an id names a look. Other reward types, and
                     // clothes slots whose id is absent or empty, are passed over. The presence
                     // test must come before the id is dereferenced, here and in the lookup below.
                     if (slot.RewardType != ::RewardType::Clothes || !slot.Id || slot.Id->empty()) continue;
                     // The lookup returns a pair; a null second part means that no look has this
                     // id.
                     if (f.settings._characterClothesSettings.GetItemSettings(*slot.Id).second == nullptr)
                         f.Add(At(name + "._slots", i) + ".Id", Quoted(*slot.Id), "is no look");
                 }
             });
         }},

        // Looks.
        {"the default hat exists", "_defaultHat", Authoring,
         [](Findings& f) {
             // The lookup is limited to hats. The name of the default is set apart from the
             // clothes list, so renaming or removing a hat there can leave this field pointing at
             // nothing.
             if (!f.settings.GetCharacterLookItemSettings(LookType::Hats, f.settings._defaultHat))
                 f.Add("_defaultHat", Quoted(f.settings._defaultHat), "is not among the hats");
         }},
        {"the default suit exists", "_defaultSuit", Authoring,
         [](Findings& f) {
             if (!f.settings.GetCharacterLookItemSettings(LookType::Suits, f.settings._defaultSuit))
                 f.Add("_defaultSuit", Quoted(f.settings._defaultSuit), "is not among the suits");
         }},
        {"there is a background colour", "_backgroundColorSettings", Authoring,
         [](Findings& f) {
             // An empty list is an Authoring matter because the game can still run with it, only
             // without its colours.
             if (f.settings._backgroundColorSettings.Colors().empty())
                 f.Add("_backgroundColorSettings._colors", "[]", "is empty: the background would stay black");
         }},

        // Rooms: the room model sums the points in list order, one entry per room.
        {"room points are not negative", "_houseRoomSettings", Safety,
         [](Findings& f) {
             const auto& rooms = f.settings._houseRoomSettings;
             for (std::size_t i = 0; i < rooms.size(); ++i)
                 f.NotNegative(At("_houseRoomSettings", i) + "._pointsToUnlock", rooms[i].PointsToUnlock());
         }},
        {"purchase points are not negative", "_productPurchasePointRewards", Safety,
         [](Findings& f) {
             const auto& rewards = f.settings._productPurchasePointRewards;
             for (std::size_t i = 0; i < rewards.size(); ++i)
                 f.NotNegative(At("_productPurchasePointRewards", i) + "._points", rewards[i].Points());
         }},
        {"story points are not negative", "_metaStoryPointRewards", Safety,
         [](Findings& f) {
             const auto& rewards = f.settings._metaStoryPointRewards;
             for (std::size_t i = 0; i < rewards.size(); ++i)
                 f.NotNegative(At("_metaStoryPointRewards", i) + "._points", rewards[i].Points());
         }},
        {"there is a room", "_houseRoomSettings", Authoring,
         [](Findings& f) {
             // Kept apart from the per-room rules, which loop over this list and therefore have
             // nothing to report when it is empty.
             if (f.settings._houseRoomSettings.empty())
                 f.Add("_houseRoomSettings", "[]", "is empty: at least one room is needed");
         }},
        {"each room is listed once", "_houseRoomSettings", Authoring,
         [](Findings& f) {
             engine::OrderedSet<::RoomType> seen;
             const auto& rooms = f.settings._houseRoomSettings;
             for (std::size_t i = 0; i < rooms.size(); ++i) {
                 // Add returns false when the room is already in the set, so the first listing
                 // passes and each later one is reported. With rooms A, B, A the line names index
                 // 2.
                 if (!seen.Add(rooms[i].RoomType()))
                     f.Add(At("_houseRoomSettings", i) + "._roomType",
                           engine::json::EnumNameOrNumber(rooms[i].RoomType()), "is listed twice");
             }
         }},
        {"every room has an icon", "_houseRoomVisualSettings", Authoring,
         [](Findings& f) {
             const auto& rooms = f.settings._houseRoomSettings;
             const auto& visuals = f.settings._houseRoomVisualSettings;
             for (std::size_t i = 0; i < rooms.size(); ++i) {
                 ::RoomType type = rooms[i].RoomType();
                 // Compares by room type and not by position, so the two lists may be ordered
                 // differently. A visual entry for a room that is not listed is not reported.
                 bool found = std::any_of(visuals.begin(), visuals.end(),
                                          [type](const auto& visual) { return visual.RoomType() == type; });
                 if (!found)
                     f.Add(At("_houseRoomSettings", i) + "._roomType", engine::json::EnumNameOrNumber(type),
                           "has no entry in _houseRoomVisualSettings");
             }
         }},
        {"room stories have records", "_houseRoomSettings", Authoring,
         [](Findings& f) {
             const auto& rooms = f.settings._houseRoomSettings;
             for (std::size_t i = 0; i < rooms.size(); ++i) {
                 for (MetaStoryType story : rooms[i].MetaStories()) {
                     // Looks the record up by story type. The logged path ends at the story list
                     // without an index, so the story itself is given as the value.
                     if (!f.settings.GetMetaStoryByType(story))
                         f.Add(At("_houseRoomSettings", i) + "._metaStories",
                               engine::json::EnumNameOrNumber(story), "has no record in _metaStories");
                 }
             }
         }},

        // A room that needs points is reached on the home bar, which then starts its unlock story.
        {"rooms behind points have an unlock story", "_houseRoomSettings", Authoring,
         [](Findings& f) {
             const auto& rooms = f.settings._houseRoomSettings;
             // Running total of points over the rooms so far. A room counts as behind points when
             // the total up to and including it is above 0, even if its own value is 0: with
             // points 0, 50, 0 the totals are 0, 50, 50, so the second and third rooms need a
             // story.
             int threshold = 0;
             for (std::size_t i = 0; i < rooms.size(); ++i) {
                 threshold += rooms[i].PointsToUnlock();
                 if (threshold <= 0) continue;
                 ::RoomType type = rooms[i].RoomType();
                 MetaStoryType story = MetaStoryTypeConverter::UnlockStoryByRoomType(type);
                 // None is tested before the record lookup, so a room type without an unlock story
                 // gets its own message and None is not looked up as if it were a story.
                 if (story == MetaStoryType::None)
                     f.Add(At("_houseRoomSettings", i) + "._roomType", engine::json::EnumNameOrNumber(type),
                           "needs room points but has no unlock story: only Kitchen, Bedroom and Bathroom "
                           "have one");
                 else if (!f.settings.GetMetaStoryByType(story))
                     f.Add(At("_houseRoomSettings", i) + "._roomType", engine::json::EnumNameOrNumber(type),
                           "needs room points but its unlock story " + engine::json::EnumNameOrNumber(story) +
                               " has no record in _metaStories");
             }
         }},

        // Stories: a purchase step of a story that sells no house part set names the economy entry
        // of its item.
        {"story items have a price", "_metaStories", Authoring,
         [](Findings& f) {
             const auto& stories = f.settings._metaStories;
             for (std::size_t i = 0; i < stories.size(); ++i) {
                 // A story that maps to a house part set is skipped whole, because its shop steps
                 // are not expected to name an entry by their id.
                 if (MetaStoryTypeConverter::HouseTypeByMetaType(stories[i].StoryType()) !=
                     HousePartSetType::None)
                     continue;
                 const auto& steps = stories[i].StorySteps();
                 for (std::size_t j = 0; j < steps.size(); ++j) {
                     // Only shop steps are bought, so the id of another step type is not checked.
                     // The type is tested first, which also spares those steps the search through
                     // the price list.
                     if (steps[j].Type() == MetaStoryStepType::Shop &&
                         !HasEconomyEntry(f.settings, steps[j].Id()))
                         f.Add(At(At("_metaStories", i) + "._storySteps", j) + "._id", Quoted(steps[j].Id()),
                               "has no entry in _paidProductEcomomySettings");
                 }
             }
         }},
    };
    return rules;
}

// Picks every row, both kinds and all sections, whether or not an override could touch them.
// Sections outside the override, such as _daysPerWeek, have their rules run only through here.
bool GameSettings::Validate(const SceneExists& sceneExists) const {
    return Checks::Run(*this, sceneExists, [](const Checks::Rule&) { return true; });
}

// Called on the merged candidate, with the current settings as before. If only _levels differs,
// the rules for at least one level and for plain scene names run, while the one for existing
// scenes is skipped as Authoring. If nothing differs, no rule runs and the result is true.
bool GameSettings::ValidateOverride(const GameSettings& before) const {
    // Holds views of the literal keys in the static section table, so nothing is copied and the
    // views stay valid.
    std::vector<std::string_view> changed;
    for (const Checks::Section& section : Checks::OverridableSections()) {
        if (!section.same(before, *this)) changed.push_back(section.key);
    }
    // No scene callback is passed: the only rule that would use it is Authoring and is not picked
    // here.
    return Checks::Run(*this, {}, [&changed](const Checks::Rule& rule) {
        // Both conditions matter. Without the kind test, a remote text could be refused for
        // something the game copes with; without the section test, a fault already present in an
        // untouched section would block every override.
        return rule.kind == Kind::Safety &&
               std::find(changed.begin(), changed.end(), rule.section) != changed.end();
    });
}
