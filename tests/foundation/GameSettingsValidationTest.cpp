// The check of the authored asset refuses each broken rule of the settings with a line that names the
// field and its value. Every case starts from the authored asset and breaks one thing.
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

// One row of the table below. `what` labels the case in a failure message, `patch` is JSON laid
// over a copy of the authored settings, and `line` is a piece of the error text that Validate must
// log for it.
struct BrokenCase {
    const char* what;
    // A list given here takes the place of the authored list and is not merged into it: the `{}`
    // written as a second level ends up with an empty scene, not with the authored one.
    const char* patch;
    // Matched as a fragment, so a row may leave out the "GameSettings: " prefix or stop early, as
    // `_salaryFactor: -2 is not` does.
    const char* line;
};

// A row may break more rules than the one it is for: pricing only "couch" also leaves the authored
// variants without a price. It therefore states its own line and not the whole output. Positions
// in the expected text count from 0, so the -5 in `[20, 10, -5]` is refused as `_chestSteps[2]`.
// Rows that lean on authored content, such as "livingroom_carpet_1" or LivingRoom as the first
// room, have to follow the asset when it changes.
const std::vector<BrokenCase> kBrokenCases = {
    {"no level", R"({"_levels": []})", "GameSettings: _levels: [] is empty"},
    {"a scene path", R"({"_levels": [{"_scene": "../Main"}]})",
     "_levels[0]._scene: \"../Main\" is not a plain scene name"},
    {"an empty scene", R"({"_levels": [{"_scene": "Level_01_CollectColor"}, {}]})",
     "_levels[1]._scene: \"\" is not a plain scene name"},
    {"no days per week", R"({"_daysPerWeek": 0})", "_daysPerWeek: 0 is below 1"},
    {"no days per story", R"({"_daysPerMetaStory": -1})", "_daysPerMetaStory: -1 is below 1"},
    {"no reward interval", R"({"_levelRewartSettings": {"_increaseRewardInterval": 0}})",
     "_levelRewartSettings._increaseRewardInterval: 0 is below 1"},
    {"no chest step", R"({"_economySettings": {"_chestSteps": []}})",
     "_economySettings._chestSteps: [] is empty"},
    {"a chest step over 100", R"({"_economySettings": {"_chestSteps": [20, 120]}})",
     "_economySettings._chestSteps[1]: 120 is above 100"},
    {"a negative chest step", R"({"_economySettings": {"_chestSteps": [20, 10, -5]}})",
     "_economySettings._chestSteps[2]: -5 is negative"},
    {"no background colour", R"({"_backgroundColorSettings": {"_colors": []}})",
     "_backgroundColorSettings._colors: [] is empty"},
    {"a negative reward",
     R"({"_levelRewartSettings": {"_startReward": {"_fromLevel": 1, "_moneyReward": -5}}})",
     "_levelRewartSettings._startReward._moneyReward: -5 is negative"},
    {"a negative reward step", R"({"_levelRewartSettings": {"_increaseMoneyRewardValue": -1}})",
     "_levelRewartSettings._increaseMoneyRewardValue: -1 is negative"},
    {"negative start money", R"({"_economySettings": {"_startMoney": -1}})",
     "_economySettings._startMoney: -1 is negative"},
    {"a negative bonus factor", R"({"_economySettings": {"_metaBonusMoney": [{"_salaryFactor": -2}]}})",
     "_economySettings._metaBonusMoney[0]._salaryFactor: -2 is not"},
    {"a negative product price", R"({"_paidProductEcomomySettings": [{"_id": "couch", "_price": -10}]})",
     "_paidProductEcomomySettings[0]._price: -10 is negative"},
    {"an unknown product currency",
     R"({"_paidProductEcomomySettings": [{"_id": "couch", "_currencyType": 57}]})",
     "_paidProductEcomomySettings[0]._currencyType: 57 is no currency"},
    {"a house variant priced in gems",
     R"({"_paidProductEcomomySettings": [{"_id": "livingroom_carpet_1", "_currencyType": 1}]})",
     "_paidProductSettings[0]._id: \"livingroom_carpet_1\" is priced in Gems"},
    {"a variant without a price", R"({"_paidProductEcomomySettings": []})",
     "_paidProductSettings[0]._id: \"livingroom_carpet_1\" has no entry in _paidProductEcomomySettings"},
    {"a negative look price",
     R"({"_economyCharacterLookSettings": [{"_reskinId": "hat_cowboy", "_price": -1}]})",
     "_economyCharacterLookSettings[0]._price: -1 is negative"},
    {"an unknown look currency",
     R"({"_economyCharacterLookSettings": [{"_reskinId": "hat_cowboy", "_currency": 4}]})",
     "_economyCharacterLookSettings[0]._currency: 4 is no currency"},
    {"no default hat", R"({"_defaultHat": "hat_lost"})", "_defaultHat: \"hat_lost\" is not among the hats"},
    {"no default suit", R"({"_defaultSuit": "hat_cowboy"})",
     "_defaultSuit: \"hat_cowboy\" is not among the suits"},
    {"a chest preset without a slot", R"({"_chestRewarsScreenSettings": {"_presets": [{"_slots": []}]}})",
     "_chestRewarsScreenSettings._presets[0]._slots: [] is empty"},
    {"a negative chest amount",
     R"({"_chestRewarsScreenSettings": {"_presets": [{"_slots": [{"RewardType": "Bucks", "Amount": -3}]}]}})",
     "_chestRewarsScreenSettings._presets[0]._slots[0].Amount: -3 is negative"},
    {"a chest look that does not exist",
     R"({"_chestRewarsScreenSettings": {"_defaultPreset": {"_slots": [{"RewardType": "Clothes", "Id": "hat_gone"}]}}})",
     "_chestRewarsScreenSettings._defaultPreset._slots[0].Id: \"hat_gone\" is no look"},
    {"no room", R"({"_houseRoomSettings": []})", "_houseRoomSettings: [] is empty"},
    {"a room twice", R"({"_houseRoomSettings": [{"_roomType": "Kitchen"}, {"_roomType": "Kitchen"}]})",
     "_houseRoomSettings[1]._roomType: Kitchen is listed twice"},
    {"a room without an icon",
     R"({"_houseRoomVisualSettings": [{"_roomType": "Street", "_roomIcon": "room_street"}]})",
     "_houseRoomSettings[0]._roomType: LivingRoom has no entry in _houseRoomVisualSettings"},
    {"negative room points", R"({"_houseRoomSettings": [{"_roomType": "Kitchen", "_pointsToUnlock": -1}]})",
     "_houseRoomSettings[0]._pointsToUnlock: -1 is negative"},
    {"negative purchase points",
     R"({"_productPurchasePointRewards": [{"_housePartSetType": "Kitchen_Fridge", "_points": -1}]})",
     "_productPurchasePointRewards[0]._points: -1 is negative"},
    {"negative story points", R"({"_metaStoryPointRewards": [{"_metaStoryType": "Friend", "_points": -2}]})",
     "_metaStoryPointRewards[0]._points: -2 is negative"},
    {"a room story without a record", R"({"_metaStories": []})",
     "_houseRoomSettings[0]._metaStories: HouseDreamAndPurchase has no record in _metaStories"},
    {"a room behind points that no story unlocks",
     R"({"_houseRoomSettings": [{"_roomType": "LivingRoom"}, {"_roomType": "Street", "_pointsToUnlock": 2}]})",
     "_houseRoomSettings[1]._roomType: Street needs room points but has no unlock story"},
    {"a first room behind points",
     R"({"_houseRoomSettings": [{"_roomType": "LivingRoom", "_pointsToUnlock": 1}]})",
     "_houseRoomSettings[0]._roomType: LivingRoom needs room points but has no unlock story"},
    {"an unlock story without a record",
     R"({"_houseRoomSettings": [{"_roomType": "LivingRoom"}, {"_roomType": "Kitchen", "_pointsToUnlock": 1}],
        "_metaStories": [{"_storyType": "Friend"}]})",
     "_houseRoomSettings[1]._roomType: Kitchen needs room points but its unlock story Unlock_Kitchen has no "
     "record"},
    {"a story item without a price",
     R"({"_houseRoomSettings": [{"_roomType": "LivingRoom"}], "_metaStories": [
        {"_storyType": "Fire_Alert", "_storySteps": [{"_id": "meta_nothing", "_type": "Shop"}]}]})",
     "_metaStories[0]._storySteps[0]._id: \"meta_nothing\" has no entry"},
};

