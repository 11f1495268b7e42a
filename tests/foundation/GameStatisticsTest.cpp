#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "SavedProgressFixture.h"
#include "foundation/CheatMenu.h"
#include "foundation/GameStatistics.h"
#include "platform/Log.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/sdk/ZeloKit.h"

namespace {

using engine::LogLevel;
using engine::TrackedCall;
using engine::ZeloKitItemSource;
using Strings = std::vector<std::string>;

// Adds to the fixture the views the tests share: the level pool as saved, the reported SDK calls,
// and a started SDK with a chosen remote configuration.
class SavedProgressRules : public testing_support::SavedProgressFixture {
protected:
    // Bound once when the test object is built. A test that calls Restart or ResetInstance takes a
    // new reference from Instance() and uses that one afterwards.
    GameStatistics& progress = GameStatistics::Instance();

    // The loaded progress's pool as it would be saved.
    static std::vector<int> Pool() {
        // Goes through the written JSON, so the pool is seen exactly as a save would hold it and
        // looking at it draws no level.
        engine::json::Node saved;
        std::string error;
        EXPECT_TRUE(engine::json::Parse(engine::json::Write(GameStatistics::Instance()), saved, error))
            << error;
        std::vector<int> pool;
        engine::json::Reader reader;
        EXPECT_TRUE(
            engine::json::ValueTraits<std::vector<int>>::Read(saved.Slot("_randomLevelsPool"), pool, reader))
            << reader.Error();
        return pool;
    }
    // Returns a filtered copy, so the recorded calls stay as they are. Session starts are left out
    // because they do not come from the change under test and would upset the exact comparisons.
    static std::vector<TrackedCall> Reported() {
        std::vector<TrackedCall> calls = engine::SdkStandIn::TrackedCalls();
        std::erase_if(calls, [](const TrackedCall& call) { return call.call == "sessionStarted"; });
        return calls;
    }
    // The remote text and the number of start-up frames are set before init. One frame is asked
    // for, so the single Tick completes the start and the final check can demand it at once.
    void StartSdk(const std::string& remoteConfig) {
        engine::SdkStandIn::SetRemoteConfigText(remoteConfig);
        engine::SdkStandIn::SetInitializationFrames(1);
        engine::ZeloKitConfig config;
        config.appKey = "testkey";
        config.attributionKey = "TESTATTRIBUTION00000000000000000";
        engine::ZeloKit::init(config);
        game->Tick(1.0f / 60.0f);
        ASSERT_TRUE(engine::ZeloKit::isInitialized());
    }
};

// ---- Level and day ----

TEST_F(SavedProgressRules, TheFirstPassPlaysTheListInOrder) {
    // The fixture's list has 20 levels, so indices 0 to 19 map to themselves. The pool is still
    // empty afterwards, because the first pass does not draw from it.
    EXPECT_EQ(progress.CalculateClampedLevelIndex(0), 0);
    EXPECT_EQ(progress.CalculateClampedLevelIndex(19), 19);
    EXPECT_TRUE(Pool().empty());

    // Indices count from 0 and scene names from 1: index 4 is Level_05, and the level after it is
    // Level_06.
    progress.SetLevelIndex(4);
    EXPECT_EQ(progress.GetCurrentLevel().Scene(), "Level_05");
    EXPECT_EQ(progress.GetNextLevel().Scene(), "Level_06");
    EXPECT_EQ(progress.LevelName(), "Level_05");

    // An index below 0 can only come from an edited text; it still names a level.
    engine::LogCapture log;
    // The index is brought up to 0, and one warning carries the odd value.
    EXPECT_EQ(progress.CalculateClampedLevelIndex(-3), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "-3"), 1);
}

