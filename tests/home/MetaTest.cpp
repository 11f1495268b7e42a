// The story director: which story the day and the unlocked rooms offer, starting with nothing to
// start, and the day arithmetic of the story periods.
#include "home/Meta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryMachineFixture.h"
#include "foundation/GameStatistics.h"

using namespace testing_support;
using enum MetaStoryType;

namespace {

// Five stories, one dialog line each, with a None entry before the last.
constexpr std::string_view kStories = R"({
  "_daysPerMetaStory": 3,
  "_metaStories": [
    {"_storyType": "HouseDreamAndPurchase", "_storySteps": [{"_type": "Dialog"}]},
    {"_storyType": "Friend", "_storySteps": [{"_type": "Dialog"}]},
    {"_storyType": "Fire_Alert", "_storySteps": [{"_type": "Dialog"}]},
    {"_storyType": "None"},
    {"_storyType": "Bathroom_Accident", "_storySteps": [{"_type": "Dialog"}]}
  ]
})";

// The inherited handler plays the home's part and records what a director calls on it, so the
// tests judge a director by its active story, its bubble and those calls.
class MetaTest : public StoryMachineFixture {
protected:
    MetaTest() { ChangeSettings(kStories); }
};

// Each row is checked before any start. The pick is made within Create, so the day, the done
// stories and the offer must all be set before it.
TEST_F(MetaTest, PicksTheFirstStoryThatTheDayReachesTheRoomsOfferAndIsNotDone) {
    struct Case {
        const char* name;
        int levelIndex;
        bool needIncreaseLevel;
        std::optional<engine::OrderedSet<MetaStoryType>> available;
        std::vector<MetaStoryType> completed;
        std::string picked;
    };
    const engine::OrderedSet<MetaStoryType> all{HouseDreamAndPurchase, Friend, Fire_Alert, None,
                                                Bathroom_Accident};
    // The expected picks fit a list read up to index levelIndex, plus one when needIncreaseLevel
    // is set. With only Friend (index 1) on offer, level 0 gives none, and the flag brings Friend
    // into reach. At level 9 the whole list is in reach and the None at index 3 decides: offered,
    // it ends the search before Bathroom_Accident; not offered, it is stepped over.
    const Case cases[] = {
        {"day one", 0, false, all, {}, "HouseDreamAndPurchase"},
        {"day one offers only the first", 0, false, engine::OrderedSet<MetaStoryType>{Friend}, {}, "none"},
        {"a won first day reaches the second",
         0,
         true,
         engine::OrderedSet<MetaStoryType>{Friend},
         {},
         "Friend"},
        {"done stories are passed", 2, false, all, {HouseDreamAndPurchase}, "Friend"},
        {"no unlocked room", 9, false, std::nullopt, {}, "none"},
        {"an offered None closes the list",
         9,
         false,
         all,
         {HouseDreamAndPurchase, Friend, Fire_Alert},
         "none"},
        {"a None not offered is passed",
         9,
         false,
         engine::OrderedSet<MetaStoryType>{Fire_Alert, Bathroom_Accident},
         {Fire_Alert},
         "Bathroom_Accident"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stories completed in one row must not count in the next, so the statistics are fetched
        // and filled only after this.
        Restart();
        GameStatistics& statistics = GameStatistics::Instance();
        statistics.SetLevelIndex(c.levelIndex);
        statistics.SetNeedIncreaseLevel(c.needIncreaseLevel);
        for (MetaStoryType type : c.completed) statistics.CompleteMetaStory(type);
        handler.available = c.available;

        std::shared_ptr<Meta> meta = Meta::Create(&handler);
        EXPECT_EQ(StoryName(meta->ActiveStory().get()), c.picked);
        EXPECT_EQ(meta->IsBubbleEnabled(RoomType::None), c.picked != "none");
        EXPECT_FALSE(meta->IsStoryActive());
    }
}

TEST_F(MetaTest, AStartWithNothingToStartHandsTheHomeBackAtOnce) {
    MakeAvailable({HouseDreamAndPurchase});
    std::shared_ptr<Meta> meta = Meta::Create(&handler);
    // Makes sure that a story was on offer, so that the null after StartStory(None) shows it being
    // dropped.
    ASSERT_NE(meta->ActiveStory(), nullptr);

    // The room model would ask for the story of a room without one this way.
    meta->StartStory(None);
    EXPECT_EQ(meta->ActiveStory(), nullptr);
    // The start ends as interrupted, not completed. TakeCalls also empties the record, which is
    // why the second start below expects three calls again and not six.
    EXPECT_EQ(handler.TakeCalls(),
              (std::vector<std::string>{"prepare none", "interrupted none", "bubble kept"}));
    EXPECT_TRUE(dialogs->shown.empty());

    // The bubble's tap on a director without a story does the same.
    meta->StartStory();
    EXPECT_EQ(handler.TakeCalls(),
              (std::vector<std::string>{"prepare none", "interrupted none", "bubble kept"}));
}

// The expected values fit a progress of levelIndex % 3, plus one with the flag, and a goal at
// index levelIndex / 3 + 1. For {2, true} that is 2 + 1 = 3, a full period and not 0 of the next,
// with Friend at index 1. Level 9 gives 0 and index 4, since the None entry takes up index 3;
// level 12 gives index 5, past the end.
TEST_F(MetaTest, CountsTheDaysOfTheStoryPeriod) {
    struct Case {
        int levelIndex;
        bool needIncreaseLevel;
        int progress;
        std::string goal;
    };
    const Case cases[] = {
        {0, false, 0, "Friend"},
        {2, true, 3, "Friend"},
        {4, false, 1, "Fire_Alert"},
        {4, true, 2, "Fire_Alert"},
        {9, false, 0, "Bathroom_Accident"},
        // Past the list there is no goal.
        {12, false, 0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelIndex);
        GameStatistics& statistics = GameStatistics::Instance();
        statistics.SetLevelIndex(c.levelIndex);
        statistics.SetNeedIncreaseLevel(c.needIncreaseLevel);
        EXPECT_EQ(Meta::DaysPerMetaStory(), 3);
        EXPECT_EQ(Meta::MetaProgress(), c.progress);
        const MetaStoryData* goal = Meta::GetGoalStoryData();
        EXPECT_EQ(goal ? NameOf(goal->StoryType()) : "none", c.goal);
    }
}

}  // namespace
