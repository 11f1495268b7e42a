// The day loop on the authored main scene: the real HUD, stick, splash and session, the stand-in home
// screen, the result screen, and the test level, played as a player would through the screens' buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "characters/Joystick.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "level/GameState.h"
#include "level/HintArrow.h"
#include "level/HintArrowFactory.h"
#include "level/QuestTrigger.h"
#include "level/Vfx.h"
#include "level/VfxFactory.h"
#include "platform/content/ContentLibrary.h"
#include "platform/input/Input.h"
#include "platform/json/Json.h"
#include "platform/render/Graphics.h"
#include "platform/sdk/ZeloKit.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "screens/HomeScreen.h"
#include "screens/ResultScreen.h"
#include "screens/RewardedVideoButton.h"
#include "services/LocalizationHelper.h"
#include "support/InterfaceTestKit.h"
#include "support/TempFolder.h"
#include "ui/HUDManager.h"
#include "ui/HintsHandler.h"
#include "ui/InteractionElement.h"
#include "ui/InteractionElementsHandler.h"
#include "ui/RateAppScreen.h"
#include "ui/StoryScreen.h"

namespace {

using Element = HUDManager::HUDElementType;

// gtest builds a new fixture for each test, so each one starts with its own temporary folder and
// engine. The constructor swaps in a two-day level list, StartGame opens the home screen, and
// RunUntil steps frames until the next screen or level object exists. GameSettings is one shared
// object, so the destructor has to put the saved copy back.
class DayLoopTest : public ::testing::Test {
protected:
    // The copy is taken in the initializer list, before the body overwrites the level list, so it
    // holds the settings as they were on entry.
    DayLoopTest() : _authored(GameSettings::Instance()) {
        engine::DataFolder::Set(folder.Path());
        SettingsOverrideGate::Reset();
        GameDataManager::ResetInstance();
        // The content folder is found from this source file's own path:
        // tests/screens/../../content is the content folder beside tests. If the compiler was
        // given a relative path, the result depends on the working directory.
        EXPECT_TRUE(
            engine::ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
        // The order of the list is the order of the days: index 0 is Level_Test and index 1 is
        // Level_Second, which the tests below compare with LevelIndex.
        EXPECT_TRUE(
            engine::json::Populate(R"({"_levels": [{"_scene": "Level_Test"}, {"_scene": "Level_Second"}]})",
                                   GameSettings::Instance()));
        // The second day, built in code: a goal is all the HUD needs to see of it.
        engine::SceneManager::RegisterBuilder("Level_Second", [](engine::Scene) {
            engine::GameObject::Create("Goal")->AddComponent<QuestTrigger>();
        });
    }
    // This body runs before the members are destroyed, so the store is closed while the temporary
    // folder still exists.
    ~DayLoopTest() override {
        GameSettings::Instance() = _authored;
        GameDataManager::ResetInstance();
        engine::KeyValueStore::CloseCurrent();
        SettingsOverrideGate::Reset();
    }
    void Frames(int count) { testing_support::Frames(game, count); }
    template <class T>
    T* RunUntil(int limit = 240) {
        // It looks before it steps, so an object that already exists is returned without running a
        // frame. With a limit of 240 there are 240 looks and 240 frames; what appears only in the
        // last frame is not seen, and the result is null.
        for (int i = 0; i < limit; ++i) {
            if (T* found = engine::FindObjectOfType<T>()) return found;
            Frames(1);
        }
        return nullptr;
    }
    // Loads the authored main scene and starts the SDK; the home screen opens.
    HomeScreen* StartGame() {
        // EXPECT is used because gtest's fatal checks need a function that returns void. A failed
        // load therefore carries on, and the callers test the returned pointer.
        EXPECT_TRUE(engine::SceneManager::LoadScene("Main").IsValid());
        engine::ZeloKitConfig keys;
        keys.appKey = "testkey";
        keys.attributionKey = "TESTATTRIBUTION00000000000000000";
        engine::ZeloKit::init(keys);
        return RunUntil<HomeScreen>();
    }
    // A fresh start tells the story before its first day: a tap a quarter second until it has gone.
    void PageTheStory() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on to its own checks.
        ASSERT_NE(RunUntil<StoryScreen>(60), nullptr);
        for (int i = 0; i < 40; ++i) {
            // The screen is looked up again in each round, because it may have closed during the
            // last 15 frames and an old pointer could then dangle.
            StoryScreen* story = engine::FindObjectOfType<StoryScreen>();
            if (!story) return;
            story->_button->onClick.Raise();
            Frames(15);
        }
        // The last look comes after 39 taps, or 585 frames; a story still open then gets a
        // fortieth tap and fails here.
        FAIL() << "the story did not close";
    }
    static int Shown() { return static_cast<int>(HUDManager::Instance()->ActiveElements()); }

