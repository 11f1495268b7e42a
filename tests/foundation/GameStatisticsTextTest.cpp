/*
 * Pins the JSON text that GameStatistics writes, character for character, and the rules by which
 * saved text is taken back. An untouched object must give kNewPlayer and one that went through
 * PlayAWhile must give kWellUsed, so key order, key spelling and defaults are part of what is
 * checked. Tests that start from a saved text call Store, then Restart, and only then Instance(),
 * because it is that first Instance() call that reads the store. Others skip the store and call
 * Read or ReadJson on an object of their own.
 */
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

// Adds nothing to the shared fixture; it is derived to give these tests a suite name of their own.
class SavedProgressText : public testing_support::SavedProgressFixture {};

// Also the expected result after a refused text, so it doubles as the list of defaults: 200 Bucks,
// the story event "start", both looks null. Room points appear under two keys, "_roomPoints" and
// "RoomPoints", which always carry the same number when written.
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
    // The level list has twenty entries, indexes 0 to 19, so index 20 is the first one past it and
    // makes the next level a repeat.
    progress.SetLevelIndex(20);
    progress.SetNeedIncreaseLevel(true);
    // Called for its effect, not its result: it fills the repeat pool and takes the drawn level
    // out. The pool spans 9 to 19, and kWellUsed shows it without 10.
    progress.GetCurrentLevel();
    // The default 200 plus 350 less the 100 spent below gives the 450 Bucks in kWellUsed.
    progress.IncBucks(350, "result");
    progress.DecBucks(100, "home");
    progress.SetChestProgress(60);
    progress.SetCurrentChestNumber(2);
    progress.UnlockProduct("hat_cap");
    progress.UnlockProduct("suit_chef");
    // The second argument names the counter to raise: this call gives "cloth":1, and the two
    // "home" purchases below give "home":2. Once bought and worn, hat_cap is gone from the newly
    // unlocked hats, while suit_chef, unlocked but not bought, stays in its list.
    progress.ProductWasPaid("hat_cap", "cloth", engine::ZeloKitItemSource::Free, false);
    progress.SetCurrentLookHat("hat_cap");
    // The getter has a side effect: a look still null is replaced by the default one, which is why
    // kWellUsed holds "suit_default" though no suit is ever set.
    progress.CurrentLookSuit();
    progress.SetMusic(false);
    progress.SetVibro(false);
    progress.SetHomeFirstProductWasBought(true);
    // The three stories started here are written as [1,300,2], in the order they were started and
    // not sorted. Completing the first adds 1 to the completed list and leaves it among the
    // started ones.
    progress.StartMetaStory(MetaStoryType::HouseDreamAndPurchase);
    progress.CompleteMetaStory(MetaStoryType::HouseDreamAndPurchase);
    progress.StartMetaStory(MetaStoryType::Bedroom_Bed);
    progress.StartMetaStory(MetaStoryType::Friend);
    progress.ProductWasPaid("bed_2", "home", engine::ZeloKitItemSource::SoftCurrency, false);
    // The selection is stored under the product's set, not in a plain list: bed_2 goes under
    // "Bedroom_Bed" and car_1 under "Street_Car".
    progress.ProductWasSelected("bed_2");
    progress.ProductWasPaid("car_1", "home", engine::ZeloKitItemSource::Ads, false);
    progress.ProductWasSelected("car_1");
    progress.SetCurrentStoryEvent("first_advance");
    progress.SpecialStoryEventWasShown("start");
    progress.SetRoomPoints(3);
    progress.SetIsFirstLoad(false);
}

// Compared in this process and also against the store after another process has played, so each
// value, the drawn level included, must come out the same on every run.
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
    // No getter is called first, since one like CurrentLookSuit would turn a null look into its
    // default and change the text.
    EXPECT_EQ(engine::json::Write(GameStatistics::Instance()), kNewPlayer);
}

TEST_F(SavedProgressText, AWellUsedText) {
    GameStatistics& progress = GameStatistics::Instance();
    PlayAWhile(progress);
    const std::string text = engine::json::Write(progress);
    EXPECT_EQ(text, kWellUsed);

    // A separate object, so nothing can leak in from the singleton. Writing it again must give the
    // same text, which shows up a field that is written but lost on reading.
    GameStatistics read;
    ASSERT_TRUE(engine::json::Read(text, read));
    EXPECT_EQ(engine::json::Write(read), text);
}

