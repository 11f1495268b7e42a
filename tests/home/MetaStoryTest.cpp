// A told story played through its steps: dialog lines, scenes and a shop, in order; a shop closed
// unbought and the resume that follows; an item owned already; screens that are not there; and a
// story replaced while one of its scenes still plays.
#include "home/MetaStory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryMachineFixture.h"
#include "foundation/GameStatistics.h"
#include "home/ISkippable.h"
#include "home/ScenarioBehaviour.h"
#include "home/ScenariosManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"

using namespace testing_support;
using enum MetaStoryType;
using Calls = std::vector<std::string>;

namespace {

// The bed story sells its set in the variant panel; the fire story sells its own item on the purchase
// screen. Each starts with a scene whose end state can be applied at once.
constexpr std::string_view kStories = R"({
  "_metaStories": [
    {"_storyType": "Bedroom_Bed", "_roomType": "Bedroom",
     "_preStoryStep": {"_id": "bed_props", "_type": "Action"},
     "_storySteps": [
       {"_id": "story_intro", "_type": "Action"},
       {"_type": "Dialog", "_messages": [{"_message": "A bed!", "_speaker": "Girl"}]},
       {"_type": "Shop"},
       {"_id": "bed_outro", "_type": "Action"}
     ]},
    {"_storyType": "Friend", "_storySteps": [{"_id": "friend_walk", "_type": "Action"}]},
    {"_storyType": "Fireplace_Accident", "_storySteps": [{"_id": "story_intro", "_type": "Action"}]},
    {"_storyType": "Home_Light_Repairing"},
    {"_storyType": "Fire_Alert", "_roomType": "Kitchen",
     "_storySteps": [
       {"_id": "story_intro", "_type": "Action"},
       {"_id": "extinguisher", "_type": "Shop"},
       {"_type": "Dialog", "_messages": [{"_message": "Safe now."}]}
     ]}
  ]
})";

// A scene that the story may pass over on a resume.
class SkippableScene : public ScenarioBehaviour, public ISkippable {
public:
    engine::Routine Run() override { co_return; }
    void Skip() override {}
};

class MetaStoryTest : public StoryMachineFixture {
protected:
    MetaStoryTest() {
        ChangeSettings(kStories);
        engine::Resources::Register("Scenarios/story_intro", [] {
            auto* root = engine::GameObject::Create("story_intro");
            root->AddComponent<SkippableScene>();
            return root;
        });
        handler.runner = engine::GameObject::Create("ScenariosManager")->AddComponent<ScenariosManager>();
    }

    std::shared_ptr<Meta> Started(MetaStoryType type) {
        std::shared_ptr<Meta> meta = Meta::Create(&handler, type);
        meta->StartStory();
        return meta;
    }
};

TEST_F(MetaStoryTest, PlaysItsStepsInOrderAndCountsAsDoneFromThePurchase) {
    MakeAvailable({Bedroom_Bed, Friend});
    std::shared_ptr<Meta> meta = Meta::Create(&handler, Bedroom_Bed);
    // The props of the story are set up as soon as it is made.
    EXPECT_EQ(handler.TakeCalls(), (Calls{"run quietly bed_props"}));

    meta->StartStory();
    EXPECT_EQ(handler.TakeCalls(), (Calls{"prepare Bedroom_Bed", "run story_intro"}));
    EXPECT_TRUE(meta->IsStoryActive());
    EXPECT_FALSE(meta->IsBubbleEnabled(RoomType::Bedroom));
    EXPECT_TRUE(GameStatistics::Instance().IsMetaStoryStarted(Bedroom_Bed));

    handler.EndScene("story_intro");
    EXPECT_EQ(dialogs->shown, (std::vector<std::string>{"A bed!"}));
    dialogs->Close();
    EXPECT_EQ(handler.TakeCalls(), (Calls{"shop Bedroom_Bed"}));
    EXPECT_FALSE(GameStatistics::Instance().IsCompletedMetaStory(Bedroom_Bed));

    handler.AnswerShop(true);
    // The outro plays with the story already counted as done.
    EXPECT_EQ(handler.TakeCalls(), (Calls{"paid Bedroom_Bed", "run bed_outro"}));
    EXPECT_TRUE(GameStatistics::Instance().IsCompletedMetaStory(Bedroom_Bed));
    EXPECT_EQ(meta->ActiveStory()->StoryType(), Bedroom_Bed);

    handler.EndScene("bed_outro");
    EXPECT_EQ(handler.TakeCalls(), (Calls{"completed Bedroom_Bed", "bubble"}));
    // The next story of the list that the day reaches: the bed was the first, the friend the second.
    EXPECT_EQ(meta->ActiveStory(), nullptr);
    GameStatistics::Instance().SetNeedIncreaseLevel(true);
    meta->TryCreateNewStory();
    EXPECT_EQ(StoryName(meta->ActiveStory().get()), "Friend");
}

