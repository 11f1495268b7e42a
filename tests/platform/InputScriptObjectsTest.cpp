/*
 * Runs input scripts that name interface objects instead of pixels, and checks the target lookup
 * they rest on. The first half asks ScriptedTarget directly which object a name finds and whether
 * a tap at its centre would land; the second lets an InputScriptPlayer act on a live engine,
 * ticked by Frames. Exact frame numbers matter: a target must be tappable and hold still for two
 * frames running, the finger comes down in the second, and the click follows with the lift one
 * frame later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Time.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/Keyboard.h"
#include "platform/input/ScriptedTarget.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "support/InterfaceTestKit.h"

using namespace engine;
using namespace testing_support;

namespace {

// An overlay screen of 1000 x 2000 pixels with a button "Next" 200 x 100 at its centre.
class ScriptedObjectTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the engine already exists when the static calls
    // need it. The listener stores the frame of each click, which lets tests check both count and
    // timing.
    ScriptedObjectTest() {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::RegisterBuilder("Story", [](Scene) {});
        SceneManager::LoadScene("Main");
        Screen::SetResolution(1000, 2000);
        GameObject::Create("events")->AddComponent<EventSystem>();
        canvas = CreateCanvas("canvas", 0);
        next = CreateButton("Next", canvas->transform());
        next->onClick.Add([this] { clicks.push_back(Time::frameCount()); });
    }
    static InputScript Script(const char* text) {
        InputScript::Error error;
        auto script = InputScript::Parse(text, {1000, 2000, nullptr}, error);
        EXPECT_TRUE(script) << error.Describe("test");
        // A failed parse has been reported just above; an empty script lets the test run on
        // without reading an empty optional.
        return script.value_or(InputScript());
    }

public:
    Engine engine;
    Canvas* canvas = nullptr;
    Button* next = nullptr;
    std::vector<int> clicks;
};

struct TapCase {
    const char* what;
    // Receives the fixture as well as the button, which is why the fixture's members are public:
    // the cover case needs its canvas.
    std::function<void(ScriptedObjectTest&, Button*)> arrange;
    // What a script that timed out waiting for it is told; empty when a tap reaches it.
    std::string obstacle;
};

class ScriptedTargetTaps : public ScriptedObjectTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ScriptedTargetTaps, AtItsCentreOnlyWhenATapWouldReachIt) {
    // The case may take the button away; its object stays.
    GameObject* object = next->gameObject();
    GetParam().arrange(*this, next);
    Frames(engine);
    GameObject* found = ScriptedTarget::Find("Main", "Next");
    ASSERT_EQ(found, object);
    auto point = ScriptedTarget::TapPoint(*found);
    // The two answers must agree: a tap point exists exactly when the obstacle text is empty.
    EXPECT_EQ(point.has_value(), GetParam().obstacle.empty()) << GetParam().what;
    EXPECT_EQ(ScriptedTarget::Obstacle(*found), GetParam().obstacle) << GetParam().what;
    if (point) {
        // Half of 1000 x 2000, the button's centre.
        EXPECT_EQ(*point, Vector2(500, 1000));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptedTargetTaps,
    ::testing::Values(
        TapCase{"a plain button", [](ScriptedObjectTest&, Button*) {}, ""},
        TapCase{"a button that is not interactable",
                [](ScriptedObjectTest&, Button* b) { b->SetInteractable(false); },
                "Next is not interactable"},
        TapCase{"a button whose group is not interactable",
                [](ScriptedObjectTest&, Button* b) {
                    // The button's own flag is left alone here; the group on its object is enough
                    // to refuse the tap.
                    b->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
                },
                "Next is not interactable"},
        TapCase{"a button covered by a later image",
                [](ScriptedObjectTest& t, Button*) {
                    // Created after the button under the same canvas, the image lies on top, and
                    // its 50 x 50 pixels are enough to take the hit at the centre.
                    CreateRect("cover", t.canvas->transform(), {50, 50})->gameObject()->AddComponent<Image>();
                },
                "Next is covered by cover at (500, 1000)"},
        TapCase{"a button whose own child is on top",
                [](ScriptedObjectTest&, Button* b) {
                    // The label takes the hit, but as a child of the button it counts as part of
                    // it.
                    CreateRect("label", b->transform(), {50, 50})->gameObject()->AddComponent<Image>();
                },
                ""},
        TapCase{"an image without a button", [](ScriptedObjectTest&, Button* b) { Destroy(b); }, ""},
        TapCase{"a button off the screen",
                [](ScriptedObjectTest&, Button* b) {
                    // 1500 above the centre at 1000 gives y = 2500, past the top edge at 2000.
                    b->GetComponent<RectTransform>()->SetAnchoredPosition({0, 1500});
                },
                "Next lies off the screen at (500, 2500)"}));

TEST_F(ScriptedObjectTest, TheFirstActiveObjectInHierarchyOrderOrItsCloneIsFound) {
    next->gameObject()->SetActive(false);
    Button* clone = CreateButton("Next(Clone)", canvas->transform());
    // This later exact match must not win over the earlier clone: order decides, not how closely
    // the name fits.
    CreateButton("Next", canvas->transform());
    EXPECT_EQ(ScriptedTarget::Find("Main", "Next"), clone->gameObject()) << "the inactive one is passed over";
    EXPECT_EQ(ScriptedTarget::Find("*", "Next"), clone->gameObject());
    EXPECT_EQ(ScriptedTarget::Find("Story", "Next"), nullptr) << "a scene that is not loaded has nothing";
    canvas->gameObject()->SetActive(false);
    EXPECT_EQ(ScriptedTarget::Find("Main", "Next"), nullptr) << "under an inactive parent nothing is active";
}

TEST_F(ScriptedObjectTest, TapObjectWaitsUntilItCanBeTappedThenTapsAndAnchorsLaterTimes) {
    next->SetInteractable(false);
    InputScriptPlayer player(
        Script("tap-object Main/Next\n"
               "0.5 back"));
    Frames(engine, 10, 0.1f);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(player.WaitingLine(), 1);
    next->SetInteractable(true);
    Frames(engine, 3, 0.1f);
    // Tappable in frame 11 and still so in 12: down in 12, up (the click) in 13.
    EXPECT_EQ(clicks, std::vector<int>{13});
    EXPECT_EQ(player.WaitingLine(), 2);
    bool backSeen = false;
    int backFrame = 0;
    // The key is down for a single frame, so it is read after every tick, and the loop stops there
    // to keep backFrame at that frame.
    for (int frame = 0; frame < 10 && !backSeen; ++frame) {
        Frames(engine, 1, 0.1f);
        backSeen = Keyboard::GetKeyDown(KeyCode::Escape);
        backFrame = Time::frameCount();
    }
    EXPECT_TRUE(backSeen);
    // Five ticks of 0.1 s after frame 12 make frame 17; the margin of one allows for rounding in
    // the summed times.
    EXPECT_NEAR(backFrame, 17, 1) << "0.5 s after the tap in frame 12";
    EXPECT_TRUE(player.Finished());
}

TEST_F(ScriptedObjectTest, AControlStillBeingPlacedIsTappedOnceItHoldsStill) {
    // A pop-up scaling in: the button's centre moves every frame until frame 5.
    auto* rect = next->GetComponent<RectTransform>();
    InputScriptPlayer player(Script("tap-object Main/Next"));
    for (int frame = 1; frame <= 8; ++frame) {
        // The offset goes from 20 in frame 1 to 100 in frame 5, so frame 6 is the first to find
        // the centre where the frame before left it.
        if (frame <= 5) rect->SetAnchoredPosition({0, 20.0f * static_cast<float>(frame)});
        Frames(engine, 1, 0.1f);
    }
    EXPECT_EQ(clicks, std::vector<int>{7}) << "still in frames 5 and 6: down in 6, the click in 7";
    EXPECT_TRUE(player.Finished());
}

TEST_F(ScriptedObjectTest, PageTapsEveryQuarterSecondUntilNoneIsLeft) {
    // Three pages: the third click closes the last one.
    next->onClick.Add([this] {
        // The fixture's listener was added first and has already stored this click, so the size
        // includes it.
        if (clicks.size() == 3) next->gameObject()->SetActive(false);
    });
    InputScriptPlayer player(
        Script("page Main/Next\n"
               "0 quit"));
    // Ticks of 0.05 s put five frames in each quarter second. The limit of 60 ends the loop if the
    // quit never comes.
    for (int frame = 0; frame < 60 && !Application::isQuitRequested(); ++frame) Frames(engine, 1, 0.05f);
    EXPECT_EQ(clicks, (std::vector<int>{3, 8, 13})) << "taps down in frames 2, 7 and 12, 0.25 s apart";
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(Time::frameCount(), 17) << "gone at the tick of frame 17, where the quit follows at once";
}

TEST_F(ScriptedObjectTest, TextObjectTypesIntoTheFieldEndsItsEditAndAnchorsLaterTimes) {
    // 600 below the centre is y = 400, clear of the button at 1000.
    RectTransform* rect = CreateRect("Level", canvas->transform(), {200, 100}, {0, -600});
    rect->gameObject()->AddComponent<Image>();
    auto* field = rect->gameObject()->AddComponent<InputField>();
    field->SetInteractable(false);
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    InputScriptPlayer player(
        Script("text-object Main/Level 12\n"
               "0.5 back"));
    Frames(engine, 5, 0.1f);
    EXPECT_TRUE(ended.empty());
    field->SetInteractable(true);
    Frames(engine, 2, 0.1f);
    EXPECT_EQ(ended, std::vector<std::string>{"12"});
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(clicks.empty()) << "typing taps nothing";
    EXPECT_EQ(player.WaitingLine(), 2);
    // With the typing in frame 7, the back falls due in frame 12: still pending after frame 11,
    // fed by frame 13.
    Frames(engine, 4, 0.1f);
    EXPECT_EQ(player.WaitingLine(), 2) << "the back is due 0.5 s after the typing";
    Frames(engine, 2, 0.1f);
    EXPECT_TRUE(player.Finished());
    // Here 3 is the text and 0.5 the timeout, which eight ticks of 0.1 s outlast.
    InputScriptPlayer button(Script("text-object Main/Next 3 0.5"));
    Frames(engine, 8, 0.1f);
    EXPECT_TRUE(button.TimedOut());
    EXPECT_EQ(button.TimeoutReason(), "Next is no input field");
}

TEST_F(ScriptedObjectTest, AWaitLongerThanItsTimeoutEndsTheRunAtItsLine) {
    InputScriptPlayer player(
        Script("wait-object Main/Next\n"
               "wait-object */Missing 1\n"
               "0 quit"));
    for (int frame = 0; frame < 40 && !Application::isQuitRequested(); ++frame) Frames(engine, 1, 0.1f);
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_TRUE(player.TimedOut());
    EXPECT_EQ(player.TimeoutReason(), "no active object named Missing in *");
    EXPECT_EQ(player.WaitingLine(), 2);
    // Frame 12 stands right at 1 s after the first wait was met, which does not yet exceed the
    // timeout.
    EXPECT_EQ(Time::frameCount(), 13) << "met in frame 2; more than 1 s later in frame 13";
}

}  // namespace