    // Members are destroyed in reverse order, so the folder stands before the engine in order to
    // outlive it.
    testing_support::TempFolder folder;
    engine::Engine game;

private:
    GameSettings _authored;
};

TEST_F(DayLoopTest, FromHomeThroughTwoDaysWithTheHudOfEachLevel) {
    HomeScreen* home = StartGame();
    ASSERT_NE(HUDManager::Instance(), nullptr);
    ASSERT_NE(home, nullptr);
    home->_nextDayButton->onClick.Raise();
    ASSERT_NE(RunUntil<QuestTrigger>(), nullptr);
    PageTheStory();
    Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level_Test");
    EXPECT_EQ(Shown(), 404) << "the first level shows neither the pause button nor the progress";

    auto* session = GameState::Instance();
    // The hero is not walked to the goal: the session is told directly, with the delay the goal
    // itself carries.
    session->CompleteScene(engine::FindObjectOfType<QuestTrigger>()->_completeSceneDelay);
    ResultScreen* result = RunUntil<ResultScreen>(120);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(GameStatistics::Instance().NeedIncreaseLevel());
    // The first day offers only the tutorial day button; with the default remote settings it leads
    // home, through the rate pop-up of the first day.
    result->_tutorDayButton->onClick.Raise();
    RateAppScreen* rate = RunUntil<RateAppScreen>(240);
    ASSERT_NE(rate, nullptr);
    rate->_closeButton->onClick.Raise();
    home = RunUntil<HomeScreen>(240);
    ASSERT_NE(home, nullptr);
    home->_nextDayButton->onClick.Raise();
    // Waiting for the index first keeps the next search from being satisfied by a goal left over
    // from the first day. If the index never moves, the loop gives up after 240 frames and the
    // LevelIndex check below fails.
    for (int i = 0; i < 240 && GameStatistics::Instance().LevelIndex() == 0; ++i) Frames(1);
    ASSERT_NE(RunUntil<QuestTrigger>(), nullptr);
    Frames(2);
    EXPECT_EQ(GameStatistics::Instance().LevelIndex(), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level_Second");
    EXPECT_TRUE(session->IsSessionActive());
    EXPECT_EQ(Shown(), 438) << "later levels show every in-level element";
}

TEST_F(DayLoopTest, HomeAskedForWhileALevelIsSkippedLeavesNoLevelUnderTheHomeScreen) {
    HomeScreen* home = StartGame();
    ASSERT_NE(home, nullptr);
    home->_nextDayButton->onClick.Raise();
    ASSERT_NE(RunUntil<QuestTrigger>(), nullptr);
    Frames(2);

    auto* session = GameState::Instance();
    session->SkipCurrentLevel();
    // A single frame lets the skip get under way, so the request for home arrives in the middle of
    // it.
    Frames(1);
    session->GoHomeScreen("pause", true, {});
    home = RunUntil<HomeScreen>();
    ASSERT_NE(home, nullptr);
    // A level that finishes loading late would appear during these frames; checking at once could
    // miss it.
    Frames(60);
    EXPECT_EQ(engine::FindObjectOfType<QuestTrigger>(), nullptr);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Level_Test").isLoaded());
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Level_Second").isLoaded());
    EXPECT_FALSE(session->IsSessionActive());

    // The skip counted: leaving home plays the second day, once.
    home->_nextDayButton->onClick.Raise();
    ASSERT_NE(RunUntil<QuestTrigger>(), nullptr);
    Frames(60);
    // Exactly one goal shows that the level was not loaded twice; the frames before it give a
    // second copy time to turn up.
    EXPECT_EQ(engine::FindObjectsOfType<QuestTrigger>().size(), 1u);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level_Second");
    EXPECT_TRUE(session->IsSessionActive());
}

TEST_F(DayLoopTest, TheMainSceneWiresTheSkipOfferTheTakeButtonsAndTheLanguage) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Main").IsValid());
    Frames(1);
    HUDManager* hud = HUDManager::Instance();
    ASSERT_NE(hud, nullptr);

    // The cast gives null if the scene wired another kind of button to this field, so the
    // assertion below checks the type as well as the link.
    auto* skip = dynamic_cast<RewardedVideoButton*>(hud->_slipButton.get());
    ASSERT_NE(skip, nullptr) << "the skip offer is a rewarded-video button";
    EXPECT_EQ(skip->gameObject()->name(), "SlipButton");
    EXPECT_NE(skip->targetGraphic(), nullptr);
    ASSERT_TRUE(skip->_content && skip->_loadingIcon);
    EXPECT_TRUE(skip->gameObject()->transform()->Find("Content"));
    // The slide starts at 0.3 of the HUD's width, not of the button's holder.
    hud->_skipLevelHandler->ShowButton(true);
    // The HUD is 1080 wide here, so the start is at 324. No frame has run since ShowButton, so the
    // slide has not moved on yet.
    EXPECT_FLOAT_EQ(hud->_skipLevelHandler->transform()->localPosition().x, 0.3f * 1080);

    auto* takeButtons = dynamic_cast<InteractionElementsHandler*>(hud->_interactionElementsHandler.get());
    ASSERT_NE(takeButtons, nullptr);
    ASSERT_TRUE(takeButtons->_interactionElementTemplate);
    EXPECT_EQ(takeButtons->_interactionElementTemplate->gameObject()->name(), "InteractionElement");
    takeButtons->SetActive(true);
    // The number 7 is the key that ties the element created here to the one shown on the next
    // line.
    takeButtons->CreateElement(7, InteractionSettings());
    takeButtons->ShowElement(7, false);
    EXPECT_NE(engine::FindObjectOfType<InteractionElement>(), nullptr)
        << "a take button is made from the template";

    ASSERT_NE(engine::FindObjectOfType<LocalizationHelper>(), nullptr);
    EXPECT_EQ(LocalizationHelper::CurrentFont(), "Fonts/EnglishFamily") << "its set-up ran at creation";
}

// The effect templates wait inactive under the factory and draw nothing until an effect is asked for.
TEST_F(DayLoopTest, TheMainScenesEffectsPlayAsAuthored) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Main").IsValid());
    Frames(1);
    ASSERT_NE(VfxFactory::Instance(), nullptr);
    EXPECT_EQ(VfxFactory::Instance()->ProductCount(), 3);
    EXPECT_TRUE(engine::Graphics::DrawsThisFrame().empty());