// Runs every row through the same steps: copy the authored settings, apply the patch, validate,
// then look at the log. The EXPECT checks let the loop go on after a failure, and the trace tells
// which row it was.
TEST(GameSettingsValidation, RefusesEachBrokenRuleWithALineThatNamesFieldAndValue) {
    const GameSettings authored = AuthoredSettings();
    for (const BrokenCase& c : kBrokenCases) {
        SCOPED_TRACE(c.what);
        // A new copy for each row keeps patches from piling up, while the asset itself is read
        // just once.
        GameSettings broken = authored;
        std::string error;
        // A patch that cannot be applied ends the test here, because the unchanged settings would
        // say nothing about the rule.
        ASSERT_TRUE(engine::json::Populate(c.patch, broken, engine::json::Scope::Saved, &error)) << error;
        // Created after the patch is applied, so the lines counted below come from Validate alone.
        engine::LogCapture log;
        EXPECT_FALSE(broken.Validate());
        // At least one and not exactly one, since a fragment without a full path could fit more
        // than one logged line.
        EXPECT_GE(log.Count(LogLevel::Error, c.line), 1);
        // The summary appears once per validation, however many rules the patch has broken.
        EXPECT_EQ(log.Count(LogLevel::Error, "GameSettings: broken rules: "), 1);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test: a line with the prefix missing or further in gives npos.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.rfind("GameSettings: ", 0), 0u) << line.text;
    }
}

