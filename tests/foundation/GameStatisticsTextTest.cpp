#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "SavedProgressFixture.h"
#include "foundation/GameStatistics.h"
#include "foundation/KeyValueGameDataStorage.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/Log.h"

namespace {

using engine::LogLevel;

class SavedProgressText : public testing_support::SavedProgressFixture {};

constexpr const char* kNewPlayer =
    R"({"_levelName":null,"_levelIndex":0,"_randomLevelsPool":[],"_needIncreaseLevel":false,)"
    R"("_chestProgress":0,"_currentChestNumber":0,"_currentLookHat":null,"_currentLookSuit":null,)"
    R"("_music":true,"_sound":true,"_vibro":true,"_homeTutorialWasShown":false,)"
    R"("_homeFirstProductWasBought":false,"_currentMetaStory":0,"_completedMetaStories":[],)"
    R"("_startedMetaStories":[],"_unlockProducts":[],"_paidHatProducts":[],"_paidSuitProducts":[],)"
    R"("_newUnlockHatProducts":[],"_newUnlockSuitProducts":[],"_paidProducts":[],)"
    R"("_selectedPaidProducts":{},"TrackItemCounters":{},"_currentStoryEvent":"start",)"
    R"("_shownSpecialStoryEvents":[],"_roomPoints":0,"IsFirstLoad":true,"Bucks":200,"RoomPoints":0})";

// Three weeks of play: a repeat level drawn, money earned and spent, looks and house products bought
// and chosen, stories told, and the first room point.
void PlayAWhile(GameStatistics& progress) {
    progress.SetLevelIndex(20);
    progress.SetNeedIncreaseLevel(true);
    progress.GetCurrentLevel();
    progress.IncBucks(350, "result");
    progress.DecBucks(100, "home");
    progress.SetChestProgress(60);
    progress.SetCurrentChestNumber(2);
    progress.UnlockProduct("hat_cap");
    progress.UnlockProduct("suit_chef");
    progress.ProductWasPaid("hat_cap", "cloth", engine::ZeloKitItemSource::Free, false);
    progress.SetCurrentLookHat("hat_cap");
    progress.CurrentLookSuit();
    progress.SetMusic(false);
    progress.SetVibro(false);
    progress.SetHomeFirstProductWasBought(true);
    progress.StartMetaStory(MetaStoryType::HouseDreamAndPurchase);
    progress.CompleteMetaStory(MetaStoryType::HouseDreamAndPurchase);
    progress.StartMetaStory(MetaStoryType::Bedroom_Bed);
    progress.StartMetaStory(MetaStoryType::Friend);
    progress.ProductWasPaid("bed_2", "home", engine::ZeloKitItemSource::SoftCurrency, false);
    progress.ProductWasSelected("bed_2");
    progress.ProductWasPaid("car_1", "home", engine::ZeloKitItemSource::Ads, false);
    progress.ProductWasSelected("car_1");
    progress.SetCurrentStoryEvent("first_advance");
    progress.SpecialStoryEventWasShown("start");
    progress.SetRoomPoints(3);
    progress.SetIsFirstLoad(false);
}

constexpr const char* kWellUsed =
    R"({"_levelName":null,"_levelIndex":20,"_randomLevelsPool":[9,11,12,13,14,15,16,17,18,19],"_needIncreaseLevel":true,)"
    R"("_chestProgress":60,"_currentChestNumber":2,"_currentLookHat":"hat_cap","_currentLookSuit":"suit_default",)"
    R"("_music":false,"_sound":true,"_vibro":false,"_homeTutorialWasShown":false,)"
    R"("_homeFirstProductWasBought":true,"_currentMetaStory":0,"_completedMetaStories":[1],)"
    R"("_startedMetaStories":[1,300,2],"_unlockProducts":["hat_cap","suit_chef"],"_paidHatProducts":["hat_cap"],)"
    R"("_paidSuitProducts":[],"_newUnlockHatProducts":[],"_newUnlockSuitProducts":["suit_chef"],)"
    R"("_paidProducts":["hat_cap","bed_2","car_1"],"_selectedPaidProducts":{"Bedroom_Bed":"bed_2","Street_Car":"car_1"},)"
    R"("TrackItemCounters":{"cloth":1,"home":2},"_currentStoryEvent":"first_advance",)"
    R"("_shownSpecialStoryEvents":["start"],"_roomPoints":3,"IsFirstLoad":false,"Bucks":450,"RoomPoints":3})";

TEST_F(SavedProgressText, ANewPlayersText) {
    EXPECT_EQ(engine::json::Write(GameStatistics::Instance()), kNewPlayer);
}

TEST_F(SavedProgressText, AWellUsedText) {
    GameStatistics& progress = GameStatistics::Instance();
    PlayAWhile(progress);
    const std::string text = engine::json::Write(progress);
    EXPECT_EQ(text, kWellUsed);

    GameStatistics read;
    ASSERT_TRUE(engine::json::Read(text, read));
    EXPECT_EQ(engine::json::Write(read), text);
}

TEST_F(SavedProgressText, TheProgressSurvivesAProcessRestart) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The first run: play, save, and end the process without any teardown.
        GameStatistics& progress = GameStatistics::Instance();
        PlayAWhile(progress);
        progress.Save();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    GameStatistics& progress = GameStatistics::Instance();
    EXPECT_EQ(engine::json::Write(progress), kWellUsed);
    EXPECT_EQ(progress.Bucks(), 450);
    EXPECT_TRUE(progress.IsProductSelected("car_1"));
    EXPECT_TRUE(progress.IsCompletedMetaStory(MetaStoryType::HouseDreamAndPurchase));
}

