// The home screen over the authored home scene: its answers to the stories' shop steps, the story
// photo's hold on touch input, the developer keys and the first visits' stories.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VariantPanelFixture.h"
#include "foundation/GameSettings.h"
#include "home/HomeHandler.h"
#include "home/Meta.h"
#include "home/MetaStory.h"
#include "home/ScenarioSimpleButton.h"
#include "home/ScenariosManager.h"
#include "level/GameState.h"
#include "level/HomeScreenServices.h"
#include "level/TutorialBlocker.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/CollectionPriceButton.h"
#include "screens/HomeScreen.h"
#include "screens/MetaBubble.h"
#include "screens/MetaProgressElement.h"
#include "screens/MetaStoryPhotoFactory.h"
#include "screens/MetaStoryPurchaseScreen.h"
#include "screens/MetaStoryScreen.h"
#include "support/InterfaceTestKit.h"
#include "ui/ButtonEffect.h"
#include "ui/UIScreenLayout.h"

namespace {

using testing_support::PaidProductDouble;

// Loads the authored home scene without opening the screen through its services, so the tests call
// the shop, photo and key handling straight on a screen that has not run its opening.
class HomeScreenTest : public testing_support::VariantPanelFixture {
protected:
    void SetUp() override {
        LoadHome();
        // This GameState is made by hand and given the main scene's event system before any test
        // runs, because TouchActive reads the touch lock through it.
        state = engine::GameObject::Create("GameState")->AddComponent<GameState>();
        state->_eventSystem = main.events;
        home = engine::FindObjectOfType<HomeScreen>(true);
        // A fatal failure in SetUp also skips the test body, so no test goes on with a null home.
        ASSERT_NE(home, nullptr);
        // The screen is handed the fixture's panel, so the panel that ShowShop opens is the one
        // the tests look at.
        home->skinElementsHandler = panel;
    }
    bool TouchActive() const { return state->IsTouchActive(); }

