/*
 * Checks the lookups and computed values of the settings against small JSON texts, so that each
 * expected number can be worked out from the text beside it. SettingsFrom turns a text into a
 * settings object, and fields the text leaves out keep their defaults. Records such as levels,
 * looks and products answer some questions through GameSettings::Instance(), so those tests first
 * put their object in its place with a SettingsInstance. A LogCapture is opened just before the
 * calls whose messages are counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSettingsSupport.h"
#include "foundation/GameSettings.h"
#include "platform/Log.h"
#include "platform/json/Json.h"

namespace {

using engine::LogLevel;

// One row of the reward table: an in-game level, the reward step it falls in and the money that
// step pays.
struct RewardCase {
    int level;
    int step;
    int money;
};

TEST(GameSettingsRewards, StepsGrowEveryIntervalAndTruncateTowardZero) {
    GameSettings settings = SettingsFrom(R"({"_levelRewartSettings": {
        "_startReward": {"_fromLevel": 1, "_moneyReward": 100},
        "_increaseRewardInterval": 5, "_increaseMoneyRewardValue": 25}})");
    // The step is (level - 1) / 5 and the money 100 + 25 x step. Level 6 gives 5 / 5 = 1 and 125,
    // level 11 gives 2 and 150. Levels 0 and -3 give -1 / 5 and -4 / 5, which both truncate to 0,
    // so levels shortly before the start still pay the start reward.
    for (const RewardCase& c : std::vector<RewardCase>{
             {1, 0, 100}, {5, 0, 100}, {6, 1, 125}, {10, 1, 125}, {11, 2, 150}, {0, 0, 100}, {-3, 0, 100}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(settings.GetRewardLevel(c.level), c.step);
        EXPECT_EQ(settings.GetRewardForIngameLevel(c.level).MoneyReward(), c.money);
    }
    // The argument here is a step, not a level: step 1 begins at level 1 + 1 x 5 = 6 and pays 100
    // + 25.
    LevelReward second = settings.GetRewardForLevel(1);
    EXPECT_EQ(second.FromLevel(), 6);
    EXPECT_EQ(second.MoneyReward(), 125);

    // (1 - 3) / 5 truncates to 0, not -1.
    GameSettings later =
        SettingsFrom(R"({"_levelRewartSettings": {"_startReward": {"_fromLevel": 3, "_moneyReward": 50}}})");
    EXPECT_EQ(later.GetRewardLevel(1), 0);
    EXPECT_EQ(later.GetRewardForIngameLevel(1).MoneyReward(), 50);
    // Steps do go negative once a whole interval lies before the start: (-8 - 3) / 5 = -11 / 5
    // truncates to -2. The interval of 5 is the default, as the text names none.
    EXPECT_EQ(later.GetRewardLevel(-8), -2);
}

TEST(GameSettingsRewards, StartRewardIsAValueRecordReplacedWhole) {
    // A start reward that names only its money starts from level 0 again.
    GameSettings settings =
        SettingsFrom(R"({"_levelRewartSettings": {"_startReward": {"_moneyReward": 70}}})");
    EXPECT_EQ(settings.LevelRewartSettings().StartReward().FromLevel(), 0);
    // The interval and the increase lie beside the start reward, not inside it, so they keep their
    // defaults when it is replaced.
    EXPECT_EQ(settings.LevelRewartSettings().IncreaseRewardInterval(), 5);
    EXPECT_EQ(settings.LevelRewartSettings().IncreaseMoneyRewardValue(), 25);
}

TEST(GameSettingsRewards, ArithmeticStaysInRangeWithHugeOverrideValues) {
    GameSettings settings = SettingsFrom(R"({"_levelRewartSettings": {
        "_startReward": {"_fromLevel": -2147483648, "_moneyReward": 2147483647},
        "_increaseRewardInterval": 1, "_increaseMoneyRewardValue": 2147483647}})");
    // The distance from -2147483648 to 2147483647 is 4294967295, which does not fit an int, so the
    // step must be worked out in a wider type and capped at the largest int.
    EXPECT_EQ(settings.GetRewardLevel(2147483647), 2147483647);
    // The start money alone is already the largest int, so adding even one increase would
    // overflow; the result has to stay at the cap instead of wrapping to a negative reward.
    EXPECT_EQ(settings.GetRewardForIngameLevel(2147483647).MoneyReward(), 2147483647);
}

TEST(GameSettingsValues, MinLevelToRepeatIsAtLeastOne) {
    // The pairs are the stored value and the value read back: 0 and -4 are raised to 1, while
    // values from 1 up pass unchanged.
    for (auto [stored, expected] : std::vector<std::pair<int, int>>{{0, 1}, {-4, 1}, {1, 1}, {12, 12}}) {
        GameSettings settings = SettingsFrom("{\"_minLevelToRepeat\": " + std::to_string(stored) + "}");
        EXPECT_EQ(settings.MinLevelToRepeat(), expected) << stored;
    }
}

// One row of the bonus table: an in-game level and the bonus expected there, after truncation to
// tens.
struct BonusCase {
    int level;
    int expected;
};

TEST(GameSettingsEconomy, BonusMoneyIsTheRewardTimesTheLastAvailableFactorTruncatedToTens) {
    // This is a fragment without outer braces, so that each settings text below can join it to its
    // own economy section.
    constexpr std::string_view kRewards = R"("_levelRewartSettings": {
        "_startReward": {"_fromLevel": 1, "_moneyReward": 100},
        "_increaseRewardInterval": 5, "_increaseMoneyRewardValue": 25})";
    // The entries are out of level order, with 6 before 4, so the last in the list and the one
    // with the highest level differ. At level 6 the factor 1.5 would give 187.5 and so 180, while
    // the expected 150 comes from 1.25.
    GameSettings settings =
        SettingsFrom("{" + std::string(kRewards) + R"(, "_economySettings": {"_metaBonusMoney": [
        {"_availableFromLevel": 3, "_salaryFactor": 0.7},
        {"_availableFromLevel": 6, "_salaryFactor": 1.5},
        {"_availableFromLevel": 4, "_salaryFactor": 1.25}]}})");
    for (const BonusCase& c : std::vector<BonusCase>{
             {1, 100},  // no entry available yet: factor 1
             {3, 70},   // 0.7f x 100 is 70 in single precision (in double it would be 69.99..., so 60)
             {4, 120},  // 1.25 x 100 = 125 -> 12 tens
             {6, 150},  // the last available entry in list order (from 4) wins: 1.25 x 125 = 156.25
         }) {
        EXPECT_EQ(settings.MetaBonusMoney(c.level), c.expected) << "level " << c.level;
    }
    GameSettings plain =
        SettingsFrom("{" + std::string(kRewards) + R"(, "_economySettings": {"_metaBonusMoney": [
        {"_availableFromLevel": 1, "_salaryFactor": 1.5}]}})");
    // The same level and factor as above, but with no later entry to take over, so 1.5 does apply.
    EXPECT_EQ(plain.MetaBonusMoney(6), 180);  // 1.5 x 125 = 187.5 -> 18 tens
}

TEST(GameSettingsEconomy, ChestStepIsClampedToTheAuthoredSteps) {
    GameSettings settings = SettingsFrom(R"({"_economySettings": {"_chestSteps": [10, 20, 25]}})");
    // The pairs are the number of chests opened and the step expected. The number serves as an
    // index into the three steps: -1 is raised to 0 and gives 10, 7 is lowered to 2 and gives 25.
    for (auto [opened, step] :
         std::vector<std::pair<int, int>>{{-1, 10}, {0, 10}, {1, 20}, {2, 25}, {7, 25}}) {
        EXPECT_EQ(settings.EconomySettings().ChestStepFor(opened), step) << opened;
    }
}

TEST(GameSettingsLoading, AuthoredListsReplaceTheDefaultsAndBadTextsChangeNothing) {
    // The default is a list with the single step 5. An authored list must not be appended to it,
    // or the next check would see 5, 10, 20.
    EXPECT_EQ(GameSettings().EconomySettings().ChestSteps(), std::vector<int>{5});
    EXPECT_EQ(
        SettingsFrom(R"({"_economySettings": {"_chestSteps": [10, 20]}})").EconomySettings().ChestSteps(),
        (std::vector<int>{10, 20}));
    // A text that names the economy section but not its chest steps leaves the default list in
    // place.
    EXPECT_EQ(SettingsFrom(R"({"_economySettings": {"_startMoney": 300}})").EconomySettings().ChestSteps(),
              std::vector<int>{5});

    GameSettings settings = SettingsFrom(R"({"_daysPerWeek": 7})");
    std::string error;
    // The value 3 for _daysPerWeek is valid and stands before the bad _levels, so a reader that
    // stored fields as it went would leave 3 behind. The 7 checked at the end shows that a failed
    // read stores nothing.
    EXPECT_FALSE(GameSettings::ReadAsset(R"({"_daysPerWeek": 3, "_levels": 4})", settings, &error));
    EXPECT_NE(error.find("_levels"), std::string::npos) << error;
    // The error text is optional; this call leaves it out.
    EXPECT_FALSE(GameSettings::ReadAsset("{not json", settings));
    EXPECT_EQ(settings.DaysPerWeek(), 7);
}

TEST(GameSettingsColors, BackgroundChangesOncePerWeekAndCycles) {
    GameSettings settings = SettingsFrom(R"({"_daysPerWeek": 5, "_backgroundColorSettings": {"_colors": [
        {"r": 255, "g": 0, "b": 0, "a": 255}, {"r": 0, "g": 255, "b": 0, "a": 255}, {"r": 0, "g": 0, "b": 255, "a": 255}]}})");
    const engine::Color red = engine::Color::red(), green = engine::Color::green(),
                        blue = engine::Color::blue();
    // The colour's index is the week, index / 5, wrapped to the three colours. 14 / 5 = 2 is blue,
    // and 15 / 5 = 3 wraps to 0, red. For negative indexes the division truncates first: -1 / 5 =
    // 0 is red, and -6 / 5 = -1 wraps to 2, blue.
    for (auto [index, color] : std::vector<std::pair<int, engine::Color>>{{0, red},
                                                                          {4, red},
                                                                          {5, green},
                                                                          {9, green},
                                                                          {10, blue},
                                                                          {14, blue},
                                                                          {15, red},
                                                                          {-1, red},
                                                                          {-6, blue}}) {
        EXPECT_EQ(settings.GetBackgroundColor(index), color) << index;
    }
}

TEST(GameSettingsLevels, LookupsByIndexAndSceneName) {
    GameSettings settings =
        SettingsFrom(R"({"_levels": [{"_scene": "A"}, {"_scene": "B"}, {"_scene": "A"}]})");
    EXPECT_EQ(settings.GetLevelCount(), 3);
    // Scene "A" stands at positions 0 and 2; the lookup returns the first.
    EXPECT_EQ(settings.LevelIndex("A"), 0);
    EXPECT_EQ(settings.LevelIndex("B"), 1);
    // Scene names are compared with regard to case, and -1 stands for not found.
    EXPECT_EQ(settings.LevelIndex("a"), -1);
    EXPECT_TRUE(settings.ContainsLevel("B"));
    EXPECT_FALSE(settings.ContainsLevel("C"));
    EXPECT_EQ(settings.GetLevelList(), (std::vector<std::string>{"A", "B", "A"}));
    // The repeated "A" makes the list invalid; the same list without the repeat passes on the next
    // line.
    EXPECT_FALSE(settings.ValidateLevelList());
    EXPECT_TRUE(SettingsFrom(R"({"_levels": [{"_scene": "A"}, {"_scene": "B"}]})").ValidateLevelList());

    EXPECT_EQ(settings.GetLevel(2).Scene(), "A");
    engine::LogCapture log;
    // An index outside the list logs an error and yields a level with an empty scene, so callers
    // always have a level to read from.
    EXPECT_EQ(settings.GetLevel(3).Scene(), "");
    EXPECT_EQ(settings.GetLevel(-1).Scene(), "");
    EXPECT_EQ(log.Count(LogLevel::Error, "no level at index"), 2);

    // A level's number is the position of the first level with its scene, 0 when none plays it.
    SettingsInstance instance(settings);
    // The level at index 2 plays "A", which first stands at index 0, so its number is 1 and not 3.
    EXPECT_EQ(GameSettings::Instance().GetLevel(2).Level(), 1);
    EXPECT_EQ(GameSettings::Instance().GetLevel(1).Level(), 2);
    LevelDescriptor unlisted;
    // The descriptor is read on its own and belongs to no list; its scene is not among the process
    // settings' levels.
    ASSERT_TRUE(engine::json::Read(R"({"_scene": "Elsewhere"})", unlisted));
    EXPECT_EQ(unlisted.Level(), 0);
}

TEST(GameSettingsChest, PresetByIndexFallsBackToTheDefault) {
    GameSettings settings = SettingsFrom(R"({"_chestRewarsScreenSettings": {"_presets": [
        {"_slots": [{"RewardType": "Clothes", "Id": "hat_a", "Amount": 0}]},
        {"_slots": [{"RewardType": "Bucks", "Amount": 300}]}]}})");
    // Taken by reference, since the checks below compare addresses inside the settings object.
    const ChestRewardScreenSettings& chest = settings.GetChestRewardScreenSettings();
    EXPECT_EQ(chest.GetPreset(0).Slots()[0].Id, "hat_a");
    EXPECT_EQ(chest.GetPreset(1).Slots()[0].Amount, 300);
    // Addresses are compared to show that the default preset itself is returned, not a copy. An
    // index below 0 and one just past the two presets both lead there.
    EXPECT_EQ(&chest.GetPreset(-1), &chest.DefaultPreset());
    EXPECT_EQ(&chest.GetPreset(2), &chest.DefaultPreset());

    // The default preset: one clothes slot with no id (a random look); no list at all.
    GameSettings defaults;
    const ChestRewardScreenSettings& plain = defaults.GetChestRewardScreenSettings();
    // The preset list is optional, so a list never authored can be told apart from an empty one.
    EXPECT_FALSE(plain.Presets().has_value());
    EXPECT_EQ(&plain.GetPreset(0), &plain.DefaultPreset());
    ASSERT_EQ(plain.DefaultPreset().Slots().size(), 1u);
    EXPECT_EQ(plain.DefaultPreset().Slots()[0].RewardType, RewardType::Clothes);
    EXPECT_FALSE(plain.DefaultPreset().Slots()[0].Id.has_value());
    EXPECT_EQ(plain.DefaultMoneyAmount(), 500);
}

// Two ids repeat on purpose of the lookups: "hat_a" occurs twice among the hats, "shared" once in
// each list. The icons tell the records apart, and only "hat_a" has a price.
constexpr std::string_view kLooks = R"({
    "_characterClothesSettings": {
        "_hats": [{"_id": "hat_a"}, {"_id": "shared"}, {"_id": "hat_a", "_iconSprite": "second"}],
        "_suits": [{"_id": "suit_a"}, {"_id": "shared", "_iconSprite": "suit"}]},
    "_economyCharacterLookSettings": [{"_reskinId": "hat_a", "_price": 250, "_currency": "Ads"}]})";

TEST(GameSettingsLooks, LookupByTypeAndId) {
    GameSettings settings = SettingsFrom(kLooks);
    const CharacterLookItemSettings* hat = settings.GetCharacterLookItemSettings(LookType::Hats, "hat_a");
    ASSERT_NE(hat, nullptr);
    // The empty icon shows that the first "hat_a" was found, as the second one has the icon
    // "second".
    EXPECT_EQ(hat->IconSprite(), "");
    ASSERT_NE(settings.GetCharacterLookItemSettings(LookType::Suits, "shared"), nullptr);
    EXPECT_EQ(settings.GetCharacterLookItemSettings(LookType::Suits, "shared")->IconSprite(), "suit");
    // The type limits the search to its own list, so a suit's id is not found among the hats.
    EXPECT_EQ(settings.GetCharacterLookItemSettings(LookType::Hats, "suit_a"), nullptr);
    EXPECT_EQ(settings.GetCharacterLookItemSettings(static_cast<LookType>(7), "hat_a"), nullptr);

    engine::LogCapture log;
    // None gives null like the unknown value 7 above, and here the error line is checked as well.
    // The capture opens after the earlier lookups, so the count belongs to this call.
    EXPECT_EQ(settings.GetCharacterLookItemSettings(LookType::None, "hat_a"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "You're trying to find not existed look type"), 1);

    const CharacterClothesSettings& clothes = settings.CharacterClothesSettingsList();
    // Without a type the hats are searched before the suits, so "shared" resolves to the hat, the
    // second in its list.
    auto shared = clothes.GetItemSettings("shared");
    EXPECT_EQ(shared.first, LookType::Hats);
    EXPECT_EQ(shared.second, &clothes.Hats()[1]);
    EXPECT_EQ(clothes.GetItemSettings("suit_a").first, LookType::Suits);
    EXPECT_EQ(clothes.GetItemSettings("nothing"), (LookItemPair{LookType::None, nullptr}));

    // Hats come first, then suits, each in list order and with repeated ids kept: 3 + 2 = 5
    // entries, so the suits begin at index 3.
    std::vector<LookItemPair> all = clothes.GetAllItemSettings();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], (LookItemPair{LookType::Hats, &clothes.Hats()[0]}));
    EXPECT_EQ(all[2].second->IconSprite(), "second");
    EXPECT_EQ(all[3], (LookItemPair{LookType::Suits, &clothes.Suits()[0]}));
}

TEST(GameSettingsLooks, MissingPriceEntryIsAddedOnceAndNeverMoves) {
    GameSettings settings = SettingsFrom(kLooks);
    // This must be a reference: the lookup adds missing entries to the list it is given, and they
    // belong in the settings.
    auto& list = settings.EconomyCharacterLookSettings();
    EXPECT_EQ(GameSettings::GetEconomyItemSettings(list, "hat_a").Price(), 250);

    engine::LogCapture log;
    // "suit_a" has no price entry, so the lookup appends one with the default price of 100 Bucks
    // and returns it.
    EconomyItemSettings& added = GameSettings::GetEconomyItemSettings(list, "suit_a");
    EXPECT_EQ(added.Price(), 100);
    EXPECT_EQ(added.Currency(), CurrencyType::Bucks);
    // The second lookup finds the entry the first one added, hence the same address and a single
    // log line for both calls.
    EXPECT_EQ(&GameSettings::GetEconomyItemSettings(list, "suit_a"), &added);
    EXPECT_EQ(log.Count(LogLevel::Info, "<color=orange> Missint Economy Item Settings for suit_a</color>"),
              1);

    // Many more misses later, the entry a caller holds is still the same one.
    for (int i = 0; i < 200; ++i) GameSettings::GetEconomyItemSettings(list, "look_" + std::to_string(i));
    // Callers keep references to entries, so the list must grow without moving them. In a
    // std::vector, a reallocation during the 200 additions would leave added dangling.
    EXPECT_EQ(added.ReskinId(), "suit_a");
    EXPECT_EQ(&GameSettings::GetEconomyItemSettings(list, "suit_a"), &added);
}

TEST(GameSettingsLooks, LookPricesComeFromTheLookEconomy) {
    SettingsInstance instance(SettingsFrom(kLooks));
    const auto& hats = GameSettings::Instance().CharacterClothesSettingsList().Hats();
    // The look record in the text holds no price; Price and Currency find it by id in the process
    // settings' economy list, which is why the settings are installed first.
    const BaseLookItemSettings& hat = hats[0];
    EXPECT_EQ(hat.Price(), 250);
    EXPECT_EQ(hat.Currency(), CurrencyType::Ads);
    // This is the hat "shared", which has no price entry and therefore shows the default of 100
    // Bucks.
    const BaseLookItemSettings& unpriced = hats[1];
    EXPECT_EQ(unpriced.Price(), 100);
    EXPECT_EQ(unpriced.Currency(), CurrencyType::Bucks);
}

// The text overlaps in several places: LivingRoom has two orders, LivingRoom_Floor is listed by
// two rooms, and Kitchen_Stove stands both in a paid order and in the Bedroom's story products.
// "couch_3" has no economy entry.
constexpr std::string_view kProducts = R"({
    "_paidProductSettings": [
        {"_id": "couch_1", "_icon": "icon_couch_1", "_setType": "LivingRoom_Couch"},
        {"_id": "bed_1", "_setType": "Bedroom_Bed"},
        {"_id": "couch_2", "_setType": "LivingRoom_Couch"},
        {"_id": "couch_3", "_setType": "LivingRoom_Couch"}],
    "_paidProductEcomomySettings": [
        {"_id": "couch_1", "_price": 120, "_currencyType": "Bucks"},
        {"_id": "couch_2", "_price": 160, "_currencyType": "Free", "_canBeForAds": true},
        {"_id": "bed_1", "_price": 200, "_currencyType": "Bucks", "_canBeForAds": true}],
    "_roomPaidProductsOrder": [
        {"_type": "LivingRoom", "_paidProducts": ["LivingRoom_Couch", "LivingRoom_Floor"]},
        {"_type": "Kitchen", "_paidProducts": ["LivingRoom_Floor", "Kitchen_Stove"]},
        {"_type": "LivingRoom", "_paidProducts": ["LivingRoom_Wall"]}],
    "_roomMetaProducts": [
        {"_type": "Bedroom", "_paidProducts": ["Bedroom_Bed", "Kitchen_Stove"]}]})";

TEST(GameSettingsProducts, VariantsOrdersAndRooms) {
    GameSettings settings = SettingsFrom(kProducts);
    ASSERT_NE(settings.GetPaidProductDescriptor("couch_2"), nullptr);
    EXPECT_EQ(settings.GetPaidProductDescriptor("couch_2")->SetType(), HousePartSetType::LivingRoom_Couch);
    // Ids must match in full; the common beginning of several ids finds nothing.
    EXPECT_EQ(settings.GetPaidProductDescriptor("couch"), nullptr);

    std::vector<std::string> couches;
    for (const auto& variant : settings.GetPaidProductSet(HousePartSetType::LivingRoom_Couch))
        couches.push_back(variant.Id());
    // The variants come in list order, with the bed that stands between them left out.
    EXPECT_EQ(couches, (std::vector<std::string>{"couch_1", "couch_2", "couch_3"}));
    EXPECT_TRUE(settings.GetPaidProductSet(HousePartSetType::Kitchen_Row).empty());

    ASSERT_NE(settings.GetPaidProductOrder(RoomType::LivingRoom), nullptr);
    // Only the first LivingRoom order is returned. The second one, with LivingRoom_Wall, is not
    // merged into it.
    EXPECT_EQ(*settings.GetPaidProductOrder(RoomType::LivingRoom),
              (std::vector<HousePartSetType>{HousePartSetType::LivingRoom_Couch,
                                             HousePartSetType::LivingRoom_Floor}));
    EXPECT_EQ(settings.GetPaidProductOrder(RoomType::Bathroom), nullptr);

    // The first room that lists a set wins, and the paid orders come before the story products.
    const auto& rooms = settings.RoomTypes();
    EXPECT_EQ(*rooms.Find(HousePartSetType::LivingRoom_Floor), RoomType::LivingRoom);
    EXPECT_EQ(*rooms.Find(HousePartSetType::Kitchen_Stove), RoomType::Kitchen);
    // Unlike the order lookup, the room table is filled from every order, so a set named only in
    // the second LivingRoom order still has its room.
    EXPECT_EQ(*rooms.Find(HousePartSetType::LivingRoom_Wall), RoomType::LivingRoom);
    EXPECT_EQ(*rooms.Find(HousePartSetType::Bedroom_Bed), RoomType::Bedroom);
    EXPECT_EQ(rooms.Find(HousePartSetType::Bathroom_Bath), nullptr);
    // Seven mentions come down to five sets: the couch, floor and wall of the living room, the
    // stove and the bed.
    EXPECT_EQ(rooms.size(), 5u);
}

TEST(GameSettingsProducts, AdsPriceOnlyForMarkedEntriesWhileTheRemoteSwitchIsOn) {
    SettingsInstance instance(SettingsFrom(kProducts));
    const GameSettings& settings = GameSettings::Instance();
    const PaidProductDescriptor& couch1 = *settings.GetPaidProductDescriptor("couch_1");
    const PaidProductDescriptor& couch2 = *settings.GetPaidProductDescriptor("couch_2");
    const PaidProductDescriptor& bed = *settings.GetPaidProductDescriptor("bed_1");
    // The argument is the remote ads switch. "couch_1" is not marked for ads, so it keeps its own
    // currency even with the switch on.
    EXPECT_EQ(couch1.CurrencyType(true), CurrencyType::Bucks);
    // A marked entry costs ads while the switch is on and returns to its own currency, here Free,
    // when it is off.
    EXPECT_EQ(couch2.CurrencyType(true), CurrencyType::Ads);
    EXPECT_EQ(couch2.CurrencyType(false), CurrencyType::Free);
    EXPECT_EQ(bed.CurrencyType(false), CurrencyType::Bucks);
    EXPECT_EQ(bed.Price(), 200);
    ASSERT_NE(bed.GetPaidProductEcomomyDescriptor(), nullptr);
    EXPECT_EQ(bed.GetPaidProductEcomomyDescriptor()->Id(), "bed_1");
}

TEST(GameSettingsProducts, AVariantWithoutAnEconomyEntryIsNotForSaleAndLoggedOnce) {
    // As after an override that replaced the economy list with fewer entries.
    SettingsInstance instance(SettingsFrom(kProducts));
    const PaidProductDescriptor& unpriced = *GameSettings::Instance().GetPaidProductDescriptor("couch_3");
    engine::LogCapture log;
    EXPECT_EQ(unpriced.GetPaidProductEcomomyDescriptor(), nullptr);
    EXPECT_EQ(unpriced.Price(), 0);
    EXPECT_EQ(unpriced.CurrencyType(true), CurrencyType::None);
    EXPECT_EQ(unpriced.CurrencyType(false), CurrencyType::None);
    // Each of the four calls above needs the missing entry, yet together they log one line, so a
    // shop that asks repeatedly does not flood the log.
    EXPECT_EQ(log.Count(LogLevel::Error, "\"couch_3\" has no economy entry"), 1);
}

TEST(GameSettingsProducts, RoomTableIsBuiltFromTheSectionsOfItsOwnObject) {
    // A copy made for an override must not keep the table its original built before the override.
    GameSettings original = SettingsFrom(kProducts);
    // This lookup makes the original build its table before it is copied, which is the situation
    // the test is about.
    EXPECT_EQ(*original.RoomTypes().Find(HousePartSetType::Kitchen_Stove), RoomType::Kitchen);
    GameSettings copy = original;
    ASSERT_TRUE(
        engine::json::Populate(R"({"_roomPaidProductsOrder": []})", copy, engine::json::Scope::Override));
    // With the paid orders emptied, the stove is left only in the Bedroom's story products, so the
    // copy has to answer Bedroom where the original answers Kitchen.
    EXPECT_EQ(*copy.RoomTypes().Find(HousePartSetType::Kitchen_Stove), RoomType::Bedroom);
    EXPECT_EQ(*original.RoomTypes().Find(HousePartSetType::Kitchen_Stove), RoomType::Kitchen);
}

// Bedroom_Bed has two records and the event "start" has two dialogs, so the lookups below show
// which one is taken.
constexpr std::string_view kStories = R"({
    "_metaStories": [
        {"_storyType": "Friend", "_roomType": "LivingRoom"},
        {"_storyType": "Bedroom_Bed", "_roomType": "Bedroom", "_storySteps": [{"_id": "S_Intro", "_type": "Action"}]},
        {"_storyType": "Fire_Alert", "_roomType": "Kitchen"},
        {"_storyType": "General_Cat", "_roomType": "General"},
        {"_storyType": "Bedroom_Bed", "_roomType": "Street"}],
    "_metaVisualSettings": [{"_metaStoryType": "Friend", "_metaStoryImage": "story_friend"}],
    "_metaPurchaseDescriptions": [{"_metaStoryType": "Fire_Alert", "_description": "Put the fire out."}],
    "_story": {"_storyDialogs": [{"_event": "start", "_storyDialogMessages": ["one", "two"]},
                                 {"_event": "start", "_storyDialogMessages": ["later"]}]},
    "_progressItemsSettings": [{"_color": "Tomato", "_icon": "progress_tomato"}]})";

TEST(GameSettingsStories, LookupsByStoryType) {
    GameSettings settings = SettingsFrom(kStories);
    const MetaStoryData* bed = settings.GetMetaStoryByType(MetaStoryType::Bedroom_Bed);
    ASSERT_NE(bed, nullptr);
    // The first record wins: the later Bedroom_Bed record names Street.
    EXPECT_EQ(bed->RoomType(), RoomType::Bedroom);
    EXPECT_EQ(bed->StorySteps().at(0).Id(), "S_Intro");
    // A story step the text leaves out reads as a step of type None.
    EXPECT_EQ(bed->PreStoryStep().Type(), MetaStoryStepType::None);
    EXPECT_EQ(settings.GetMetaStoryByType(MetaStoryType::Unlock_Kitchen), nullptr);

    EXPECT_EQ(settings.GetMetaStoryImage(MetaStoryType::Friend), "story_friend");
    EXPECT_EQ(settings.GetMetaStoryImage(MetaStoryType::Fire_Alert), std::nullopt);
    ASSERT_NE(settings.GetMetaPurchaseDescriptionByType(MetaStoryType::Fire_Alert), nullptr);
    EXPECT_EQ(settings.GetMetaPurchaseDescriptionByType(MetaStoryType::Fire_Alert)->Description(),
              "Put the fire out.");
    EXPECT_EQ(settings.GetMetaPurchaseDescriptionByType(MetaStoryType::Friend), nullptr);

    // True selects the stories whose type stands for a house part set, in list order. There is one
    // entry per record, so the repeated Bedroom_Bed appears twice.
    EXPECT_EQ(settings.GetMetaPaidProducts(true),
              (std::vector<HousePartSetType>{HousePartSetType::Bedroom_Bed, HousePartSetType::General_Cat,
                                             HousePartSetType::Bedroom_Bed}));
    // False selects the remaining stories, Friend and Fire_Alert. Neither stands for a set, so
    // each contributes None.
    EXPECT_EQ(settings.GetMetaPaidProducts(false),
              (std::vector<HousePartSetType>{HousePartSetType::None, HousePartSetType::None}));
}

TEST(GameSettingsStories, IntroDialogsAndProgressIcons) {
    GameSettings settings = SettingsFrom(kStories);
    const GameSettings::StoryDialog* dialog = nullptr;
    ASSERT_TRUE(settings.TryGetStoryDialogForEvent("start", dialog));
    // Of the two dialogs for "start", the first is returned.
    EXPECT_EQ(dialog->StoryDialogMessages(), (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(settings.TryGetStoryDialogForEvent("Start", dialog));
    // A failed lookup sets the pointer to null, so the dialog found before cannot be mistaken for
    // the result.
    EXPECT_EQ(dialog, nullptr);

    ASSERT_NE(settings.GetProgressItemDescriptor(ObjectColor::Tomato), nullptr);
    EXPECT_EQ(settings.GetProgressItemDescriptor(ObjectColor::Tomato)->Icon(), "progress_tomato");
    EXPECT_EQ(settings.GetProgressItemDescriptor(ObjectColor::Green), nullptr);
}

TEST(GameSettingsStories, PurchaseStoriesAreExactly300To313) {
    // 299 and 314 lie just outside the range and 300 and 313 are its ends, so a bound that is off
    // by one fails here.
    for (auto [type, nonConsumable] : std::vector<std::pair<int, bool>>{
             {7, false}, {299, false}, {300, true}, {306, true}, {313, true}, {314, false}, {316, false}}) {
        MetaStoryData story;
        ASSERT_TRUE(engine::json::Read("{\"_storyType\": " + std::to_string(type) + "}", story));
        EXPECT_EQ(story.IsNonConsumable(), nonConsumable) << type;
    }
}

TEST(GameSettingsStories, DialogRecordsMadeInCode) {
    MetaDialogMessage line = MetaDialogMessage::CreateDialogMessage(CharacterType::Girl, "Hello!");
    EXPECT_EQ(line.Speaker(), CharacterType::Girl);
    EXPECT_EQ(line.Message(), "Hello!");
    MetaStoryStepData step = MetaStoryStepData::CreateDialogData({line, line});
    EXPECT_EQ(step.Type(), MetaStoryStepType::Dialog);
    EXPECT_EQ(step.Id(), "");
    EXPECT_EQ(step.Messages().size(), 2u);
    // The text is compact and writes enum values as numbers: 1 for Dialog and 2 for Girl. The
    // empty id is written too, not left out.
    EXPECT_EQ(
        engine::json::Write(step),
        R"({"_id":"","_type":1,"_messages":[{"_message":"Hello!","_speaker":2},{"_message":"Hello!","_speaker":2}]})");
}

TEST(GameSettingsRooms, RoomSetsAreBuiltFromTheLists) {
    GameSettings settings =
        SettingsFrom(R"({"_houseRoomSettings": [{"_roomType": "Kitchen", "_pointsToUnlock": 3,
        "_housePartTypes": ["Kitchen_Row", "Kitchen_Floor", "Kitchen_Row"], "_metaStories": ["Fire_Alert"]}]})");
    const HouseRoomSettings& kitchen = settings.HouseRoomSettings().at(0);
    EXPECT_EQ(kitchen.RoomType(), RoomType::Kitchen);
    EXPECT_EQ(kitchen.PointsToUnlock(), 3);
    // Kitchen_Row is listed twice in the text and held once in the set.
    EXPECT_EQ(kitchen.HousePartTypes(), (engine::OrderedSet<HousePartSetType>{
                                            HousePartSetType::Kitchen_Row, HousePartSetType::Kitchen_Floor}));
    EXPECT_TRUE(kitchen.MetaStories().Contains(MetaStoryType::Fire_Alert));
    EXPECT_EQ(kitchen.MetaStories().size(), 1u);
}

}  // namespace