    struct Case {
        int index;
        bool timed;
    };
    // The three cases cover every product the factory reported above.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, true}}) {
        Vfx* vfx = Vfx::Create(c.index, {0, 1, 0}, engine::Vector3::one());
        ASSERT_NE(vfx, nullptr) << c.index;
        Frames(10);  // the sizzle's first steam after a sixth of a second
        EXPECT_GT(vfx->_particleSystem->particleCount(), 0) << c.index;
        EXPECT_FALSE(engine::Graphics::DrawsThisFrame().empty()) << c.index;
        Frames(180);
        // By now 190 frames have passed, a little over three seconds. A timed effect has switched
        // its object off but not destroyed it, which is why it can still be read here.
        EXPECT_EQ(vfx->gameObject()->activeSelf(), !c.timed) << c.index;
        // Without this the untimed effect of case 1 would still be drawing in case 2 and would
        // satisfy its draw check.
        vfx->Destroy();
    }
    // Here the factory is asked directly, without the position and scale that Vfx::Create takes,
    // and nothing else starts the particles.
    Vfx* sizzle = VfxFactory::Instance()->Create(1);
    Frames(120);
    EXPECT_TRUE(sizzle->_particleSystem->isEmitting())
        << "the pan's sizzle plays on its own, for as long as it is out";
}