// Past the 20 listed levels, each new index draws from a pool of the positions 9 to 19 and takes
// its draw out. That is 11 positions, enough for the indices 20 to 30. The order is not fixed, so
// the test checks ranges, sizes and the set of draws.
TEST_F(SavedProgressRules, RepeatLevelsUseUpThePoolOncePerIndexUntilItRefills) {
    std::set<int> played;
    for (int index = 20; index <= 30; ++index) {
        const int drawn = progress.CalculateClampedLevelIndex(index);
        EXPECT_GE(drawn, 9);
        EXPECT_LE(drawn, 19);
        // Every question about one index names the same level and uses up nothing more.
        EXPECT_EQ(progress.CalculateClampedLevelIndex(index), drawn);
        // Index 20 fills the pool with 11 and takes one, leaving 10 = 30 - 20. Index 30 takes the
        // last one and leaves 0.
        const std::vector<int> pool = Pool();
        EXPECT_EQ(pool.size(), static_cast<std::size_t>(30 - index));
        EXPECT_EQ(std::count(pool.begin(), pool.end(), drawn), 0);
        // A set drops duplicates, so its size reaches 11 only if no position came up twice.
        played.insert(drawn);
    }
    EXPECT_EQ(played.size(), 11u) << "each of the positions 9 to 19 is played once";

    // Index 31 finds the pool empty, fills it again with 11 positions and takes one, which leaves
    // 10.
    const int afterRefill = progress.CalculateClampedLevelIndex(31);
    EXPECT_GE(afterRefill, 9);
    EXPECT_EQ(Pool().size(), 10u);
}

// The pool is saved, but the link from an index to its draw lives in memory. After a restart the
// same index draws afresh and may name another level.
TEST_F(SavedProgressRules, TheRepeatDrawIsRememberedForTheRunOnly) {
    progress.SetLevelIndex(20);
    const std::string first = progress.LevelName();
    progress.Save();
    // Taken after LevelName has drawn for index 20, so this pool already lacks that position.
    const std::vector<int> savedPool = Pool();

    Restart();
    GameStatistics& restarted = GameStatistics::Instance();
    ASSERT_EQ(Pool(), savedPool) << "the pool is saved";
    // The index draws again from the saved pool, which now lacks the first draw.
    const std::string second = restarted.LevelName();
    // Certain and not a matter of luck: the first position has left the pool and cannot be drawn
    // until it refills.
    EXPECT_NE(second, first);
    EXPECT_EQ(restarted.LevelName(), second);
    // One draw before the restart and one after it leave 9 of the 11. Asking for the name again
    // took nothing more.
    EXPECT_EQ(Pool().size(), 9u);
}

// A saved pool that does not fit the level list, with the settings it meets. `name` becomes part
// of the test's name, so it is a single word. An empty `settingsChange` keeps the fixture's
// settings.
struct PoolCase {
    const char* name;
    const char* settingsChange;
    std::vector<int> savedPool;
    std::vector<int> allowed;  // the positions the draw may give
};

class RepeatPool : public SavedProgressRules, public ::testing::WithParamInterface<PoolCase> {};

// Stores a hand-written pool, restarts so that it is loaded, then asks for an index beyond the
// first pass. Both the draw and whatever stays in the pool must be positions in the current list.
TEST_P(RepeatPool, OnlyPositionsOfTheLevelListArePlayed) {
    const PoolCase& c = GetParam();
    // Done before the restart, so that the stored pool meets the changed list. The test looks at
    // the first character to tell an empty change.
    if (*c.settingsChange) ChangeSettings(c.settingsChange);
    std::string text = R"({"_randomLevelsPool":[)";
    for (std::size_t i = 0; i < c.savedPool.size(); ++i)
        text += (i ? "," : "") + std::to_string(c.savedPool[i]);
    // For the first case the stored text is {"_randomLevelsPool":[57,-1,12]}.
    Store("GameStatistics", text + "]}");
    Restart();

    const int count = GameSettings::Instance().GetLevelCount();
    // Three past the list's length is a repeat for any list: 23 for 20 levels, 14 for 11 and 6 for
    // 3.
    const int drawn = GameStatistics::Instance().CalculateClampedLevelIndex(count + 3);
    EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), drawn), c.allowed.end()) << drawn;
    // The entries left over are checked as well, since a later index would draw from them.
    for (int position : Pool()) {
        EXPECT_GE(position, 0);
        EXPECT_LT(position, count);
    }
}