TEST_F(SavedProgressText, TheProgressSurvivesAProcessRestart) {
    // The child plays on its own copy of memory, so the two processes can share the result only
    // through the store.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The first run: play, save, and end the process without any teardown.
        GameStatistics& progress = GameStatistics::Instance();
        PlayAWhile(progress);
        progress.Save();
        // _exit runs no static destructors, atexit handlers or stdio flushes, so Save() alone must
        // have made the text durable. It also keeps the child from running the rest of the test
        // program.
        _exit(0);
    }
    int status = 0;
    // Waiting makes sure the save is complete before the parent loads. The check after it fails
    // the test if the child died from a signal or ended with another code.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // PlayAWhile ran only in the child here, so the values seen below must come from the store.
    GameStatistics& progress = GameStatistics::Instance();
    EXPECT_EQ(engine::json::Write(progress), kWellUsed);
    EXPECT_EQ(progress.Bucks(), 450);
    EXPECT_TRUE(progress.IsProductSelected("car_1"));
    EXPECT_TRUE(progress.IsCompletedMetaStory(MetaStoryType::HouseDreamAndPurchase));
}

TEST_F(SavedProgressText, ReadingTakesTheLaterOfTheTwoRoomPointKeys) {
    // The two keys disagree, 2 and then 5. The one read later wins, and the next save writes 5
    // under both keys.
    Store("GameStatistics", R"({"_roomPoints":2,"RoomPoints":5})");
    Restart();
    EXPECT_EQ(GameStatistics::Instance().RoomPoints(), 5);
    GameStatistics::Instance().Save();
    EXPECT_NE(
        Stored("GameStatistics")->find(R"("_roomPoints":5,"IsFirstLoad":true,"Bucks":200,"RoomPoints":5})"),
        std::string::npos);
}

TEST_F(SavedProgressText, KeysMissingFromTheTextKeepTheDefaultsOfThatMoment) {
    // Settings are changed before Restart because the defaults are taken when the object is made.
    // The text has no "Bucks", so the player gets the changed 350 and not 200.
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
    // The text says "HomeFlower", yet the selection is found under Street_Car.
    EXPECT_TRUE(progress.IsProductTypePaid(HousePartSetType::Street_Car)) << "an old set name still reads";
}

// An edited or damaged text is refused whole: the player starts afresh and the text is kept aside.
TEST_F(SavedProgressText, ATamperedTextIsRefusedAndKeptAside) {
    // 300 nested lists, to check that the depth of a text is limited too.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    // Each text breaks one rule: 4294967296 is 2 to the 32nd and would wrap to 0 in 32 bits, 12.5
    // is no whole number, "10" is a string among numbers, 1 is no boolean, "Attic_Bed" and
    // "Dragon" are unknown names, and 3000000000 exceeds 2147483647. The strings are spelled out
    // as std::string because a braced list in a range-for must have one element type.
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
        // Opened after Restart and before Instance(), so the one exception counted is that of this
        // load.
        engine::LogCapture log;
        EXPECT_EQ(engine::json::Write(GameStatistics::Instance()), kNewPlayer) << tampered;
        EXPECT_EQ(log.Count(LogLevel::Exception), 1) << tampered;
        EXPECT_EQ(Stored(KeyValueGameDataStorage::UnreadableKey("GameStatistics")), tampered);
        // Frees the first place for unreadable texts; otherwise the next text would be kept under
        // a numbered key and the check above would miss it.
        ASSERT_TRUE(engine::KeyValueStore::Current()->Remove(
            KeyValueGameDataStorage::UnreadableKey("GameStatistics")));
    }
}