TEST_F(DayLoopTest, InALevelTheHudsHintBubbleFollowsItsTextAndArrowsComeFromTheHud) {
    HomeScreen* home = StartGame();
    ASSERT_NE(home, nullptr);
    home->_nextDayButton->onClick.Raise();
    ASSERT_NE(RunUntil<QuestTrigger>(), nullptr);
    PageTheStory();
    Frames(2);
    HUDManager* hud = HUDManager::Instance();
    auto* hints = dynamic_cast<HintsHandler*>(hud->HintsHandler());
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(hints->_ingameHint && hints->_ingameHint->_hintText);
    EXPECT_TRUE(hints->gameObject()->activeInHierarchy()) << "the level shows the hints";
    IngameHint* bubble = hints->_ingameHint.get();
    EXPECT_FALSE(bubble->gameObject()->activeSelf()) << "but no hint yet";

    hints->ShowHint("Carry the box", false);
    // The sizes are read after a frame, so that the layout has taken in the new text.
    Frames(1);
    engine::Vector2 textSize =
        static_cast<engine::RectTransform*>(bubble->_hintText->transform())->rect().size();
    EXPECT_EQ(textSize,
              engine::Vector2(bubble->_hintText->preferredWidth(), bubble->_hintText->preferredHeight()));
    engine::Rect area = bubble->RectTransform()->rect();
    // Only the width gets padding. For example, a text 200 by 60 with 20 on each side makes a
    // bubble 240 by 60.
    EXPECT_FLOAT_EQ(area.width, textSize.x + bubble->HorizontalLayoutGroup()->padding().horizontal());
    EXPECT_FLOAT_EQ(area.height, textSize.y);
    // The position is that of the bubble's middle: for a bubble 240 by 60 it is (120, 30), which
    // puts the corner at (0, 0).
    EXPECT_EQ(bubble->transform()->localPosition(), engine::Vector3(area.width / 2, area.height / 2, 0))
        << "its lower-left corner on the element's point";

    HintArrowFactory* arrows = HintArrowFactory::Instance();
    ASSERT_NE(arrows, nullptr);
    EXPECT_EQ(arrows->gameObject()->name(), "Factories");
    EXPECT_EQ(arrows->transform()->parent(), hud->transform()) << "a rectangle of the HUD's canvas";
    HintArrow* arrow = HintArrow::Create({0, 0, 0});
    ASSERT_NE(arrow, nullptr);
    // The arrow must be a copy, so that the template itself stays free for later ones.
    EXPECT_NE(arrow, arrows->Template());
    EXPECT_EQ(arrow->transform()->parent(), arrows->transform());
}

TEST_F(DayLoopTest, InALevelAFingerOnAFreePartOfTheScreenPressesTheStickUnderIt) {
    HomeScreen* home = StartGame();
    ASSERT_NE(home, nullptr);
    Joystick* stick = Joystick::Instance();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(JoystickServices::Instance(), stick);
    EXPECT_FLOAT_EQ(stick->MaxStickTilt(), 84);
    EXPECT_EQ(stick->_stick->gameObject()->name(), "Stick");
    EXPECT_EQ(stick->_stickHandle->gameObject()->name(), "StickHandle");
    ASSERT_NE(stick->GetComponentInParent<engine::Canvas>(), nullptr);
    EXPECT_EQ(stick->GetComponentInParent<engine::Canvas>()->sortingOrder(), 0)
        << "under the screens and the HUD";
    home->_nextDayButton->onClick.Raise();
    ASSERT_NE(RunUntil<QuestTrigger>(), nullptr);
    PageTheStory();
    Frames(60);
    EXPECT_FALSE(stick->_stick->gameObject()->activeSelf());

    engine::Input::InjectTouchDown(0, {300, 700});
    // The injected touch is taken up when a frame runs, so the stick is checked only after one.
    Frames(1);
    EXPECT_TRUE(stick->Pressed());
    EXPECT_TRUE(stick->_stick->gameObject()->activeSelf());
    engine::Canvas* canvas = stick->GetComponentInParent<engine::Canvas>();
    // The stick's world position is turned back into screen pixels through the canvas's camera, so
    // it can be compared with the touch at (300, 700). The small tolerance allows for float
    // rounding on the way.
    engine::Vector2 placed =
        engine::RectTransformUtility::WorldToScreenPoint(canvas->worldCamera(), stick->_stick->position());
    EXPECT_NEAR(placed.x, 300, 0.01f);
    EXPECT_NEAR(placed.y, 700, 0.01f);
    // The same finger number, 0, has to be lifted as was put down.
    engine::Input::InjectTouchUp(0);
    Frames(1);
    EXPECT_FALSE(stick->Pressed());
    EXPECT_FALSE(stick->_stick->gameObject()->activeSelf());
}

}  // namespace