// In the first case 57 and -1 lie outside the 20 levels, so 12 is the only possible draw. In the
// second the list has 11 levels, so 15 and 16 both go and the refill offers 9 and 10. In the third
// the list ends before position 9, where repeats begin, and position 0 is played.
INSTANTIATE_TEST_SUITE_P(
    SavedProgress, RepeatPool,
    ::testing::Values(
        PoolCase{"EditedPositionsAreDropped", "", {57, -1, 12}, {12}},
        PoolCase{
            "AShorterListFromTheOverrideRefillsThePool",
            R"({"_levels":[{"_scene":"A"},{"_scene":"B"},{"_scene":"C"},{"_scene":"D"},{"_scene":"E"},)"
            R"({"_scene":"F"},{"_scene":"G"},{"_scene":"H"},{"_scene":"I"},{"_scene":"J"},{"_scene":"K"}]})",
            {15, 16},
            {9, 10}},
        PoolCase{"FewerLevelsThanTheFirstRepeatLevelPlayTheFirst",
                 R"({"_levels":[{"_scene":"A"},{"_scene":"B"},{"_scene":"C"}]})",
                 {},
                 {0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The day shown is the index plus 1, and a won level moves only the day to play: index 41 is day
// 42, with 43 to play once won. At INT_MAX both stay at INT_MAX instead of wrapping round to a
// negative day.
TEST_F(SavedProgressRules, TheDayShownAndTheDayToPlay) {
    struct Case {
        int levelIndex;
        bool won;
        int day;
        int dayToPlay;
    };
    for (const Case& c : {Case{0, false, 1, 1}, Case{0, true, 1, 2}, Case{41, true, 42, 43},
                          Case{41, false, 42, 42}, Case{INT_MAX, true, INT_MAX, INT_MAX}}) {
        progress.SetLevelIndex(c.levelIndex);
        progress.SetNeedIncreaseLevel(c.won);
        EXPECT_EQ(progress.Day(), c.day) << c.levelIndex << " " << c.won;
        EXPECT_EQ(progress.DayToPlay(), c.dayToPlay) << c.levelIndex << " " << c.won;
    }
}

// ---- Money ----

TEST_F(SavedProgressRules, MoneyChangesAreReportedWithTheBalanceBeforeThemAndTheirPlacement) {
    // `balance` is what the player has after the change. `reported` is the full list of expected
    // calls, so an empty list means that nothing may be reported.
    struct Case {
        const char* name;
        std::function<void(GameStatistics&)> change;
        int balance;
        std::vector<TrackedCall> reported;
    };
    // Each report holds the size of the change, the balance before it and the placement. The sign
    // picks the call: adding -40 is an outcome of 40, and setting 500 from 200 is an income of
    // 300. A null placement keeps a change silent, while an empty one is still reported. A change
    // of 0 is not reported, and adding INT_MAX to 200 stops at INT_MAX.
    const std::vector<Case> cases = {
        {"income",
         [](GameStatistics& p) { p.IncBucks(50, "result"); },
         250,
         {{"trackSoftIncome", "", {50, 200, "result"}}}},
        {"null placement", [](GameStatistics& p) { p.IncBucks(50, std::nullopt); }, 250, {}},
        {"empty placement",
         [](GameStatistics& p) { p.IncBucks(50, ""); },
         250,
         {{"trackSoftIncome", "", {50, 200, ""}}}},
        {"zero", [](GameStatistics& p) { p.IncBucks(0, "result"); }, 200, {}},
        {"negative income",
         [](GameStatistics& p) { p.IncBucks(-40, "refund"); },
         160,
         {{"trackSoftOutcome", "", {40, 200, "refund"}}}},
        {"outcome",
         [](GameStatistics& p) { p.DecBucks(30, "home"); },
         170,
         {{"trackSoftOutcome", "", {30, 200, "home"}}}},
        {"outcome of nothing", [](GameStatistics& p) { p.DecBucks(0, "home"); }, 200, {}},
        {"set higher",
         [](GameStatistics& p) { p.SetBucks(500, "bonus"); },
         500,
         {{"trackSoftIncome", "", {300, 200, "bonus"}}}},
        {"set lower",
         [](GameStatistics& p) { p.SetBucks(50, "bonus"); },
         50,
         {{"trackSoftOutcome", "", {150, 200, "bonus"}}}},
        {"set the same", [](GameStatistics& p) { p.SetBucks(200, "bonus"); }, 200, {}},
        {"cheat panel", [](GameStatistics& p) { p.IncBucks(2000, std::nullopt); }, 2200, {}},
        {"no overflow", [](GameStatistics& p) { p.IncBucks(INT_MAX, std::nullopt); }, INT_MAX, {}},
    };
    for (const Case& c : cases) {
        // Puts every case back to 200. The null placement keeps this step out of the reports, and
        // the record is cleared as well before the change under test.
        progress.SetBucks(200, std::nullopt);
        engine::SdkStandIn::ClearTrackedCalls();
        c.change(progress);
        EXPECT_EQ(progress.Bucks(), c.balance) << c.name;
        EXPECT_EQ(Reported(), c.reported) << c.name;
    }
}

// ---- Looks and purchases ----

TEST_F(SavedProgressRules, UnlockedLooksAreNewUntilOwned) {
    // The list of unlocks keeps the repeated hat_cap, but the list of new hats shows it once.
    // bed_1 is unlocked without being a look, so it appears in neither the new hats nor the new
    // suits.
    progress.UnlockProduct("hat_cap");
    progress.UnlockProduct("hat_cap");
    progress.UnlockProduct("suit_chef");
    progress.UnlockProduct("bed_1");
    EXPECT_EQ(progress.UnlockProducts(), (Strings{"hat_cap", "hat_cap", "suit_chef", "bed_1"}));
    EXPECT_EQ(progress.NewUnlockHatProducts(), Strings{"hat_cap"});
    EXPECT_EQ(progress.NewUnlockSuitProducts(), Strings{"suit_chef"});
    EXPECT_TRUE(progress.IsProductUnlocked("bed_1"));
    EXPECT_EQ(progress.UnlockedHats(), 1);
    EXPECT_EQ(progress.UnlockedSuits(), 1);

    // Paying moves the hat from new to owned, which also takes it out of the count of unlocked
    // hats.
    progress.ProductWasPaid("hat_cap", "cloth", ZeloKitItemSource::Free, false);
    EXPECT_EQ(progress.PaidHatProducts(), Strings{"hat_cap"});
    EXPECT_TRUE(progress.NewUnlockHatProducts().empty());
    EXPECT_TRUE(progress.IsProductUnlocked("hat_cap")) << "an owned look stays unlocked";
    EXPECT_EQ(progress.UnlockedHats(), 0);

    // Unlocked again once owned, it is new again; paying for it again changes nothing.
    progress.UnlockProduct("hat_cap");
    // The second payment neither lists the hat twice as owned nor clears its new mark; only the
    // first payment did that.
    progress.ProductWasPaid("hat_cap", "", std::nullopt, false);
    EXPECT_EQ(progress.NewUnlockHatProducts(), Strings{"hat_cap"});
    EXPECT_EQ(progress.PaidHatProducts(), Strings{"hat_cap"});
}

// Category and source have separate effects. The category raises a counter, the source decides
// whether the item is reported, and the payment makes the product owned in either case. car_1 has
// no source, so it counts under "home" without a report. clock_1 has a source but an empty
// category, so it is owned and neither counted nor reported. The empty id changes nothing.
TEST_F(SavedProgressRules, PaymentsCountTheirCategoryAndReportItemsWithASource) {
    engine::SdkStandIn::ClearTrackedCalls();
    progress.ProductWasPaid("bed_1", "home", ZeloKitItemSource::SoftCurrency, false);
    progress.ProductWasPaid("car_1", "home", std::nullopt, true);
    progress.ProductWasPaid("suit_chef", "cloth", ZeloKitItemSource::Ads, false);
    progress.ProductWasPaid("clock_1", "", ZeloKitItemSource::SoftCurrency, false);
    progress.ProductWasPaid("", "home", ZeloKitItemSource::SoftCurrency, false);

    EXPECT_EQ(Reported(), (std::vector<TrackedCall>{{"trackEvent", "item", {1, 2, "bed_1", "home"}},
                                                    {"trackEvent", "item", {1, 1, "suit_chef", "cloth"}}}));
    // bed_1 and car_1 make 2; the empty id with the same category is not counted.
    EXPECT_EQ(*progress.TrackItemCounters.Find("home"), 2);
    EXPECT_EQ(*progress.TrackItemCounters.Find("cloth"), 1);
    // Only "home" and "cloth" exist, so the empty category of clock_1 made no counter of its own.
    EXPECT_EQ(progress.TrackItemCounters.size(), 2u);
    for (const char* id : {"bed_1", "car_1", "suit_chef", "clock_1"})
        EXPECT_TRUE(progress.IsProductPaid(id)) << id;
    EXPECT_EQ(progress.PaidSuitProducts(), Strings{"suit_chef"});
    EXPECT_TRUE(progress.PaidHatProducts().empty());
    EXPECT_FALSE(progress.IsProductSelected("bed_1")) << "paying is not choosing";
}

// The defaults count as paid although no payment was made in the test.
TEST_F(SavedProgressRules, TheDefaultLooksAreOwnedAndWornUntilOthersAreChosen) {
    EXPECT_TRUE(progress.IsProductPaid("hat_default"));
    EXPECT_TRUE(progress.IsProductPaid("suit_default"));
    EXPECT_FALSE(progress.IsProductPaid("hat_cap"));
    EXPECT_EQ(progress.CurrentLookHat(), "hat_default");
    EXPECT_EQ(progress.CurrentLookSuit(), "suit_default");
    // Wearing does not ask for ownership: hat_cap was shown to be unpaid just above and is still
    // accepted.
    progress.SetCurrentLookHat("hat_cap");
    EXPECT_EQ(progress.CurrentLookHat(), "hat_cap");
}

// One variant is shown per set, so bed_2 pushes out bed_1, while car_1 belongs to another set and
// leaves the bed alone. A set counts as paid once a variant is selected, even without a payment.
// The empty id is passed over.
TEST_F(SavedProgressRules, SelectingAVariantReplacesTheOneShownForItsSet) {
    progress.ProductWasSelected("bed_1");
    progress.ProductWasSelected("bed_2");
    progress.ProductWasSelected("car_1");
    progress.ProductWasSelected("");
    EXPECT_FALSE(progress.IsProductSelected("bed_1"));
    EXPECT_TRUE(progress.IsProductSelected("bed_2"));
    EXPECT_TRUE(progress.IsProductTypePaid(HousePartSetType::Bedroom_Bed));
    EXPECT_TRUE(progress.IsProductTypePaid(HousePartSetType::HomeFlower)) << "the old name of the car's set";
    EXPECT_FALSE(progress.IsProductTypePaid(HousePartSetType::Bedroom_Carpet));

    // An id the settings do not sell is a caller's mistake: it is logged and nothing changes.
    const std::string before = engine::json::Write(progress);
    engine::LogCapture log;
    progress.ProductWasSelected("sofa_9");
    EXPECT_EQ(log.Count(LogLevel::Error, "sofa_9"), 1);
    EXPECT_EQ(engine::json::Write(progress), before);
}

// The flag changes the answers and not the progress: every id counts as paid, even one the
// settings do not know, and nothing is left to buy. Once it is off, bed_2 is unpaid again.
TEST_F(SavedProgressRules, UnlockingAllContentCountsEveryProductAndSetAsPaid) {
    CheatMenu::UnlockAllContent = true;
    EXPECT_TRUE(progress.IsProductPaid("bed_2"));
    EXPECT_TRUE(progress.IsProductPaid("anything at all"));
    EXPECT_TRUE(progress.IsProductTypePaid(HousePartSetType::Kitchen_Fridge));
    EXPECT_TRUE(progress.NotPaidProductsByType(HousePartSetType::Bedroom_Bed).empty());
    EXPECT_EQ(progress.GetNewAvailableProductsCount(100000), 0);
    // The flag is shared by the whole process. The checks above are EXPECTs, so this line is
    // reached even when one of them fails.
    CheatMenu::UnlockAllContent = false;
    EXPECT_FALSE(progress.IsProductPaid("bed_2"));
}

TEST_F(SavedProgressRules, LackOfMoneyLooksAtUnpaidVariantsSoldForBucks) {
    // bed_1 costs 100 and bed_2 300; bed_ads costs an advertisement while the remote block says so.
    EXPECT_TRUE(progress.IsLackOfMoneyToBuyAtLeastOneProduct(HousePartSetType::Bedroom_Bed));
    // The answer is yes while any unpaid variant costs more than the balance, even if a cheaper
    // one can be bought. With bed_2 at 300 owned, only bed_1 at 100 is left, and the starting
    // money covers it.
    progress.ProductWasPaid("bed_2", "home", std::nullopt, false);
    EXPECT_FALSE(progress.IsLackOfMoneyToBuyAtLeastOneProduct(HousePartSetType::Bedroom_Bed));
    // Now 60 is less than the 100 for bed_1, so the same set is short of money again.
    progress.SetBucks(60, std::nullopt);
    EXPECT_TRUE(progress.IsLackOfMoneyToBuyAtLeastOneProduct(HousePartSetType::Bedroom_Bed));
    // The carpet in gems is never short of bucks; the chair without a price is not for sale.
    progress.SetBucks(90, std::nullopt);
    EXPECT_FALSE(progress.IsLackOfMoneyToBuyAtLeastOneProduct(HousePartSetType::Bedroom_Carpet));
    progress.SetBucks(130, std::nullopt);
    EXPECT_FALSE(progress.IsLackOfMoneyToBuyAtLeastOneProduct(HousePartSetType::Bedroom_Chair));
    // The chair without a price still counts as unpaid; it is left out only when money is
    // compared.
    EXPECT_EQ(progress.NotPaidProductsByType(HousePartSetType::Bedroom_Chair).size(), 2u);
}

// The bedroom's order is bed, carpet, chair, clock; the count stops at the end of the pair where
// the first unbought set stands, and at a bought set after an unbought one.
TEST_F(SavedProgressRules, NewAvailableProductsWalkEachRoomsOrderInPairs) {
    // A single ordered room keeps other rooms out of the totals, so each expected count comes from
    // these two pairs: bed with carpet, chair with clock.
    ChangeSettings(R"({"_roomPaidProductsOrder":[{"_type":"Bedroom","_paidProducts":)"
                   R"(["Bedroom_Bed","Bedroom_Carpet","Bedroom_Chair","Bedroom_Clock"]}]})");
    // `selected` makes a whole set count as bought, while `paid` only removes one variant from the
    // count. `amount` is the money to judge by, passed in and not taken from the balance.
    struct Case {
        const char* name;
        Strings selected;
        Strings paid;
        int amount;
        int count;
    };
    // With 1000 and nothing bought, the first pair gives bed_1, bed_2 and carpet_1, and the walk
    // ends there. With 90 the beds at 100 and 300 drop out and the carpet remains. With bed_1 only
    // paid, its set is still open, so bed_2 and the carpet make 2. With bed and carpet selected
    // the walk reaches the second pair, and a selected clock leaves just the chair.
    for (const Case& c : {
             Case{"nothing bought: bed_1, bed_2 and carpet_1", {}, {}, 1000, 3},
             Case{"a cheaper amount", {}, {}, 90, 1},
             Case{"nothing affordable", {}, {}, 10, 0},
             Case{"a bought variant is not counted", {}, {"bed_1"}, 1000, 2},
             Case{"bed bought: the carpet ends the first pair", {"bed_1"}, {}, 1000, 1},
             Case{"carpet bought: stop there after the bed", {"carpet_1"}, {}, 1000, 2},
             Case{"first pair bought: chair_1 and the clock", {"bed_1", "carpet_1"}, {}, 1000, 2},
             Case{"clock bought after the unbought chair", {"bed_1", "carpet_1", "clock_1"}, {}, 1000, 1},
             Case{"a bought set later in the pair", {"bed_1", "chair_1"}, {}, 1000, 1},
             Case{"everything bought", {"bed_1", "carpet_1", "chair_1", "clock_1"}, {}, 1000, 0},
         }) {
        // Starts each case with empty progress, since selections and payments would otherwise
        // carry over to the next one.
        GameDataManager::ResetInstance();
        GameStatistics& fresh = GameStatistics::Instance();
        for (const std::string& id : c.paid) fresh.ProductWasPaid(id, "", std::nullopt, false);
        for (const std::string& id : c.selected) fresh.ProductWasSelected(id);
        EXPECT_EQ(fresh.GetNewAvailableProductsCount(c.amount), c.count) << c.name;
    }
}

TEST_F(SavedProgressRules, NewAvailableProductsAddUpTheRooms) {
    // Bedroom 3, General the cat, Kitchen the fridge, Street the car; the empty living room and the
    // bathroom with no order add nothing.
    EXPECT_EQ(progress.GetNewAvailableProductsCount(1000), 6);
    // At 150 two of the six drop out, among them bed_2 with its price of 300.
    EXPECT_EQ(progress.GetNewAvailableProductsCount(150), 4);
}

TEST_F(SavedProgressRules, AdvertisementVariantsCountAsBucksOnlyWhileTheRemoteBlockSaysNot) {
    // A value of 0 turns the advertisement price into bucks, which lifts the total for the same
    // amount from 6 to 7.
    StartSdk(R"({"game_settings":{"ThirdHomeItemForAds":0}})");
    EXPECT_EQ(progress.GetNewAvailableProductsCount(1000), 7) << "bed_ads now costs 50 bucks";
    // With both other beds paid, bed_ads is the only one left, and its 50 is more than the 40 in
    // hand.
    progress.SetBucks(40, std::nullopt);
    progress.ProductWasPaid("bed_1", "", std::nullopt, false);
    progress.ProductWasPaid("bed_2", "", std::nullopt, false);
    EXPECT_TRUE(progress.IsLackOfMoneyToBuyAtLeastOneProduct(HousePartSetType::Bedroom_Bed));
}

// ---- Stories ----

TEST_F(SavedProgressRules, OneMoreStoryUnlocksEveryThreeDays) {
    using enum MetaStoryType;
    // `completed` is marked as done before asking, and `unlocked` is the exact list expected, in
    // the order of the stories.
    struct Case {
        int levelIndex;
        bool won;
        std::vector<MetaStoryType> completed;
        std::vector<MetaStoryType> unlocked;
    };
    // The count follows the day to play: day 3 gives one story, day 4 two and day 7 three. Winning
    // index 2 is therefore enough to open Friend. Day 31 would allow more, but the list ends at
    // four. A completed story is hidden yet keeps its place, so finishing the first one on day 1
    // opens no other. A negative index opens none.
    for (const Case& c : {
             Case{0, false, {}, {HouseDreamAndPurchase}},
             Case{2, false, {}, {HouseDreamAndPurchase}},
             Case{2, true, {}, {HouseDreamAndPurchase, Friend}},
             Case{5, true, {}, {HouseDreamAndPurchase, Friend, Bedroom_Bed}},
             Case{30, false, {}, {HouseDreamAndPurchase, Friend, Bedroom_Bed, Fire_Alert}},
             Case{5, true, {HouseDreamAndPurchase}, {Friend, Bedroom_Bed}},
             Case{0, false, {HouseDreamAndPurchase}, {}},
             Case{30, false, {Friend, Fire_Alert}, {HouseDreamAndPurchase, Bedroom_Bed}},
             Case{-7, false, {}, {}},
         }) {
        GameDataManager::ResetInstance();
        GameStatistics& fresh = GameStatistics::Instance();
        fresh.SetLevelIndex(c.levelIndex);
        fresh.SetNeedIncreaseLevel(c.won);
        for (MetaStoryType type : c.completed) fresh.CompleteMetaStory(type);
        EXPECT_EQ(fresh.UnlockedMetaStories(), c.unlocked) << c.levelIndex << " " << c.won;
    }
}

// Recording is selective: "level_7" is passed in the same way but is not kept.
TEST_F(SavedProgressRules, OnlyTheSpecialIntroEventsAreRecordedAsShown) {
    progress.SpecialStoryEventWasShown("first_advance");
    progress.SpecialStoryEventWasShown("level_7");
    EXPECT_TRUE(progress.WasSpecialStoryEventShown("first_advance"));
    EXPECT_FALSE(progress.WasSpecialStoryEventShown("level_7"));
}

// ---- Switches ----

class RecordingSwitches : public IPlayerSwitchesOutput {
public:
    // Keeps a reference, because the object itself is handed over to GameStatistics while the test
    // goes on reading the list. The list has to outlive the last call made through it.
    explicit RecordingSwitches(Strings& calls) : _calls(calls) {}
    // Takes the opposite of the player's switch: music turned off arrives here as muted on.
    void SetMusicMuted(bool muted) override {
        _calls.push_back(std::string("music muted ") + (muted ? "on" : "off"));
    }
    void SetSoundMuted(bool muted) override {
        _calls.push_back(std::string("sound muted ") + (muted ? "on" : "off"));
    }
    // Not inverted, unlike the two above: vibration turned off arrives as active false.
    void SetVibrationActive(bool active) override {
        _calls.push_back(std::string("vibration ") + (active ? "on" : "off"));
    }

private:
    Strings& _calls;
};

TEST_F(SavedProgressRules, SwitchesArePushedToAudioAndHaptics) {
    // Without an output a switch is only stored.
    progress.SetSound(false);
    EXPECT_FALSE(progress.Sound());

    Strings calls;
    // Setting an output pushes nothing by itself; the sound switched off earlier is missing from
    // the calls checked next.
    GameStatistics::SetSwitchesOutput(std::make_unique<RecordingSwitches>(calls));
    progress.SetMusic(false);
    progress.SetVibro(false);
    EXPECT_EQ(calls, (Strings{"music muted on", "vibration off"}));

    calls.clear();
    // Pushes all three stored switches in a fixed order, including the sound that was turned off
    // before there was an output to tell.
    progress.ApplySettings();
    EXPECT_EQ(calls, (Strings{"music muted on", "sound muted on", "vibration off"}));
    EXPECT_FALSE(progress.Music());
}

}  // namespace