    GameState* state = nullptr;
    engine::Ref<HomeScreen> home;
};

// The second ShowShop runs inside the first step's callback, while HideButtonItems is still giving
// its answer. A screen that cleared its callback or closed the panel after that call would wipe
// out the step just asked for.
TEST_F(HomeScreenTest, AShopStepAnsweredByAnotherShopStepKeepsTheNewPanelAndItsCallback) {
    auto product = std::make_shared<PaidProductDouble>(HousePartSetType::LivingRoom_Floor);
    std::vector<bool> first, second;
    home->ShowShop(product, [&](bool bought) {
        first.push_back(bought);
        home->ShowShop(product, [&](bool bought2) { second.push_back(bought2); });
    });
    // The argument is the answer passed to the waiting step, so this true lands in first. The
    // second that follows gives an unwanted closing time to finish and show up.
    home->HideButtonItems(true);
    Seconds(1);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the second shop step's panel stays open";

    // Only the second step waits now. The false must reach it alone and close the panel, since no
    // further step follows.
    home->HideButtonItems(false);
    Seconds(1);
    EXPECT_EQ(first, std::vector<bool>{true}) << "the first step is answered once";
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// Touch is taken from the moment the photo is asked for, through its wait and its flight, and
// comes back only after the landing.
TEST_F(HomeScreenTest, TheStoryPhotoHoldsTouchUntilItHasLanded) {
    home->TryShowMetaStoryPhoto(MetaStoryType::None, 2);
    EXPECT_TRUE(TouchActive()) << "a story without an album entry has no photo";

    home->TryShowMetaStoryPhoto(MetaStoryType::Friend, 2);
    EXPECT_FALSE(TouchActive());
    // The second argument of the call is the wait in seconds, so 2.1 s is just past it and the
    // photo is already under way. The six seconds after that cover the flight.
    Seconds(2.1f);
    EXPECT_FALSE(TouchActive()) << "the photo is flying";
    Seconds(6);
    EXPECT_TRUE(TouchActive());
}

TEST_F(HomeScreenTest, APhotoWithNowhereToFlyGivesTouchBackAfterItsWait) {
    // Without the album button the photo has no place to land, so the wait alone decides how long
    // touch is held.
    home->_albumBtn = nullptr;
    home->TryShowMetaStoryPhoto(MetaStoryType::Friend, 2);
    Seconds(1);
    // The two holds overlap: the first lasts from 0 to 2 s, the second from 1 to 3 s. At 2.1 s the
    // end of the first must not release touch for the second, and at 3.1 s both are over.
    home->TryShowMetaStoryPhoto(MetaStoryType::Friend, 2);
    Seconds(1.1f);
    EXPECT_FALSE(TouchActive()) << "the second photo still waits";
    Seconds(1);
    EXPECT_TRUE(TouchActive());
}

TEST_F(HomeScreenTest, TheScreenGoneBeforeThePhotoLeavesTouchOn) {
    home->TryShowMetaStoryPhoto(MetaStoryType::Friend, 2);
    EXPECT_FALSE(TouchActive());
    engine::Destroy(home->gameObject());
    // A tenth of a second is far inside the two-second wait, so touch can only be back because the
    // screen went away, not because the wait ran out.
    Seconds(0.1f);
    EXPECT_TRUE(TouchActive());
}

TEST_F(HomeScreenTest, TheDeveloperKeysWorkOnlyInCheatBuilds) {
    ::HouseRoomsHandler& rooms = HomeHandler::Instance()->HouseRoomsHandler();
    // The points are compared with this starting value, so the test does not depend on what the
    // loaded progress holds.
    const int points = rooms.PointsToUnlockRooms();
    // The pass without cheats has to come first: the pass with them ends with touch held by the
    // waiting photo, which would spoil the check that ordinary builds keep touch on.
    for (bool cheats : {false, true}) {
        GameSettings::Instance().SetEnableCheatBuild(cheats);
        engine::Keyboard::InjectPress(engine::KeyCode::M);
        engine::Keyboard::InjectPress(engine::KeyCode::Alpha0);
        Seconds(0.1f);
        // With cheats on the two keys together add five points, and with cheats off the same
        // presses leave the count as it was.
        EXPECT_EQ(rooms.PointsToUnlockRooms(), points + (cheats ? 5 : 0)) << cheats;
        EXPECT_EQ(TouchActive(), !cheats) << "the photo key holds touch while the photo waits";
    }
}

}  // namespace

// The screen opened as the level session opens it, over the saved progress the test has set up.
class OpenedHomeScreenTest : public testing_support::VariantPanelFixture {
protected:
    // Progress has to be set up before this call, as the screen takes its texts and buttons from
    // it while opening. The second and a half lets the opening animations come to rest before a
    // test reads scales.
    void Open() {
        LoadHomeSceneThroughTheScreen();
        home = engine::FindObjectOfType<HomeScreen>();
        ASSERT_NE(home, nullptr);
        Seconds(1.5f);
    }
    void LoadHomeSceneThroughTheScreen() {
        main.Load();
        // The callback is how the screen reports that it was left, so closed counts departures and
        // not just whether one happened.
        HomeScreenServices::Instance()->Show([this] { ++closed; }, false, {});
        Seconds(2 * kFrame);
    }
    // The home hides its buttons by shrinking them to zero and shows them at one, so a test tells
    // the two apart by the x scale and not by the active flag.
    static float Scale(engine::Component* component) { return component->transform()->localScale().x; }