TEST_F(MetaStoryTest, AShopClosedUnboughtInterruptsAndTheNextTapResumesAtTheShop) {
    MakeAvailable({Bedroom_Bed});
    std::shared_ptr<Meta> meta = Started(Bedroom_Bed);
    handler.EndScene("story_intro");
    dialogs->Close();
    handler.TakeCalls();

    handler.AnswerShop(false);
    EXPECT_EQ(handler.TakeCalls(), (Calls{"interrupted Bedroom_Bed", "bubble kept"}));
    EXPECT_EQ(meta->ActiveStory()->StoryType(), Bedroom_Bed);
    EXPECT_EQ(meta->ActiveStory()->ActiveStep(), nullptr);
    EXPECT_TRUE(meta->IsBubbleEnabled(RoomType::None));
    EXPECT_FALSE(GameStatistics::Instance().IsCompletedMetaStory(Bedroom_Bed));

    // The intro's end state is applied at once and the dialog, which cannot be passed over, plays.
    meta->StartStory();
    EXPECT_EQ(handler.TakeCalls(), (Calls{"prepare Bedroom_Bed", "skip story_intro"}));
    EXPECT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(meta->ActiveStory()->StepIndex(), 1);
    dialogs->Close();
    EXPECT_EQ(handler.TakeCalls(), (Calls{"shop Bedroom_Bed"}));
}

TEST_F(MetaStoryTest, AStoryWithNothingLeftToRunCompletes) {
    // The game was left in the story's only scene.
    MakeAvailable({Fireplace_Accident});
    GameStatistics::Instance().StartMetaStory(Fireplace_Accident);
    std::shared_ptr<Meta> meta = Started(Fireplace_Accident);
    EXPECT_EQ(handler.TakeCalls(), (Calls{"prepare Fireplace_Accident", "skip story_intro",
                                          "completed Fireplace_Accident", "bubble"}));
    EXPECT_TRUE(GameStatistics::Instance().IsCompletedMetaStory(Fireplace_Accident));

    // So does a story without steps, on its first start.
    std::shared_ptr<Meta> empty = Started(Home_Light_Repairing);
    EXPECT_EQ(handler.TakeCalls(),
              (Calls{"prepare Home_Light_Repairing", "completed Home_Light_Repairing", "bubble"}));
}

TEST_F(MetaStoryTest, SellsAStorysOwnItemOnThePurchaseScreen) {
    MakeAvailable({Fire_Alert});
    std::shared_ptr<Meta> meta = Started(Fire_Alert);
    handler.EndScene("story_intro");
    EXPECT_EQ(purchases->shown, (std::vector<std::string>{"extinguisher"}));

    purchases->Close(true);
    EXPECT_TRUE(GameStatistics::Instance().IsCompletedMetaStory(Fire_Alert));
    EXPECT_EQ(dialogs->shown, (std::vector<std::string>{"Safe now."}));
    dialogs->Close();
    EXPECT_EQ(handler.TakeCalls(), (Calls{"prepare Fire_Alert", "run story_intro", "paid Fire_Alert",
                                          "completed Fire_Alert", "bubble"}));
}

