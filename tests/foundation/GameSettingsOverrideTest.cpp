// The remote override of the settings: which sections it may replace, how lists and records merge,
// and that a text which cannot be read or breaks the settings changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "GameSettingsSupport.h"
#include "foundation/GameSettings.h"
#include "platform/Log.h"
#include "platform/json/Json.h"

namespace {

using engine::LogLevel;

class RemoteOverride : public ::testing::Test {
protected:
    const GameSettings authored = AuthoredSettings();
    GameSettings settings = authored;
};

TEST_F(RemoteOverride, ChangesOnlyWhatTheTextNames) {
    ASSERT_TRUE(settings.ApplyRemoteOverride(
        R"({"_minLevelToRepeat": 5, "_economySettings": {"_startMoney": 300}})"));
    EXPECT_EQ(settings.MinLevelToRepeat(), 5);
    EXPECT_EQ(settings.EconomySettings().StartMoney(), 300);
    EXPECT_EQ(settings.Levels(), authored.Levels());
    EXPECT_EQ(settings.PaidProductEcomomySettings(), authored.PaidProductEcomomySettings());
    EXPECT_EQ(settings.EconomySettings().MetaBonusMoneyList(),
              authored.EconomySettings().MetaBonusMoneyList());
    EXPECT_EQ(settings.EconomySettings().ChestSteps(), authored.EconomySettings().ChestSteps());
}

TEST_F(RemoteOverride, ListsAreReplacedAndSectionsOutsideTheOverrideStay) {
    ASSERT_TRUE(settings.ApplyRemoteOverride(R"({
        "_levels": [{"_scene": "Level_03_Cable"}, {"_scene": "Level_01_CollectColor"}],
        "_daysPerWeek": 1, "_defaultHat": "hat_cowboy", "_noSuchSection": 4})"));
    EXPECT_EQ(settings.GetLevelList(), (std::vector<std::string>{"Level_03_Cable", "Level_01_CollectColor"}));
    EXPECT_EQ(settings.DaysPerWeek(), authored.DaysPerWeek());
    EXPECT_EQ(settings.DefaultHat(), authored.DefaultHat());
}

TEST_F(RemoteOverride, RecordsMergeWhileValueRecordsAreReplacedWhole) {
    ASSERT_TRUE(settings.ApplyRemoteOverride(R"({
        "_levelRewartSettings": {"_startReward": {"_moneyReward": 150}},
        "_chestRewarsScreenSettings": {"_presets": [{"_slots": [{"RewardType": "Bucks", "Amount": 250}]}]}})"));
    const LevelRewardSettings& rewards = settings.LevelRewartSettings();
    EXPECT_EQ(rewards.StartReward().MoneyReward(), 150);
    EXPECT_EQ(rewards.StartReward().FromLevel(), 0);
    EXPECT_EQ(rewards.IncreaseRewardInterval(), authored.LevelRewartSettings().IncreaseRewardInterval());

    const ChestRewardScreenSettings& chest = settings.GetChestRewardScreenSettings();
    ASSERT_EQ(chest.Presets()->size(), 1u);
    EXPECT_EQ(chest.GetPreset(0).Slots().at(0).Amount, 250);
    EXPECT_EQ(chest.DefaultMoneyAmount(), authored.GetChestRewardScreenSettings().DefaultMoneyAmount());
    EXPECT_EQ(chest.DefaultPreset(), authored.GetChestRewardScreenSettings().DefaultPreset());
}

struct RefusedCase {
    const char* what;
    const char* text;
    const char* line;
};

TEST_F(RemoteOverride, ARefusedTextChangesNothing) {
    for (const RefusedCase& c : std::vector<RefusedCase>{
             {"not JSON", R"({"_minLevelToRepeat": 5,)", "cannot be read"},
             {"a value of the wrong kind after a good one",
              R"({"_minLevelToRepeat": 5, "_levels": {"_scene": "A"}})",
              "cannot be read (_levels: expected an array"},
             {"a number out of range", R"({"_minLevelToRepeat": 5000000000})", "cannot be read"},
             {"a division by zero", R"({"_levelRewartSettings": {"_increaseRewardInterval": 0}})",
              "_increaseRewardInterval is 0"},
             {"fewer prices than variants",
              R"({"_paidProductEcomomySettings": [{"_id": "livingroom_couch_1"}]})",
              "has no entry in _paidProductEcomomySettings"},
         }) {
        SCOPED_TRACE(c.what);
        GameSettings target = authored;
        engine::LogCapture log;
        EXPECT_FALSE(target.ApplyRemoteOverride(c.text));
        EXPECT_TRUE(target == authored);
        EXPECT_GE(log.Count(LogLevel::Error, c.line), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, "refused the remote override"), 1);
    }
}

TEST_F(RemoteOverride, NeedsTheInBuildBit) {
    for (auto [mode, applied] : std::vector<std::pair<const char*, bool>>{
             {"Disabled", false}, {"InEditor", false}, {"InBuild", true}, {"InBuildAndEditor", true}}) {
        SCOPED_TRACE(mode);
        GameSettings target = authored;
        ASSERT_TRUE(
            engine::json::Populate("{\"_remoteConfigOverride\": \"" + std::string(mode) + "\"}", target));
        EXPECT_EQ(target.ApplyRemoteOverride(R"({"_minLevelToRepeat": 3})"), applied);
        EXPECT_EQ(target.MinLevelToRepeat(), applied ? 3 : authored.MinLevelToRepeat());
    }
    // The mode itself is no section of the override.
    ASSERT_TRUE(settings.ApplyRemoteOverride(R"({"_remoteConfigOverride": 0})"));
    EXPECT_EQ(settings.RemoteConfigMode(), GameSettings::RemoteConfigOverride::InBuild);
}

}  // namespace