    engine::Ref<HomeScreen> home;
    int closed = 0;
};

TEST_F(OpenedHomeScreenTest, TheDayTextNamesTheDayToBePlayed) {
    struct Case {
        bool firstStartCompleted;
        bool won;
        std::string text;
    };
    // Level index 2 counts from zero and means day 3. A won level still to be counted moves the
    // text on to day 4, while an unfinished first start gives the job text even though that case
    // is won too.
    for (const Case& c :
         {Case{true, true, "DAY 4"}, Case{true, false, "DAY 3"}, Case{false, true, "GET A JOB"}}) {
        SCOPED_TRACE(c.text);
        GameStatistics& statistics = Reloaded();
        statistics.SetLevelIndex(2);
        statistics.SetNeedIncreaseLevel(c.won);
        // The house story stands for the first start: while it is untold, the day number is not
        // shown.
        if (c.firstStartCompleted) statistics.CompleteMetaStory(MetaStoryType::HouseDreamAndPurchase);
        Open();
        ASSERT_TRUE(home->_nextDayText);
        EXPECT_EQ(home->_nextDayText->text(), c.text);
        // The scene must be gone before the next case, or the search in Open could find this home
        // again. Resetting the data manager keeps one case's progress out of the next.
        engine::SceneManager::UnloadSceneAsync(home->gameObject()->scene());
        Seconds(2 * kFrame);
        GameDataManager::ResetInstance();
    }
}

TEST_F(OpenedHomeScreenTest, TheSwitcherComesFromLevelFiveAndTheLookShopOnlyWithUnlockedLooks) {
    // The two levels on either side of the limit: index 3 is level 4 and hides the switcher, index
    // 4 is level 5 and shows it.
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        GameStatistics& statistics = Reloaded();
        statistics.SetLevelIndex(level - 1);
        // With the girl's story told too, no story waits on the bubble and the home offers the day.
        statistics.CompleteMetaStory(MetaStoryType::HouseDreamAndPurchase);
        statistics.CompleteMetaStory(MetaStoryType::Friend);
        Open();
        EXPECT_EQ(home->_availableElementsSwitcher->gameObject()->activeSelf(), level >= 5);
        EXPECT_FLOAT_EQ(Scale(home->_albumBtn.get()), 1);
        EXPECT_FLOAT_EQ(Scale(home->_lookShopBtn.get()), 0) << "no look is unlocked";
        // Its flare's effect bounces the button a little above its size.
        EXPECT_GE(Scale(home->_btnNextDayGroup.get()), 1.0f);
        engine::SceneManager::UnloadSceneAsync(home->gameObject()->scene());
        Seconds(2 * kFrame);
        GameDataManager::ResetInstance();
    }
}

