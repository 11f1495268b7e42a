// The remote override of the settings: which sections it may replace, how lists and records merge,
// and that a text which cannot be read or breaks the settings changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameSettingsSupport.h"
#include "SavedProgressFixture.h"
#include "foundation/GameSettings.h"
#include "platform/Log.h"
#include "platform/json/Json.h"

namespace {

using engine::LogLevel;

// Each test gets an untouched baseline and a copy of it to apply an override to; what the override
// must not touch is then compared with the baseline.
class RemoteOverride : public ::testing::Test {
protected:
    const GameSettings authored = AuthoredSettings();
    // Members are initialised in the order they are declared, so authored has to stand before the
    // copy made from it.
    GameSettings settings = authored;
};

TEST_F(RemoteOverride, ChangesOnlyWhatTheTextNames) {
    ASSERT_TRUE(settings.ApplyRemoteOverride(
        R"({"_minLevelToRepeat": 5, "_economySettings": {"_startMoney": 300}})"));
    EXPECT_EQ(settings.MinLevelToRepeat(), 5);
    EXPECT_EQ(settings.EconomySettings().StartMoney(), 300);
    EXPECT_EQ(settings.Levels(), authored.Levels());
    EXPECT_EQ(settings.PaidProductEcomomySettings(), authored.PaidProductEcomomySettings());
    // The economy section is named in the text, but only its start money; the lists beside it in
    // the same record must survive the merge.
    EXPECT_EQ(settings.EconomySettings().MetaBonusMoneyList(),
              authored.EconomySettings().MetaBonusMoneyList());
    EXPECT_EQ(settings.EconomySettings().ChestSteps(), authored.EconomySettings().ChestSteps());
}

TEST_F(RemoteOverride, ListsAreReplacedAndSectionsOutsideTheOverrideStay) {
    ASSERT_TRUE(settings.ApplyRemoteOverride(R"({
        "_levels": [{"_scene": "Level_03_Cable"}, {"_scene": "Level_01_CollectColor"}],
        "_daysPerWeek": 1, "_defaultHat": "hat_cowboy", "_noSuchSection": 4})"));
    // The result is exactly the two levels of the text in its order, with none of the authored
    // levels left behind them.
    EXPECT_EQ(settings.GetLevelList(), (std::vector<std::string>{"Level_03_Cable", "Level_01_CollectColor"}));
    // The week length and the default hat are real fields but not open to the override. They are
    // skipped like the unknown name, without the text being refused.
    EXPECT_EQ(settings.DaysPerWeek(), authored.DaysPerWeek());
    EXPECT_EQ(settings.DefaultHat(), authored.DefaultHat());
}

TEST_F(RemoteOverride, RecordsMergeWhileValueRecordsAreReplacedWhole) {
    ASSERT_TRUE(settings.ApplyRemoteOverride(R"({
        "_levelRewartSettings": {"_startReward": {"_moneyReward": 150}},
        "_chestRewarsScreenSettings": {"_presets": [{"_slots": [{"RewardType": "Bucks", "Amount": 250}]}]}})"));
    const LevelRewardSettings& rewards = settings.LevelRewartSettings();
    EXPECT_EQ(rewards.StartReward().MoneyReward(), 150);
    // The start reward is a value record: naming only its money sets its level back to 0 instead
    // of keeping the authored one. The interval checked next belongs to the record around it and
    // stays.
    EXPECT_EQ(rewards.StartReward().FromLevel(), 0);
    EXPECT_EQ(rewards.IncreaseRewardInterval(), authored.LevelRewartSettings().IncreaseRewardInterval());

    const ChestRewardScreenSettings& chest = settings.GetChestRewardScreenSettings();
    // The preset list is replaced by the single preset of the text, while the default amount and
    // default preset next to it are kept.
    ASSERT_EQ(chest.Presets()->size(), 1u);
    EXPECT_EQ(chest.GetPreset(0).Slots().at(0).Amount, 250);
    EXPECT_EQ(chest.DefaultMoneyAmount(), authored.GetChestRewardScreenSettings().DefaultMoneyAmount());
    EXPECT_EQ(chest.DefaultPreset(), authored.GetChestRewardScreenSettings().DefaultPreset());
}

// One text that must be refused: what labels the case in a failure, text is the override, and line
// is a part of the error message that has to be logged.
struct RefusedCase {
    const char* what;
    const char* text;
    const char* line;
};

// Each value that would crash, hang or corrupt the game, and the line that names its field and value.
const std::vector<RefusedCase> kRefusedCases = {
    {"not JSON", R"({"_minLevelToRepeat": 5,)", "cannot be read"},
    {"a value of the wrong kind after a good one", R"({"_minLevelToRepeat": 5, "_levels": {"_scene": "A"}})",
     "cannot be read (_levels: expected an array"},
    {"a number out of range", R"({"_minLevelToRepeat": 5000000000})", "cannot be read"},
    {"no level", R"({"_levels": []})", "_levels: [] is empty"},
    {"an empty scene name", R"({"_levels": [{}]})", "_levels[0]._scene: \"\" is not a plain scene name"},
    {"a scene path", R"({"_levels": [{"_scene": "Level_01"}, {"_scene": "../Main"}]})",
     "_levels[1]._scene: \"../Main\" is not a plain scene name"},
    {"a scene in a folder", R"({"_levels": [{"_scene": "levels/Level_01"}]})",
     "_levels[0]._scene: \"levels/Level_01\" is not a plain scene name"},
    {"a division by zero", R"({"_levelRewartSettings": {"_increaseRewardInterval": 0}})",
     "_levelRewartSettings._increaseRewardInterval: 0 is below 1"},
    {"a negative start reward", R"({"_levelRewartSettings": {"_startReward": {"_moneyReward": -5}}})",
     "_levelRewartSettings._startReward._moneyReward: -5 is negative"},
    {"a negative reward step", R"({"_levelRewartSettings": {"_increaseMoneyRewardValue": -25}})",
     "_levelRewartSettings._increaseMoneyRewardValue: -25 is negative"},
    {"negative start money", R"({"_economySettings": {"_startMoney": -300}})",
     "_economySettings._startMoney: -300 is negative"},
    {"a negative chest step", R"({"_economySettings": {"_chestSteps": [20, 10, -5]}})",
     "_economySettings._chestSteps[2]: -5 is negative"},
    {"a negative bonus factor", R"({"_economySettings": {"_metaBonusMoney": [{"_salaryFactor": -1.5}]}})",
     "_economySettings._metaBonusMoney[0]._salaryFactor: -1.5 is not"},
    {"a negative product price",
     R"({"_paidProductEcomomySettings": [{"_id": "livingroom_carpet_1"}, {"_id": "x", "_price": -10}]})",
     "_paidProductEcomomySettings[1]._price: -10 is negative"},
    {"a negative look price",
     R"({"_economyCharacterLookSettings": [{"_reskinId": "hat_cowboy", "_price": -1}]})",
     "_economyCharacterLookSettings[0]._price: -1 is negative"},
    {"a negative chest amount",
     R"({"_chestRewarsScreenSettings": {"_presets": [{"_slots": [{"RewardType": "Bucks", "Amount": -250}]}]}})",
     "_chestRewarsScreenSettings._presets[0]._slots[0].Amount: -250 is negative"},
    {"a negative amount in the merged default preset",
     R"({"_chestRewarsScreenSettings": {"_defaultPreset": {"_slots": [{"RewardType": "Bucks", "Amount": -1}]}}})",
     "_chestRewarsScreenSettings._defaultPreset._slots[0].Amount: -1 is negative"},
    {"negative room points", R"({"_houseRoomSettings": [{"_roomType": "Kitchen", "_pointsToUnlock": -1}]})",
     "_houseRoomSettings[0]._pointsToUnlock: -1 is negative"},
    {"negative purchase points",
     R"({"_productPurchasePointRewards": [{"_housePartSetType": "Kitchen_Fridge", "_points": -1}]})",
     "_productPurchasePointRewards[0]._points: -1 is negative"},
    {"negative story points", R"({"_metaStoryPointRewards": [{"_metaStoryType": "Friend", "_points": -2}]})",
     "_metaStoryPointRewards[0]._points: -2 is negative"},
};

TEST_F(RemoteOverride, ARefusedTextChangesNothingAndNamesFieldAndValue) {
    for (const RefusedCase& c : kRefusedCases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that a text wrongly accepted cannot affect the cases
        // after it.
        GameSettings target = authored;
        engine::LogCapture log;
        EXPECT_FALSE(target.ApplyRemoteOverride(c.text));
        // Whole objects are compared because some texts set a valid field before the bad value; a
        // partly applied override would show here.
        EXPECT_TRUE(target == authored);
        // At least one message must name the field and value, whereas the summary line about the
        // refusal has to appear exactly once per text.
        EXPECT_GE(log.Count(LogLevel::Error, c.line), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, "refused the remote override"), 1);
    }
}