// Validate can be handed a function that tells whether a scene exists. The same settings pass when
// it says yes to everything and fail when it denies one scene, so the answer alone decides the
// result.
TEST(GameSettingsValidation, LevelScenesMustExistWhenScenesCanBeAsked) {
    GameSettings settings = AuthoredSettings();
    // Level 4 is read next, so a shorter list has to stop the test here.
    ASSERT_GE(settings.GetLevelCount(), 5);
    const std::string missing = settings.GetLevel(4).Scene();
    // Covers both calls below. The first one passes, so the missing-scene lines are put down to
    // the second.
    engine::LogCapture log;
    EXPECT_TRUE(settings.Validate([](const std::string&) { return true; }));
    EXPECT_FALSE(settings.Validate([&missing](const std::string& scene) { return scene != missing; }));
    // Levels may share a scene, and each level that uses the missing one gets its own line. The
    // expected number is therefore counted from the list and not fixed at 1.
    EXPECT_EQ(log.Count(LogLevel::Error, "\"" + missing + "\" names a scene that does not exist"),
              static_cast<int>(std::count_if(
                  settings.Levels().begin(), settings.Levels().end(),
                  [&missing](const LevelDescriptor& level) { return level.Scene() == missing; })));
    // The position makes this line unique, even when other levels name the same scene.
    EXPECT_EQ(log.Count(LogLevel::Error, "_levels[4]._scene: \"" + missing + "\""), 1);
}

// SettingsFrom fills a default object instead of the authored asset, so what the text leaves out
// has its default value.
TEST(GameSettingsValidation, BrokenSettingsStillAnswerWithoutDividingByZero) {
    // What the lookups give when validation has been ignored (a broken asset is still played).
    GameSettings broken =
        SettingsFrom(R"({"_daysPerWeek": 0, "_levelRewartSettings": {"_increaseRewardInterval": 0},
        "_economySettings": {"_chestSteps": []}})");
    // With no days in a week there is no week to work out from day 12, and black is the answer to
    // fall back on.
    EXPECT_EQ(broken.GetBackgroundColor(12), engine::Color::black());
    // An interval of 0 gives reward level 0 for level 40, where a plain division by the interval
    // would fail.
    EXPECT_EQ(broken.GetRewardLevel(40), 0);
    // With an empty list there is no step at position 2, and the answer is 0 instead of a read
    // past the end.
    EXPECT_EQ(broken.EconomySettings().ChestStepFor(2), 0);
}

}  // namespace