TEST_F(OpenedHomeScreenTest, ThePanelAnswersAWaitingShopStepTrueOnAPurchaseAndFalseOnClosing) {
    Reloaded().CompleteMetaStory(MetaStoryType::HouseDreamAndPurchase);
    Open();
    // Here the panel is the one the screen wired up itself while opening, so the test covers the
    // real connections and not a panel put in from outside.
    panel = home->skinElementsHandler.get();
    ASSERT_NE(panel, nullptr);
    auto product = std::make_shared<PaidProductDouble>(HousePartSetType::LivingRoom_Floor);
    std::vector<bool> answers;
    home->ShowShop(product, [&](bool bought) { answers.push_back(bought); });
    EXPECT_TRUE(home->_touchBlocker->gameObject()->activeSelf());
    // The blocker lies under the open panel and takes taps beside it. Such a tap closes the panel
    // and counts as a refusal, which gives the first answer, false.
    home->_touchBlocker->onClick.Raise();
    Seconds(1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    home->ShowShop(product, [&](bool bought) { answers.push_back(bought); });
    // The panel's purchase event is raised directly, so no payment runs. The list must end as
    // false then true: the step already answered by the closing is not answered again.
    panel->OnSomeSkinWasPurchased.Raise(true);
    Seconds(1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "a purchase closes the panel at once";
    EXPECT_FALSE(home->_touchBlocker->gameObject()->activeSelf());
}

TEST_F(OpenedHomeScreenTest, TheNextDayLeavesOnceEvenWithTheHomeInterstitialOnAndNoneLoaded) {
    // The interstitial is switched on but no ad is loaded, so leaving must not wait for one to be
    // shown.
    StartSdk(R"({"game_settings": {"HomeInterstitialEnabled": 1}})");
    Reloaded().CompleteMetaStory(MetaStoryType::HouseDreamAndPurchase);
    Open();
    home->_nextDayButton->onClick.Raise();
    // The second tap comes before any frame has passed, when the first has had no time to remove
    // the screen. The count of one shows that it is ignored.
    home->_nextDayButton->onClick.Raise();
    Seconds(1.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::FindObjectOfType<HomeScreen>(), nullptr);
}

TEST_F(OpenedHomeScreenTest, AStoryWithoutAnAlbumEntryCelebratesWithoutAPhoto) {
    Reloaded().CompleteMetaStory(MetaStoryType::HouseDreamAndPurchase);
    Open();
    // The stories come from a Meta made here, so the test can pick any type without waiting for
    // the home to offer it.
    std::shared_ptr<Meta> meta = Meta::Create(nullptr, MetaStoryType::None);
    for (MetaStoryType type : {MetaStoryType::LivingRoom_TV, MetaStoryType::Kitchen_Flowers}) {
        SCOPED_TRACE(static_cast<int>(type));
        std::shared_ptr<MetaStory> story = meta->GetMetaStory(home.get(), type, false);
        ASSERT_NE(story, nullptr);
        // This call and RestoreAfterStoryCompleted are a pair: the first locks the interface, the
        // second unlocks it and starts the celebration.
        home->PrepareBeforeStoryStarted(story.get());
        EXPECT_TRUE(home->IsUILocked());
        home->RestoreAfterStoryCompleted(story.get());
        EXPECT_FALSE(home->IsUILocked());
        // A photo waits about two seconds before it flies, so counting earlier would find none for
        // either story.
        Seconds(2.1f);
        auto* photos = engine::FindObjectOfType<MetaStoryPhotoFactory>();
        ASSERT_NE(photos, nullptr);
        int flying = 0;
        for (int i = 0; i < photos->transform()->childCount(); ++i)
            flying += photos->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        // Kitchen_Flowers has an album entry and sends exactly one photo. LivingRoom_TV has none,
        // and its zero shows that the celebration goes on without one.
        EXPECT_EQ(flying, type == MetaStoryType::Kitchen_Flowers ? 1 : 0);
        Seconds(6);
    }
}

TEST_F(OpenedHomeScreenTest, TheDayProgressRowIsHeldButNeverFilledOrShown) {
    Open();
    MetaProgressElement* dots = home->_metaProgressElement.get();
    ASSERT_NE(dots, nullptr);
    Seconds(3);
    EXPECT_TRUE(dots->Items().empty()) << "the screen calls none of its operations";
    // The row counts as visible only if it is active, has a group and that group is not
    // transparent, so any one of these being false is enough to pass.
    EXPECT_FALSE(dots->gameObject()->activeInHierarchy() && dots->_progressGroup &&
                 dots->_progressGroup->alpha() > 0)
        << "nothing on the home screen reveals it";
}

// The screen opened with the stories as the authored home has them: the scene's scenario runner and
// the next-day group. The player pages every dialog, taps every scenario button and pays on the story
// purchase screen.
class StoryHomeScreenTest : public OpenedHomeScreenTest {
protected:
    void OpenWithStories() {
        // The hand is made once and before the screen opens, so that the home already finds it
        // when it first wants to point at a button.
        if (!TutorialBlocker::Instance()) MakeTutorialHand();
        Open();
    }
    // The lane's tutorial hand, as the main scene has it.
    static void MakeTutorialHand() {
        engine::Canvas* canvas = testing_support::CreateCanvas("Tutorial", 50);
        engine::RectTransform* blocker = testing_support::CreateRect("TutorialBlocker", canvas->transform());
        blocker->gameObject()->AddComponent<TutorialBlocker>()->_handBack =
            testing_support::CreateRect("HandBack", blocker);
    }
    // Plays one frame's worth of a player's input. Dialogs are paged by real touches, while
    // scenario and purchase buttons are pressed by raising their click event, without going
    // through touch.
    void Player() {
        // Taps are kept at least a quarter of a second of game time apart, so that a dialog is not
        // touched on every frame.
        if (UIScreenLayout::FindScreen<MetaStoryScreen>() && engine::Time::time() - _lastTap >= 0.25f) {
            engine::Input::InjectTouchDown(0, {540, 960});
            engine::Input::InjectTouchUp(0);
            _lastTap = engine::Time::time();
        }
        for (ScenarioSimpleButton* button : engine::FindObjectsOfType<ScenarioSimpleButton>())
            if (button->Visible() && button->Button() && button->gameObject()->activeInHierarchy())
                button->Button()->onClick.Raise();
        if (auto* purchase = engine::FindObjectOfType<MetaStoryPurchaseScreen>())
            if (purchase->_priceButton && purchase->_priceButton->_button &&
                purchase->_priceButton->_button->gameObject()->activeInHierarchy())
                purchase->_priceButton->_button->onClick.Raise();
    }
    // Runs the game with the player's input until the condition holds or the limit, in seconds of
    // game time, is used up. The condition is tested before each frame, so nothing is pressed once
    // it is met, and again at the end so that the last frame counts.
    bool PlayUntil(const std::function<bool()>& done, float limit) {
        for (float t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            Player();
            game.Tick(kFrame);
        }
        return done();
    }
    // Gives null when no hand exists, so comparing it with a button fails plainly instead of
    // crashing.
    static engine::Button* HandButton() {
        TutorialBlocker* hand = TutorialBlocker::Instance();
        return hand ? hand->ShownButton() : nullptr;
    }

private:
    // Starting below zero lets the first tap go out even at time 0, since 0 - (-1) is more than
    // 0.25.
    float _lastTap = -1;
};

TEST_F(StoryHomeScreenTest, TheFirstStartTellsTheHouseStoryAndThenOffersOnlyTheNextDay) {
    Reloaded();
    OpenWithStories();
    ASSERT_TRUE(home->_btnNextDayGroup && home->_scenariosManager);
    EXPECT_EQ(home->_nextDayText->text(), "GET A JOB");
    ASSERT_NE(home->GetMeta(), nullptr);
    ASSERT_NE(home->GetMeta()->ActiveStory(), nullptr);
    EXPECT_EQ(home->GetMeta()->ActiveStory()->StoryType(), MetaStoryType::HouseDreamAndPurchase);
    EXPECT_TRUE(home->GetMeta()->IsStoryActive()) << "the story starts without a tap";
    EXPECT_FALSE(home->_metaBubble->IsActive());

    // The purchase saves the story as told; its last scenes play on after it.
    ASSERT_TRUE(PlayUntil(
        [this] {
            // The story is fetched anew on every call because the active one changes while
            // playing. No story at all ends the wait as well as a different one does.
            const std::shared_ptr<MetaStory>& story = home->GetMeta()->ActiveStory();
            return !story || story->StoryType() != MetaStoryType::HouseDreamAndPurchase;
        },
        120));
    EXPECT_TRUE(GameStatistics::Instance().IsCompletedMetaStory(MetaStoryType::HouseDreamAndPurchase));
    // The next-day group appears with an animation, so its scale and alpha are read only after it
    // has had time to finish.
    Seconds(2);
    EXPECT_FLOAT_EQ(Scale(home->_btnNextDayGroup.get()), 1);
    EXPECT_FLOAT_EQ(home->_btnNextDayGroup->alpha(), 1);
    EXPECT_TRUE(home->_nextDayButtonEffect->IsRunning());
    EXPECT_EQ(HandButton(), home->_nextDayButton.get());
    EXPECT_FLOAT_EQ(Scale(home->_albumBtn.get()), 0) << "only the next day is offered";
    EXPECT_FLOAT_EQ(Scale(home->_lookShopBtn.get()), 0);
    // The update is asked for explicitly, to show that the bubble stays away even on request and
    // not merely because nobody asked.
    home->UpdateMetaBubble(false);
    Seconds(1);
    EXPECT_FALSE(home->_metaBubble->IsActive()) << "no bubble for the rest of the visit";
}

TEST_F(StoryHomeScreenTest, TheOfferedFriendStoryPointsTheHandAtTheBubbleInPlaceOfTheNextDay) {
    GameStatistics& statistics = Reloaded();
    statistics.CompleteMetaStory(MetaStoryType::HouseDreamAndPurchase);
    // With the house story told and a won day still to be counted, the friend's story is the next
    // on offer.
    statistics.SetNeedIncreaseLevel(true);
    OpenWithStories();
    ASSERT_NE(home->GetMeta()->ActiveStory(), nullptr);
    EXPECT_EQ(home->GetMeta()->ActiveStory()->StoryType(), MetaStoryType::Friend);
    Seconds(3);
    EXPECT_TRUE(home->_metaBubble->IsActive());
    // One hand serves both offers, so it has to point at the bubble while the next-day group stays
    // shrunk to zero.
    EXPECT_EQ(HandButton(), home->_metaBubble->Button());
    EXPECT_FLOAT_EQ(Scale(home->_btnNextDayGroup.get()), 0) << "no next day before the friend's story";
}
