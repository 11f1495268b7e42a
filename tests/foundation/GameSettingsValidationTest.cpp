// Validation refuses each broken invariant of the settings with a line that names it. Every case
// starts from the authored asset and breaks one thing, as a bad remote override would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameSettingsSupport.h"
#include "foundation/GameSettings.h"
#include "platform/Log.h"
#include "platform/json/Json.h"

namespace {

using engine::LogLevel;

struct BrokenCase {
    const char* what;
    const char* patch;
    const char* line;
};

const std::vector<BrokenCase> kBrokenCases = {
    {"no level", R"({"_levels": []})", "GameSettings: _levels is empty"},
    {"a scene path", R"({"_levels": [{"_scene": "../Main"}]})",
     "level 1 names the scene \"../Main\", which is not a plain"},
    {"an empty scene", R"({"_levels": [{"_scene": "Level_01_CollectColor"}, {}]})",
     "level 2 names the scene \"\""},
    {"no days per week", R"({"_daysPerWeek": 0})", "_daysPerWeek is 0: it must be at least 1"},
    {"no days per story", R"({"_daysPerMetaStory": -1})", "_daysPerMetaStory is -1"},
    {"no reward interval", R"({"_levelRewartSettings": {"_increaseRewardInterval": 0}})",
     "_increaseRewardInterval is 0"},
    {"no chest step", R"({"_economySettings": {"_chestSteps": []}})", "_chestSteps is empty"},
    {"a chest step over 100", R"({"_economySettings": {"_chestSteps": [20, 120]}})", "_chestSteps holds 120"},
    {"no background colour", R"({"_backgroundColorSettings": {"_colors": []}})", "_colors is empty"},
    {"a negative reward",
     R"({"_levelRewartSettings": {"_startReward": {"_fromLevel": 1, "_moneyReward": -5}}})",
     "_startReward pays negative money"},
    {"a negative reward step", R"({"_levelRewartSettings": {"_increaseMoneyRewardValue": -1}})",
     "_increaseMoneyRewardValue is negative"},
    {"negative start money", R"({"_economySettings": {"_startMoney": -1}})", "_startMoney is negative"},
    {"a negative bonus factor", R"({"_economySettings": {"_metaBonusMoney": [{"_salaryFactor": -2}]}})",
     "_metaBonusMoney has the factor -2"},
    {"a negative product price", R"({"_paidProductEcomomySettings": [{"_id": "couch", "_price": -10}]})",
     "the house product \"couch\" has a negative price"},
    {"an unknown product currency",
     R"({"_paidProductEcomomySettings": [{"_id": "couch", "_currencyType": 57}]})",
     "the house product \"couch\" has the unknown currency 57"},
    {"a variant without a price", R"({"_paidProductEcomomySettings": []})",
     "the house product \"livingroom_carpet_1\" has no entry in _paidProductEcomomySettings"},
    {"a negative look price",
     R"({"_economyCharacterLookSettings": [{"_reskinId": "hat_cowboy", "_price": -1}]})",
     "the look \"hat_cowboy\" has a negative price"},
    {"an unknown look currency",
     R"({"_economyCharacterLookSettings": [{"_reskinId": "hat_cowboy", "_currency": 4}]})",
     "the look \"hat_cowboy\" has the unknown currency 4"},
    {"no default hat", R"({"_defaultHat": "hat_lost"})",
     "the default hat \"hat_lost\" is not among the hats"},
    {"no default suit", R"({"_defaultSuit": "hat_cowboy"})",
     "the default suit \"hat_cowboy\" is not among the suits"},
    {"a chest preset without a slot", R"({"_chestRewarsScreenSettings": {"_presets": [{"_slots": []}]}})",
     "_chestRewarsScreenSettings: preset 0 has no slot"},
    {"a chest look that does not exist",
     R"({"_chestRewarsScreenSettings": {"_defaultPreset": {"_slots": [{"RewardType": "Clothes", "Id": "hat_gone"}]}}})",
     "_defaultPreset gives the unknown look \"hat_gone\""},
    {"no room", R"({"_houseRoomSettings": []})", "_houseRoomSettings is empty"},
    {"a room twice", R"({"_houseRoomSettings": [{"_roomType": "Kitchen"}, {"_roomType": "Kitchen"}]})",
     "the room Kitchen is listed twice"},
    {"negative room points", R"({"_houseRoomSettings": [{"_roomType": "Kitchen", "_pointsToUnlock": -1}]})",
     "the room Kitchen needs a negative number of points"},
    {"a room story without a record", R"({"_metaStories": []})",
     "the room LivingRoom lists the story HouseDreamAndPurchase, which has no record"},
    {"a story item without a price",
     R"({"_houseRoomSettings": [{"_roomType": "LivingRoom"}], "_metaStories": [
        {"_storyType": "Fire_Alert", "_storySteps": [{"_id": "meta_nothing", "_type": "Shop"}]}]})",
     "the story Fire_Alert sells \"meta_nothing\", which has no entry"},
};

TEST(GameSettingsValidation, RefusesEachBrokenInvariantWithALineThatNamesIt) {
    const GameSettings authored = AuthoredSettings();
    for (const BrokenCase& c : kBrokenCases) {
        SCOPED_TRACE(c.what);
        GameSettings broken = authored;
        std::string error;
        ASSERT_TRUE(engine::json::Populate(c.patch, broken, engine::json::Scope::Saved, &error)) << error;
        engine::LogCapture log;
        EXPECT_FALSE(broken.Validate());
        EXPECT_GE(log.Count(LogLevel::Error, c.line), 1);
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.rfind("GameSettings: ", 0), 0u) << line.text;
    }
}

TEST(GameSettingsValidation, LevelScenesMustExistWhenScenesCanBeAsked) {
    GameSettings settings = AuthoredSettings();
    engine::LogCapture log;
    EXPECT_TRUE(settings.Validate([](const std::string&) { return true; }));
    EXPECT_FALSE(settings.Validate([](const std::string& scene) { return scene != "Level_05_Food"; }));
    EXPECT_EQ(log.Count(LogLevel::Error, "names the scene \"Level_05_Food\", which does not exist"),
              static_cast<int>(std::count_if(
                  settings.Levels().begin(), settings.Levels().end(),
                  [](const LevelDescriptor& level) { return level.Scene() == "Level_05_Food"; })));
    EXPECT_EQ(log.Count(LogLevel::Error, "level 5 names the scene \"Level_05_Food\""), 1);
}

TEST(GameSettingsValidation, BrokenSettingsStillAnswerWithoutDividingByZero) {
    // What the lookups give when validation has been ignored (a broken asset is still played).
    GameSettings broken =
        SettingsFrom(R"({"_daysPerWeek": 0, "_levelRewartSettings": {"_increaseRewardInterval": 0},
        "_economySettings": {"_chestSteps": []}})");
    EXPECT_EQ(broken.GetBackgroundColor(12), engine::Color::black());
    EXPECT_EQ(broken.GetRewardLevel(40), 0);
    EXPECT_EQ(broken.EconomySettings().ChestStepFor(2), 0);
}

}  // namespace