// The saved text holds null where a string was never set. A null string reads as the empty text: a
// story event of none (what the game stores once a story has been told), and in lists, sets and
// maps an id of no product, kept in its place. The rest of the progress reads as saved.
TEST_F(SavedProgressText, NullStringsReadAsNoneInsteadOfRefusingTheText) {
    const std::string text =
        R"({"_levelName":null,"_levelIndex":4,"_currentLookHat":null,"_currentLookSuit":null,)"
        R"("_unlockProducts":["hat_cap",null],"_newUnlockHatProducts":[null],"_paidProducts":[null,"bed_1"],)"
        R"("_selectedPaidProducts":{"Bedroom_Bed":null},"_currentStoryEvent":null,)"
        R"("_shownSpecialStoryEvents":[null],"Bucks":70})";
    Store("GameStatistics", text);
    Restart();
    engine::LogCapture log;
    GameStatistics& progress = GameStatistics::Instance();
    EXPECT_EQ(log.Count(LogLevel::Exception), 0);
    EXPECT_EQ(progress.LevelIndex(), 4);
    EXPECT_EQ(progress.Bucks(), 70);
    EXPECT_EQ(progress.CurrentStoryEvent(), "");
    EXPECT_EQ(progress.CurrentLookHat(), "hat_default");
    EXPECT_EQ(progress.UnlockProducts(), (std::vector<std::string>{"hat_cap", ""}));
    EXPECT_EQ(progress.NewUnlockHatProducts(), std::vector<std::string>{""});
    EXPECT_TRUE(progress.IsProductPaid("bed_1"));
    // The set counts as paid because it has an entry, even though the product id in it is empty.
    EXPECT_TRUE(progress.IsProductTypePaid(HousePartSetType::Bedroom_Bed));
    EXPECT_FALSE(progress.WasSpecialStoryEventShown("start"));

    // The empty strings that stand for nulls must survive another round: a second object reads the
    // text and writes it back unchanged.
    const std::string written = engine::json::Write(progress);
    GameStatistics again;
    std::string error;
    ASSERT_TRUE(again.ReadJson(written, error)) << error;
    EXPECT_EQ(engine::json::Write(again), written);
}

// The game adds to the level index, the chest number and the chest's fill; a saved text cannot set
// them where those sums overflow, nor make the repeat pool longer than the level list.
TEST_F(SavedProgressText, SavedIndexesAreKeptInTheRangePlayCanReach) {
    // Thirty positions of the twenty-level list: the first twenty are kept.
    auto pool = [](int length) {
        // Runs through 9 to 19 again and again, so pool(30) is that run twice and then 9 to 16.
        // Repeated positions are allowed; only the length is cut, to twenty.
        std::string text = "[";
        for (int i = 0; i < length; ++i) text += (i ? "," : "") + std::to_string(9 + i % 11);
        return text + "]";
    };
    // The text to read and the values expected from it. Indexes are held to 0 through 999,999,999
    // and the chest's fill to 0 through 200, while values inside the range, such as 25, 3 and 150,
    // pass unchanged. From [9,-1,20,19,12] the positions outside 0 to 19 are dropped and the rest
    // keep their order.
    struct Case {
        std::string text;
        int levelIndex;
        int chestNumber;
        int chestProgress;
        std::string pool;
    } cases[] = {
        {R"({"_levelIndex":2147483647,"_currentChestNumber":2147483647,"_chestProgress":2147483647})",
         999'999'999, 999'999'999, 200, "[]"},
        {R"({"_levelIndex":-5,"_currentChestNumber":-1,"_chestProgress":-30})", 0, 0, 0, "[]"},
        {R"({"_levelIndex":25,"_currentChestNumber":3,"_chestProgress":150,"_randomLevelsPool":[9,-1,20,19,12]})",
         25, 3, 150, "[9,19,12]"},
        {R"({"_randomLevelsPool":)" + pool(30) + "}", 0, 0, 0, pool(20)},
    };
    for (const Case& c : cases) {
        GameStatistics progress;
        std::string error;
        ASSERT_TRUE(progress.ReadJson(c.text, error)) << c.text << ": " << error;
        EXPECT_EQ(progress.LevelIndex(), c.levelIndex) << c.text;
        EXPECT_EQ(progress.CurrentChestNumber(), c.chestNumber) << c.text;
        EXPECT_EQ(progress.ChestProgress(), c.chestProgress) << c.text;
        EXPECT_NE(engine::json::Write(progress).find(R"("_randomLevelsPool":)" + c.pool + ","),
                  std::string::npos)
            << c.text;
    }
    // The day arithmetic at the top of the range stays in range.
    GameStatistics top;
    std::string error;
    ASSERT_TRUE(top.ReadJson(R"({"_levelIndex":2147483647,"_needIncreaseLevel":true})", error));
    // The index is cut to 999,999,999 and the day comes out two higher, still well below the
    // 32-bit limit of 2,147,483,647.
    EXPECT_EQ(top.DayToPlay(), 1'000'000'001);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(top.GetNextLevel().Scene().rfind("Level_", 0), 0u);
}

TEST_F(SavedProgressText, NothingMayMakeTheProgressBeforeTheRemoteOverride) {
    // Puts the gate back to its state before the override, where making a GameStatistics must
    // abort in a debug build. The death check runs the constructor in a child process there; with
    // NDEBUG it simply runs it and expects no death.
    SettingsOverrideGate::Reset();
    EXPECT_DEBUG_DEATH(GameStatistics(), "remote settings override");
}

}  // namespace