TEST_F(SavedProgressText, ReadingTakesTheLaterOfTheTwoRoomPointKeys) {
    Store("GameStatistics", R"({"_roomPoints":2,"RoomPoints":5})");
    Restart();
    EXPECT_EQ(GameStatistics::Instance().RoomPoints(), 5);
    GameStatistics::Instance().Save();
    EXPECT_NE(
        Stored("GameStatistics")->find(R"("_roomPoints":5,"IsFirstLoad":true,"Bucks":200,"RoomPoints":5})"),
        std::string::npos);
}

TEST_F(SavedProgressText, KeysMissingFromTheTextKeepTheDefaultsOfThatMoment) {
    ChangeSettings(R"({"_economySettings":{"_startMoney":350}})");
    Store("GameStatistics",
          R"({"_levelIndex":3,"_currentLookHat":null,"_selectedPaidProducts":{"HomeFlower":"car_1"}})");
    Restart();
    GameStatistics& progress = GameStatistics::Instance();
    EXPECT_EQ(progress.LevelIndex(), 3);
    EXPECT_EQ(progress.Bucks(), 350);
    EXPECT_TRUE(progress.Music());
    EXPECT_EQ(progress.CurrentStoryEvent(), "start");
    EXPECT_EQ(progress.CurrentLookHat(), "hat_default");
    EXPECT_TRUE(progress.IsProductTypePaid(HousePartSetType::Street_Car)) << "an old set name still reads";
}

// An edited or damaged text is refused whole: the player starts afresh and the text is kept aside.
TEST_F(SavedProgressText, ATamperedTextIsRefusedAndKeptAside) {
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    for (const std::string& tampered : {
             std::string(R"({"Bucks":4294967296})"),
             std::string(R"({"_chestProgress":12.5})"),
             std::string(R"({"_randomLevelsPool":[9,"10"]})"),
             std::string(R"({"_music":1})"),
             std::string(R"({"_selectedPaidProducts":{"Attic_Bed":"bed_1"}})"),
             std::string(R"({"_currentMetaStory":"Dragon"})"),
             std::string(R"({"TrackItemCounters":{"home":3000000000}})"),
             R"({"_randomLevelsPool":)" + deep + "}",
         }) {
        Store("GameStatistics", tampered);
        Restart();
        engine::LogCapture log;
        EXPECT_EQ(engine::json::Write(GameStatistics::Instance()), kNewPlayer) << tampered;
        EXPECT_EQ(log.Count(LogLevel::Exception), 1) << tampered;
        EXPECT_EQ(Stored(KeyValueGameDataStorage::UnreadableKey("GameStatistics")), tampered);
    }
}

TEST_F(SavedProgressText, NothingMayMakeTheProgressBeforeTheRemoteOverride) {
    SettingsOverrideGate::Reset();
    EXPECT_DEBUG_DEATH(GameStatistics(), "remote settings override");
}

}  // namespace
