/*
 * Opens and closes small test screens to check how a screen's scene, its place in the layout and
 * its callback depend on each other. Show loads a scene named after the screen, the screen joins
 * the layout with an order and a plane distance, OnLoaded receives the argument, and Close unloads
 * the scene before the result goes to the caller. Since loading and unloading take frames, the
 * tests run the engine between a call and its checks. Failed loads, refused unloads, repeated
 * calls and the back key are covered as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/Keyboard.h"
#include "services/BackButtonStack.h"
#include "ui/ScreenTestKit.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenLayout.h"

using namespace engine;
using namespace testing_support;

// Screens of these tests; their scenes are named after them, so they live outside any namespace.
struct PauseResult {
    bool restart = false;
};

// Takes an int and answers with a shared result, which can be null. It records what it receives so
// that tests can tell how often and with which argument it was loaded, and its public methods open
// the base class's closing and input switch to the tests.
class PauseScreen : public UIScreen<PauseScreen, int, std::shared_ptr<PauseResult>> {
public:
    std::vector<int> loaded;
    int backPresses = 0;
    void OnLoaded(int page) override { loaded.push_back(page); }
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override {
        // Each press is counted and then suppressed, so the screen treats it as handled.
        ++backPresses;
        BackButtonPressedEventArgsExtensions::Suppress(args);
    }
    void CloseWith(bool restart) { Close(std::make_shared<PauseResult>(PauseResult{restart})); }
    void CloseEmpty() { Close(); }
    void TakeTouches(bool value) { SetInputActive(value); }
};

class AlbumScreen : public UIScreen<AlbumScreen, std::nullptr_t, std::nullptr_t> {
public:
    int backPresses = 0;
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override {
        ++backPresses;
        BackButtonPressedEventArgsExtensions::Suppress(args);
    }
    void Finish() { Close(); }
};

// A scene named like a screen that holds none, and a screen without a scene.
class BrokenScreen : public UIScreen<BrokenScreen, std::nullptr_t, int> {};
class LostScreen : public UIScreen<LostScreen, std::nullptr_t, int> {};

namespace {

// Registers a scene that builds one canvas with the screen on it and a button to tap. The button
// is not wired to close anything. An excluded screen gets canvas order 50, a value the layout
// would not hand out in these tests, so it shows whether the layout left it alone.
template <class TScreen>
void RegisterScreenScene(const std::string& name, bool excluded = false) {
    SceneManager::RegisterBuilder(name, [name, excluded](Scene) {
        Canvas* canvas = CreateCanvas(name, excluded ? 50 : 0);
        canvas->gameObject()->AddComponent<TScreen>()->_excludeFromLayout = excluded;
        CreateButton("Close", canvas->transform());
    });
}

class UIScreenTest : public ::testing::Test {
protected:
    // The builders must be registered before a Show, as scenes are found by name. BrokenScreen
    // gets a scene with only a canvas, and LostScreen gets none at all.
    void SetUp() override {
        main.Load();
        RegisterScreenScene<PauseScreen>("PauseScreen");
        RegisterScreenScene<AlbumScreen>("AlbumScreen");
        SceneManager::RegisterBuilder("BrokenScreen", [](Scene) { CreateCanvas("NoScreenHere", 0); });
        SceneManager::RegisterBuilder("Level", [](Scene) { GameObject::Create("LevelRoot"); });
    }
    // Looks in the layout only, so the answer is null for a screen still loading, already gone or
    // excluded from the layout.
    template <class TScreen>
    TScreen* Open() {
        return UIScreenLayout::FindScreen<TScreen>();
    }

    Engine engine;
    MainScene main;
};

TEST_F(UIScreenTest, ScreensStackByOrderAndPlaneDistanceWithoutCompacting) {
    EXPECT_EQ(UIScreenLayout::GetMaxOrder(), 0);
    PauseScreen::Show(1);
    Frames(engine);
    AlbumScreen::Show(nullptr);
    Frames(engine);
    PauseScreen* pause = Open<PauseScreen>();
    AlbumScreen* album = Open<AlbumScreen>();
    ASSERT_TRUE(pause && album);
    EXPECT_EQ(pause->Order(), 1);
    // The distance is 10000 less 1000 for each order: order 1 gives 9000, order 2 gives 8000 and
    // order 4 gives 6000. Higher orders are therefore nearer to the camera.
    EXPECT_EQ(pause->PlaneDistance(), 9000);
    EXPECT_EQ(album->Order(), 2);
    EXPECT_EQ(album->PlaneDistance(), 8000);
    EXPECT_EQ(pause->_canvas->worldCamera(), main.uiCamera->Camera());

    pause->CloseEmpty();
    Frames(engine);
    PauseScreen::Show(2);
    Frames(engine);
    // The closed screen's order 1 is not given out again. The album still holds 2, so the new
    // screen gets the highest order plus one, 3.
    EXPECT_EQ(Open<PauseScreen>()->Order(), 3);
    EXPECT_EQ(UIScreenLayout::GetMaxOrder(), 3);

    // Disabled and enabled again, a screen goes back on top.
    album->gameObject()->SetActive(false);
    album->gameObject()->SetActive(true);
    EXPECT_EQ(album->Order(), 4);
    EXPECT_EQ(album->PlaneDistance(), 6000);
}

TEST_F(UIScreenTest, FromOrderTenThePlaneDistanceStaysInFrontOfTheCamera) {
    std::vector<float> distances;
    for (int i = 0; i < 11; ++i) {
        PauseScreen::Show(i);
        // Each screen must finish loading before the next Show, because a second Show of a screen
        // that is still loading is ignored.
        Frames(engine);
    }
    for (IScreen* screen : UIScreenLayout::Screens()) distances.push_back(screen->PlaneDistance());
    // By the usual steps order 10 would land at distance 0, on the camera itself, and order 11 at
    // -1000, behind it. Both are held at the nearest plane instead, so from there on only the
    // order tells screens apart.
    EXPECT_EQ(distances,
              (std::vector<float>{9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000,
                                  UIScreenLayout::uiPlaneNearest, UIScreenLayout::uiPlaneNearest}));
    EXPECT_EQ(UIScreenLayout::GetMaxOrder(), 11);
}

TEST_F(UIScreenTest, WithoutTheShadowTheScreenLoadsOnTheNextFrameAndItsCallbackComesAfterTheUnload) {
    std::vector<std::string> journal;
    SceneManager::LoadSceneAsync("Level");  // finishes first: not the screen's scene
    PauseScreen::Show(
        7,
        [&](std::shared_ptr<PauseResult> result) {
            // Notes whether the scene still exists when the callback runs. The caller may open the
            // same screen again from there, so the unload has to come first.
            journal.push_back(SceneManager::GetSceneByName("PauseScreen").IsValid() ? "closed-while-loaded"
                                                                                    : "closed");
            journal.push_back(result && result->restart ? "restart" : "no-restart");
        },
        false, [&] { journal.push_back("transit"); });
    // Without the shadow the transit callback runs inside Show itself, while the screen appears
    // only after a frame.
    EXPECT_EQ(journal, std::vector<std::string>{"transit"});
    EXPECT_EQ(Open<PauseScreen>(), nullptr);
    Frames(engine);
    Ref<PauseScreen> pause = Open<PauseScreen>();
    ASSERT_TRUE(pause);
    EXPECT_EQ(pause->loaded, std::vector<int>{7});

    pause->CloseWith(true);
    pause->CloseWith(false);  // already closing: nothing
    EXPECT_EQ(journal.size(), 1u);
    Frames(engine);
    EXPECT_FALSE(pause);
    EXPECT_EQ(journal, (std::vector<std::string>{"transit", "closed", "restart"}));
    EXPECT_EQ(UIScreenLayout::GetMaxOrder(), 0);
}

TEST_F(UIScreenTest, AScreenWhoseSceneAnotherCallerUnloadsStillCallsBackOnce) {
    int closed = 0;
    PauseScreen::Show(1, [&](std::shared_ptr<PauseResult> result) {
        ++closed;
        EXPECT_TRUE(result && result->restart);
    });
    Frames(engine);
    Ref<PauseScreen> pause = Open<PauseScreen>();
    ASSERT_TRUE(pause);
    // The unload is started by someone else before the screen closes, so the screen cannot start
    // its own. Its callback must still come, once, with the result of the first CloseWith.
    ASSERT_TRUE(SceneManager::UnloadSceneAsync(pause->gameObject()->scene()));
    LogCapture log;
    pause->CloseWith(true);
    pause->CloseWith(true);
    Frames(engine, 2);
    EXPECT_FALSE(pause);
    EXPECT_EQ(closed, 1);
}

TEST_F(UIScreenTest, AScreenWhoseUnloadIsRefusedCanCloseLater) {
    // Alone in the engine, the screen's scene is the last one and cannot be unloaded.
    std::vector<bool> answers;
    PauseScreen::Show(1, [&](std::shared_ptr<PauseResult> result) { answers.push_back(result->restart); });
    Frames(engine);
    // With the main scene gone, the screen's scene is the only one left, and the engine will not
    // unload the last scene.
    SceneManager::UnloadSceneAsync(SceneManager::GetSceneByName("Main"));
    Frames(engine);
    Ref<PauseScreen> pause = Open<PauseScreen>();
    ASSERT_TRUE(pause);
    {
        LogCapture log;
        pause->CloseWith(false);
        EXPECT_TRUE(log.Contains("could not unload its scene now"));
    }
    Frames(engine);
    ASSERT_TRUE(pause) << "the refused close leaves the screen open";
    // A refused close hands out no result. The false passed to it is dropped, so after the later
    // close the list holds just the one true.
    EXPECT_TRUE(answers.empty());

    // A second scene beside the screen's makes its unload possible again.
    SceneManager::LoadScene("Level");
    pause->CloseWith(true);
    Frames(engine);
    EXPECT_FALSE(pause);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(UIScreenTest, AScreenWithItsInputOffTakesNoTouches) {
    PauseScreen::Show(0);
    Frames(engine);
    auto* button = FindObjectOfType<Button>();
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // The same tap at the same place is made twice, first with the input off and then on, so the
    // single click proves both that the button lies there and that the first tap was held back.
    Open<PauseScreen>()->TakeTouches(false);
    Tap(engine, {540, 960});
    Open<PauseScreen>()->TakeTouches(true);
    Tap(engine, {540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIScreenTest, CloseWithoutAResultHandsNull) {
    bool called = false;
    PauseScreen::Show(0, [&](std::shared_ptr<PauseResult> result) {
        called = true;
        EXPECT_EQ(result, nullptr);
    });
    Frames(engine);
    Open<PauseScreen>()->CloseEmpty();
    Frames(engine);
    EXPECT_TRUE(called);
}

TEST_F(UIScreenTest, WithTheShadowTheLoadWaitsForTheCoverAndTheShadowClearsOnceBound) {
    Time::SetTimeScale(0);  // screen changes play while the game is paused
    std::vector<std::string> journal;
    // The cover's fade value runs from 0, clear, to 1, fully covered. The image is enabled only
    // while there is something to show.
    Image* cover = main.shadow->_shadow.get();
    int fade = UIShadow::Fade();
    PauseScreen::Show(3, {}, true, [&] {
        journal.push_back("transit");
        EXPECT_NEAR(cover->material()->GetFloat(fade), 1.0f, 1e-4f);
        EXPECT_FALSE(SceneManager::GetSceneByName("PauseScreen").IsValid());
    });
    EXPECT_TRUE(journal.empty());
    const float step = 0.125f;
    Frames(engine, 1, step);
    EXPECT_TRUE(cover->enabled());
    Frames(engine, 4, step);  // 0.625 s: covered at 0.5, waiting out the 0.2 s
    EXPECT_TRUE(journal.empty());
    // The sixth step reaches 0.75 s, past the 0.5 s fade and the 0.2 s wait, which end together at
    // 0.7 s. Only now does the transit run, with the cover closed and the scene not yet there.
    Frames(engine, 1, step);
    EXPECT_EQ(journal, std::vector<std::string>{"transit"});
    Frames(engine, 1, step);
    ASSERT_NE(Open<PauseScreen>(), nullptr);
    Frames(engine, 2, step);
    // The shadow starts clearing only once the screen is bound, so two steps later it is caught
    // part of the way.
    float clearing = cover->material()->GetFloat(fade);
    EXPECT_GT(clearing, 0.0f);
    EXPECT_LT(clearing, 1.0f);
    EXPECT_TRUE(cover->enabled());
    Frames(engine, 6, step);
    EXPECT_NEAR(cover->material()->GetFloat(fade), 0.0f, 1e-4f);
    EXPECT_FALSE(cover->enabled());
    // The fade is written to a material of the cover's own. The shared one must stay at 0, or
    // other users of it would darken too.
    EXPECT_NE(cover->material(), main.sharedShadowMaterial);
    EXPECT_EQ(main.sharedShadowMaterial->GetFloat(fade), 0.0f);
}

TEST_F(UIScreenTest, ADoubleTapOpensOneScreen) {
    LogCapture log;
    int callbacks = 0;
    int stackBefore = BackButtonStack::Instance().Count();
    PauseScreen::Show(1, [&](std::shared_ptr<PauseResult>) { ++callbacks; });
    // Comes before the first load has finished, so it is dropped with a warning: its argument 2
    // never reaches a screen and its callback is never called.
    PauseScreen::Show(2, [&](std::shared_ptr<PauseResult>) { ++callbacks; });
    Frames(engine, 2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "PauseScreen"), 1);
    ASSERT_EQ(UIScreenLayout::Screens().size(), 1u);
    EXPECT_EQ(Open<PauseScreen>()->loaded, std::vector<int>{1});
    // One screen adds one entry to the back button stack; a doubled entry would outlive the
    // screen's closing.
    EXPECT_EQ(BackButtonStack::Instance().Count(), stackBefore + 1);
    Open<PauseScreen>()->CloseEmpty();
    Frames(engine);
    EXPECT_EQ(callbacks, 1);
    // Once bound, the screen can be opened again.
    PauseScreen::Show(5);
    Frames(engine);
    EXPECT_EQ(Open<PauseScreen>()->loaded, std::vector<int>{5});
}

TEST_F(UIScreenTest, AScreenSceneWithoutItsScreenOrAMissingSceneCallsBackWithTheDefault) {
    LogCapture log;
    std::vector<int> results;
    BrokenScreen::Show(
        nullptr, [&](int result) { results.push_back(result); }, true);
    // These 2.5 seconds are enough for the cover to close, the load to fail and the shadow to
    // clear again. A shadow left up would block the game behind it.
    Frames(engine, 20, 0.125f);
    EXPECT_EQ(log.Count(LogLevel::Error, "BrokenScreen"), 1);
    // The caller still gets its answer, the result type's default, which is 0 for an int, so it is
    // not left waiting.
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_FALSE(SceneManager::GetSceneByName("BrokenScreen").IsValid());
    EXPECT_FALSE(main.shadow->_shadow->enabled());

    // No frame runs here: a scene that cannot be loaded is answered inside Show. Adding 1 makes
    // this callback's default of 0 show up as 1, apart from the entry before it.
    LostScreen::Show(nullptr, [&](int result) { results.push_back(result + 1); });
    EXPECT_EQ(log.Count(LogLevel::Error, "LostScreen"), 1);
    EXPECT_EQ(results, (std::vector<int>{0, 1}));
}

TEST_F(UIScreenTest, TheBackKeyReachesTheTopmostScreenAndExcludedScreensStayOffTheStack) {
    PauseScreen::Show(0);
    Frames(engine);
    AlbumScreen::Show(nullptr);
    Frames(engine);
    PauseScreen* pause = Open<PauseScreen>();
    AlbumScreen* album = Open<AlbumScreen>();
    Keyboard::InjectPress(KeyCode::Escape);
    Frames(engine, 2);
    // Only the topmost screen hears the key. The one below gets its turn after the album has
    // closed.
    EXPECT_EQ(album->backPresses, 1);
    EXPECT_EQ(pause->backPresses, 0);

    album->Finish();
    Frames(engine);
    Keyboard::InjectPress(KeyCode::Escape);
    Frames(engine, 2);
    EXPECT_EQ(pause->backPresses, 1);

    // Switched-off touch silences the key too.
    main.events->SetEnabled(false);
    Keyboard::InjectPress(KeyCode::Escape);
    Frames(engine, 2);
    EXPECT_EQ(pause->backPresses, 1);
    main.events->SetEnabled(true);

    // Registering the name again replaces the album's scene with one whose screen is excluded from
    // the layout.
    RegisterScreenScene<AlbumScreen>("AlbumScreen", true);
    AlbumScreen::Show(nullptr);
    Frames(engine);
    EXPECT_EQ(Open<AlbumScreen>(), nullptr);  // not in the layout
    // The earlier pointer belongs to the album that was closed and must not be used any more. The
    // layout does not know the new one, so it is looked up among all objects.
    album = FindObjectOfType<AlbumScreen>();
    ASSERT_NE(album, nullptr);
    // The order is the canvas's own 50, not one given by the layout. Though this album is drawn on
    // top, the key press below goes past it to the pause screen, whose count rises to 2.
    EXPECT_EQ(album->Order(), 50);
    Keyboard::InjectPress(KeyCode::Escape);
    Frames(engine, 2);
    EXPECT_EQ(pause->backPresses, 2);
}

}  // namespace
