// The testers' overlays: the frame counter, the capture dropdown and the paint readout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/PaintProgress.h"
#include "debug/UIFpsCounter.h"
#include "debug/UISelectionDropdown.h"
#include "foundation/CheatMenu.h"
#include "foundation/GameSettings.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "support/InterfaceTestKit.h"
#include "support/PaintCameraRig.h"

using namespace engine;
using testing_support::Frames;

namespace {

// Runs each overlay on a bare engine with an empty Main scene. The cheat switch, multi-touch and
// the settings are shared by the whole process, so the destructor resets them.
class DebugOverlaysTest : public ::testing::Test {
protected:
    DebugOverlaysTest() : _savedSettings(GameSettings::Instance()) {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        Input::SetMultiTouchEnabled(true);
    }
    ~DebugOverlaysTest() override {
        CheatMenu::DebugFPS = false;
        Input::SetMultiTouchEnabled(false);
        GameSettings::Instance() = _savedSettings;
    }

    UIFpsCounter* MakeCounter(bool cheatBuild) {
        // Set before the object is activated, so the counter finds the build kind when it wakes.
        GameSettings::Instance().SetEnableCheatBuild(cheatBuild);
        GameObject* object = GameObject::Create("FpsCounter");
        object->SetActive(false);
        auto* counter = object->AddComponent<UIFpsCounter>();
        counter->_fpsText = GameObject::Create("Fps", object->transform())->AddComponent<Text>();
        counter->_averageFpsText = GameObject::Create("Average", object->transform())->AddComponent<Text>();
        object->SetActive(true);
        return counter;
    }

    // Declared before _savedSettings, so the engine is constructed first and is there when the
    // constructor body loads the scene, and it is destroyed after the saved copy.
    Engine engine;

private:
    GameSettings _savedSettings;
};

TEST_F(DebugOverlaysTest, TheFrameCounterCountsSixtyAtSixtyFramesASecondAndShowsNothingWhenOff) {
    Ref<UIFpsCounter> counter = MakeCounter(true);
    Frames(engine, 10);
    EXPECT_EQ(counter->_fpsText->text(), "") << "off by default";
    CheatMenu::DebugFPS = true;
    Frames(engine);
    EXPECT_EQ(counter->_fpsText->text(), "") << "the instant text changes from the second frame on";
    Frames(engine);
    EXPECT_EQ(counter->_fpsText->text(), "60 FPS");
    EXPECT_EQ(counter->_averageFpsText->text(), "");
    // With the two frames before, 62 frames have run at 60 a second since the switch went on, so
    // just over a second has passed and the average appears.
    Frames(engine, 60);
    EXPECT_EQ(counter->_averageFpsText->text(), "60 FPS") << "a second counted";
    Frames(engine, 30, 1.0f / 30);
    EXPECT_EQ(counter->_fpsText->text(), "30 FPS");
    CheatMenu::DebugFPS = false;
    Frames(engine);
    EXPECT_EQ(counter->_fpsText->text(), "");
    EXPECT_EQ(counter->_averageFpsText->text(), "");
}

TEST_F(DebugOverlaysTest, InANormalBuildTheFrameCounterIsGoneWhateverTheSwitchSays) {
    // The switch is on, so only the build kind can account for the counter being gone.
    CheatMenu::DebugFPS = true;
    Ref<UIFpsCounter> counter = MakeCounter(false);
    // The text sits on a child object, so its reference going empty shows that the counter's
    // object was destroyed and not just the component.
    Ref<Text> text = counter->_fpsText.get();
    Frames(engine);
    EXPECT_FALSE(counter);
    EXPECT_FALSE(text) << "its whole object goes";
}

TEST_F(DebugOverlaysTest, TheCaptureDropdownShowsOrHidesCanvasesAndAnnouncersByEntry) {
    GameObject* object = GameObject::Create("Capture");
    object->SetActive(false);
    auto* capture = object->AddComponent<UISelectionDropdown>();
    capture->_dropdown = object->AddComponent<Dropdown>();
    capture->_dropdown->AddOptions(std::vector<std::string>{"All", "No announcers", "Nothing"});
    capture->_switchButton = object->AddComponent<Button>();
    capture->_gameplayCanvas = testing_support::CreateCanvas("Gameplay", 0);
    capture->_resourcesCountersCanvas = testing_support::CreateCanvas("Counters", 1);
    for (const char* name : {"Announcer", "EventAnnouncer"})
        capture->_announcers.push_back(GameObject::Create(name));
    object->SetActive(true);
    // Order: gameplay canvas, counters canvas, then the two announcers, as in the expected lists
    // below.
    auto state = [&] {
        std::vector<bool> shown{capture->_gameplayCanvas->enabled(),
                                capture->_resourcesCountersCanvas->enabled()};
        for (const auto& announcer : capture->_announcers) shown.push_back(announcer->activeSelf());
        return shown;
    };
    struct Step {
        int entry;
        std::vector<bool> shown;
    };
    // The order of the steps matters. Entry 2 hides the canvases but leaves the announcers as they
    // were: still hidden after entry 1, visible after entry 0. That is why it appears twice with
    // different results.
    for (const Step& step : std::vector<Step>{{1, {true, true, false, false}},
                                              {2, {false, false, false, false}},
                                              {0, {true, true, true, true}},
                                              {2, {false, false, true, true}}}) {
        capture->_dropdown->SetValue(step.entry);
        capture->_switchButton->onClick.Raise();
        EXPECT_EQ(state(), step.shown) << "entry " << step.entry;
    }
}

TEST_F(DebugOverlaysTest, ThePaintReadoutFollowsTheLevelsPaintCameraAndFingersHideAndShowIt) {
    GameObject* object = GameObject::Create("PaintProgress");
    object->SetActive(false);
    auto* readout = object->AddComponent<PaintProgress>();
    readout->_text = object->AddComponent<Text>();
    object->SetActive(true);
    EXPECT_EQ(readout->_text->text(), "Red layer: 0%\nGreen layer: 0%\nBlue layer: 0%\nTotal layer: 0%\n");
    // The level with the paint camera loads after the readout was made, so the readout has to pick
    // the camera up later, within the one frame run here.
    SceneManager::RegisterBuilder("Level", [](Scene) { test::MakePaintCamera({0, 10, 0}, 5, ~0u); });
    SceneManager::LoadScene("Level");
    Frames(engine);
    ASSERT_NE(PaintCamera::Instance(), nullptr);
    // The total arrives as a value of its own, here 12.5 + 40 + 0 = 52.5. Whole numbers are
    // printed without decimals.
    PaintCamera::Instance()->StateUpdated.Raise({12.5f, 40, 0, 52.5f});
    EXPECT_EQ(readout->_text->text(),
              "Red layer: 12.5%\nGreen layer: 40%\nBlue layer: 0%\nTotal layer: 52.5%\n");

    // Presses the fingers for one frame and lifts them all in the next, so touches of one call are
    // not added to those of the following one.
    auto hold = [&](int fingers) {
        for (int finger = 0; finger < fingers; ++finger)
            Input::InjectTouchDown(finger, {100.0f * static_cast<float>(finger + 1), 500});
        Frames(engine);
        for (int finger = 0; finger < fingers; ++finger) Input::InjectTouchUp(finger);
        Frames(engine);
    };
    hold(5);
    EXPECT_FALSE(readout->_text->enabled());
    // Tried while the text is hidden: four fingers must not count as the three that show it.
    hold(4);
    EXPECT_FALSE(readout->_text->enabled()) << "four fingers change nothing";
    hold(3);
    EXPECT_TRUE(readout->_text->enabled());
}

}  // namespace
