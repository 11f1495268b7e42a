/*
 * Pins down the saved text of the progress sample: which keys appear, in what order and in what
 * form each kind of value is written. One test fixes the whole text of a new player, the next
 * checks fragments of a filled object and a round trip, and the last reads a partial text with
 * older-style or repeated keys. They compare exact strings, so a renamed, moved or added key shows
 * up here.
 */
#include <gtest/gtest.h>

#include "SavedProgressSample.h"
#include "platform/json/Json.h"

namespace {

// The adjacent literals join into one line without spaces. IsFirstLoad, Bucks and RoomPoints close
// the text because properties follow the fields.
TEST(SavedText, ANewPlayerWritesTheKeysInTheirFixedOrder) {
    EXPECT_EQ(
        engine::json::Write(SavedProgressSample()),
        R"({"_levelName":null,"_levelIndex":0,"_randomLevelsPool":[],"_needIncreaseLevel":false,)"
        R"("_chestProgress":0,"_currentChestNumber":0,"_currentLookHat":null,"_currentLookSuit":null,)"
        R"("_music":true,"_sound":true,"_vibro":true,"_homeTutorialWasShown":false,)"
        R"("_homeFirstProductWasBought":false,"_currentMetaStory":0,"_completedMetaStories":[],)"
        R"("_startedMetaStories":[],"_unlockProducts":[],"_paidHatProducts":[],"_paidSuitProducts":[],)"
        R"("_newUnlockHatProducts":[],"_newUnlockSuitProducts":[],"_paidProducts":[],)"
        R"("_selectedPaidProducts":{},"TrackItemCounters":{},"_currentStoryEvent":"start",)"
        R"("_shownSpecialStoryEvents":[],"_roomPoints":0,"IsFirstLoad":true,"Bucks":200,"RoomPoints":0})");
}

TEST(SavedText, ProgressIsWrittenInTheSavedForms) {
    SavedProgressSample progress;
    progress._levelIndex = 12;
    progress._randomLevelsPool = {9, 10, 11};
    progress._currentLookHat = "hat_cap";
    progress._currentMetaStory = MetaStoryType::Friend;
    // Added with the larger number first, so that [300,1] below proves insertion order rather than
    // sorting.
    progress._completedMetaStories.Add(MetaStoryType::Bedroom_Bed);
    progress._completedMetaStories.Add(MetaStoryType::HouseDreamAndPurchase);
    // Filled on purpose: the check that the key is missing would otherwise not tell an ignored set
    // from an empty one.
    progress._defaultProducts.Add("hat_default");
    progress._paidProducts.Add("bed_2");
    progress._selectedPaidProducts.Set(HousePartSetType::Bedroom_Bed, "bed_2");
    progress._selectedPaidProducts.Set(HousePartSetType::Street_Car, "car_1");
    // FirePlace comes out as "General_Cat", as both names stand for one value and the writer picks
    // a single name.
    progress._selectedPaidProducts.Set(HousePartSetType::FirePlace, "cat_2");
    progress._selectedPaidProducts.Set(static_cast<HousePartSetType>(999), "future");
    progress.TrackItemCounters.Set("home", 3);
    progress._roomPoints = 4;
    progress._isFirstLoad = false;

    const std::string text = engine::json::Write(progress);
    for (
        const char* fragment :
        {R"("_levelIndex":12,"_randomLevelsPool":[9,10,11],)",
         R"("_currentLookHat":"hat_cap","_currentLookSuit":null,)",
         R"("_currentMetaStory":2,"_completedMetaStories":[300,1],"_startedMetaStories":[],"_unlockProducts":[],)",
         R"("_paidProducts":["bed_2"],)",
         R"("_selectedPaidProducts":{"Bedroom_Bed":"bed_2","Street_Car":"car_1","General_Cat":"cat_2","999":"future"},)",
         R"("TrackItemCounters":{"home":3},)",
         R"("_roomPoints":4,"IsFirstLoad":false,"Bucks":200,"RoomPoints":4})"}) {
        EXPECT_NE(text.find(fragment), std::string::npos) << fragment << "\nin " << text;
    }
    EXPECT_EQ(text.find("_defaultProducts"), std::string::npos);

    // Comparing the second text with the first covers every written key at once, the nameless 999
    // included.
    SavedProgressSample read;
    ASSERT_TRUE(engine::json::Read(text, read));
    EXPECT_EQ(engine::json::Write(read), text);
}

TEST(SavedText, ReadingKeepsDefaultsAndLetsTheLaterRoomPointsKeyWin) {
    SavedProgressSample progress;
    ASSERT_TRUE(engine::json::Read(
        R"({"_levelIndex":3,"_roomPoints":2,"RoomPoints":5,"_selectedPaidProducts":{"HomeFlower":"car_1","Wallpaper":"w"}})",
        progress));
    EXPECT_EQ(progress._levelIndex, 3);
    EXPECT_EQ(progress.RoomPoints(), 5);
    EXPECT_TRUE(progress._music);
    EXPECT_EQ(progress._currentStoryEvent, "start");
    EXPECT_EQ(progress.Bucks(), 200);
    // The lookup returns null for a missing key, hence the fatal check before the pointer is
    // followed.
    ASSERT_NE(progress._selectedPaidProducts.Find(HousePartSetType::Street_Car), nullptr);
    EXPECT_EQ(*progress._selectedPaidProducts.Find(HousePartSetType::Street_Car), "car_1");
    // Names accepted on reading need not be the ones written: "HomeFlower" comes back as
    // "Street_Car", and "Wallpaper" as its number, 202.
    EXPECT_EQ(engine::json::Write(progress._selectedPaidProducts), R"({"Street_Car":"car_1","202":"w"})");
}

}  // namespace