TEST_F(MetaStoryTest, AnItemOwnedAlreadyIsNotSoldAgain) {
    // The game was left in the outro after the purchase was saved and before the story was: the
    // story resumes at its shop, which passes on at once.
    MakeAvailable({Bedroom_Bed, Fire_Alert});
    GameStatistics& statistics = GameStatistics::Instance();
    statistics.StartMetaStory(Bedroom_Bed);
    statistics.ProductWasSelected("bed_1");
    statistics.StartMetaStory(Fire_Alert);
    statistics.ProductWasPaid("extinguisher", "home", std::nullopt, false);

    std::shared_ptr<Meta> bed = Started(Bedroom_Bed);
    dialogs->Close();
    EXPECT_EQ(handler.TakeCalls(), (Calls{"run quietly bed_props", "prepare Bedroom_Bed", "skip story_intro",
                                          "paid Bedroom_Bed", "run bed_outro"}));
    EXPECT_TRUE(statistics.IsCompletedMetaStory(Bedroom_Bed));

    std::shared_ptr<Meta> fire = Started(Fire_Alert);
    EXPECT_TRUE(purchases->shown.empty());
    EXPECT_TRUE(statistics.IsCompletedMetaStory(Fire_Alert));
    EXPECT_EQ(dialogs->shown.back(), "Safe now.");
}

TEST_F(MetaStoryTest, WithoutItsScreensADialogPassesOnAndAShopEndsUnbought) {
    MetaStoryScreenServices::SetInstance(nullptr);
    MetaStoryPurchaseScreenServices::SetInstance(nullptr);
    MakeAvailable({Fire_Alert});
    engine::LogCapture log;
    std::shared_ptr<Meta> meta = Started(Fire_Alert);
    handler.TakeCalls();

    handler.EndScene("story_intro");
    EXPECT_EQ(handler.TakeCalls(), (Calls{"interrupted Fire_Alert", "bubble kept"}));
    EXPECT_FALSE(GameStatistics::Instance().IsCompletedMetaStory(Fire_Alert));

    GameStatistics::Instance().ProductWasPaid("extinguisher", "home", std::nullopt, false);
    meta->StartStory();
    // Paid, the story reaches its last line, which no screen shows: the story completes.
    EXPECT_EQ(handler.TakeCalls(), (Calls{"prepare Fire_Alert", "skip story_intro", "paid Fire_Alert",
                                          "completed Fire_Alert", "bubble"}));
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error ? 1 : 0;
    EXPECT_EQ(errors, 2);
}

TEST_F(MetaStoryTest, AStoryReplacedByARoomUnlockIsDetached) {
    MakeAvailable({Bedroom_Bed, Friend});
    std::shared_ptr<Meta> meta = Started(Bedroom_Bed);
    std::shared_ptr<MetaStory> replaced = meta->ActiveStory();

    meta->StartStory(Friend);
    handler.TakeCalls();
    // The runner stops the bed's intro for the friend's scene and calls it back: the bed story, kept
    // alive here, neither advances nor opens its dialog.
    handler.EndScene("story_intro");
    EXPECT_TRUE(handler.TakeCalls().empty());
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(replaced->StepIndex(), 0);

    handler.EndScene("friend_walk");
    // The bed story, never finished, is offered again and sets its props up anew.
    EXPECT_EQ(handler.TakeCalls(), (Calls{"completed Friend", "run quietly bed_props", "bubble"}));
    EXPECT_TRUE(GameStatistics::Instance().IsCompletedMetaStory(Friend));
    EXPECT_FALSE(GameStatistics::Instance().IsCompletedMetaStory(Bedroom_Bed));
}

}  // namespace