// What the game copes with is taken, though the asset's own check would not let it be authored.
TEST_F(RemoteOverride, AcceptsWhatTheGameHandles) {
    // Each pair is a label and a text that must be taken without a logged error.
    for (
        auto [what, text] : std::vector<std::pair<const char*, const char*>>{
            {"a chest step above 100 fills the chest at once",
             R"({"_economySettings": {"_chestSteps": [150]}})"},
            {"a look in an unknown currency",
             R"({"_economyCharacterLookSettings": [{"_reskinId": "hat_cowboy", "_currency": 9}]})"},
            {"a chest look that does not exist",
             R"({"_chestRewarsScreenSettings": {"_presets": [{"_slots": [{"RewardType": "Clothes", "Id": "hat_gone"}]}]}})"},
            {"a room listed twice",
             R"({"_houseRoomSettings": [{"_roomType": "Kitchen"}, {"_roomType": "Kitchen"}]})"},
            {"a level scene that is not authored leaves the player home",
             R"({"_levels": [{"_scene": "Level_99_NotYetMade"}]})"},
        }) {
        SCOPED_TRACE(what);
        GameSettings target = authored;
        engine::LogCapture log;
        EXPECT_TRUE(target.ApplyRemoteOverride(text));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        // The settings must differ from the authored ones, or a text that was accepted but then
        // ignored would pass as well.
        EXPECT_FALSE(target == authored);
    }
}

TEST_F(RemoteOverride, OneProductPriceLeavesEveryOtherProductWithoutOne) {
    // The product at index 1 is used below, and at least one other product is needed to show the
    // loss of its price.
    ASSERT_GE(authored.PaidProductSettings().size(), 2u);
    const std::string priced = authored.PaidProductSettings()[1].Id();
    // The id is spliced into the text between two raw strings, so the test follows whatever id the
    // asset has at that place.
    ASSERT_TRUE(settings.ApplyRemoteOverride(R"({"_paidProductEcomomySettings": [{"_id": ")" + priced +
                                             R"(", "_price": 40}]})"));
    // The economy list is replaced, not merged by id, so the one entry in the text is all that
    // remains.
    ASSERT_EQ(settings.PaidProductEcomomySettings().size(), 1u);
    engine::LogCapture log;
    for (const PaidProductDescriptor& product : settings.PaidProductSettings()) {
        const PaidProductEcomomyDescriptor* economy = settings.GetPaidProductEcomomyDescriptor(product.Id());
        if (product.Id() == priced) {
            ASSERT_NE(economy, nullptr);
            EXPECT_EQ(economy->Price(), 40);
        } else {
            EXPECT_EQ(economy, nullptr) << product.Id();
        }
    }
    // Every product but the priced one logs one line: with 44 products that would be 43. The size
    // is cast because Count is compared as an int.
    EXPECT_EQ(log.Count(LogLevel::Error, "has no economy entry; it is not for sale"),
              static_cast<int>(settings.PaidProductSettings().size()) - 1);
}

// An override is checked in the sections it changes; the rest is the authored asset's own business.
TEST_F(RemoteOverride, ChecksOnlyTheSectionsItChanges) {
    GameSettings broken = authored;
    // Populate writes the values without checking them, which is how an object with a negative
    // start money and a week of 0 days can be made here.
    ASSERT_TRUE(
        engine::json::Populate(R"({"_economySettings": {"_startMoney": -1}, "_daysPerWeek": 0})", broken));
    GameSettings target = broken;
    // This text touches neither broken section, so their bad values do not stand in its way.
    EXPECT_TRUE(target.ApplyRemoteOverride(R"({"_minLevelToRepeat": 3})"));
    EXPECT_EQ(target.MinLevelToRepeat(), 3);

    target = broken;
    engine::LogCapture log;
    // The chest steps in the text are valid, but the check covers the whole section after merging,
    // and the start money already in it is -1.
    EXPECT_FALSE(target.ApplyRemoteOverride(R"({"_economySettings": {"_chestSteps": [10]}})"));
    EXPECT_EQ(log.Count(LogLevel::Error, "_economySettings._startMoney: -1 is negative"), 1);
    // The week length is just as broken but lies outside the changed section, so nothing is logged
    // about it.
    EXPECT_EQ(log.Count(LogLevel::Error, "_daysPerWeek"), 0);
    EXPECT_TRUE(target == broken);
}

TEST_F(RemoteOverride, NeedsTheInBuildBit) {
    // The pairs are a mode and whether an override takes effect under it; only the two modes that
    // include InBuild let it through.
    for (auto [mode, applied] : std::vector<std::pair<const char*, bool>>{
             {"Disabled", false}, {"InEditor", false}, {"InBuild", true}, {"InBuildAndEditor", true}}) {
        SCOPED_TRACE(mode);
        GameSettings target = authored;
        // The mode is set with Populate, since an override text cannot change it, as the end of
        // this test shows.
        ASSERT_TRUE(
            engine::json::Populate("{\"_remoteConfigOverride\": \"" + std::string(mode) + "\"}", target));
        EXPECT_EQ(target.ApplyRemoteOverride(R"({"_minLevelToRepeat": 3})"), applied);
        // When the mode forbids the override, the call returns false and the authored value stays.
        EXPECT_EQ(target.MinLevelToRepeat(), applied ? 3 : authored.MinLevelToRepeat());
    }
    // The mode itself is no section of the override.
    ASSERT_TRUE(settings.ApplyRemoteOverride(R"({"_remoteConfigOverride": 0})"));
    // The text is accepted, but the mode it names is skipped, so the authored InBuild remains.
    EXPECT_EQ(settings.RemoteConfigMode(), GameSettings::RemoteConfigOverride::InBuild);
}

// The shared fixture supplies Restart and Stored, with which the test reads back what was saved.
class RemoteOverrideOfANewPlayer : public testing_support::SavedProgressFixture {};

TEST_F(RemoteOverrideOfANewPlayer, StartMoneyReachesTheFirstSave) {
    // The splash applies the override before the saved progress is first made.
    SettingsOverrideGate::Reset();
    ASSERT_TRUE(GameSettings::Instance().ApplyRemoteOverride(
        R"({"_economySettings": {"_startMoney": 300}, "_paidProductEcomomySettings": [{"_id": "bed_1", "_price": 90}]})"));
    SettingsOverrideGate::Pass();

    // This first access makes the new player's progress, which takes its Bucks from the start
    // money at that moment. An override applied later would come too late for it.
    GameStatistics& progress = GameStatistics::Instance();
    EXPECT_EQ(progress.Bucks(), 300);
    progress.Save();
    Restart();
    // Looks at the stored text itself, so the 300 is known to have been saved and not just
    // computed again. If nothing was stored, value_or gives an empty text and the search fails.
    EXPECT_NE(Stored("GameStatistics").value_or("").find(R"("Bucks":300)"), std::string::npos);
    EXPECT_EQ(GameStatistics::Instance().Bucks(), 300);
}

}  // namespace
