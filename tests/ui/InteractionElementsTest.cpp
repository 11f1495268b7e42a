/*
 * Exercises the handler that owns the take buttons of the HUD, driving it by id through its public
 * calls and reading the result off the button objects. The fixture builds a scene, a canvas and a
 * template button, and the handler makes its buttons from that template. Animations move on when
 * Run ticks the engine, so each expected scale belongs to a number of 0.05 s steps since the call
 * that started it. Two fakes stand at the edges: one records the takes that presses ask for, the
 * other supplies the camera through which a button follows its object.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/IGameplayCamera.h"
#include "level/ObjectsInteractionsHandlerServices.h"
#include "platform/Engine.h"
#include "platform/json/Json.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Camera.h"
#include "support/FakeStick.h"
#include "support/InterfaceTestKit.h"
#include "ui/InteractionElementsHandler.h"

using namespace engine;
using namespace testing_support;

namespace {

// Run counts in this step, so Run(5) is 0.25 s and Run(60) is 3 s; changing it moves every scale
// check off its moment.
constexpr float kStep = 0.05f;
using HUDElementType = HUDManagerServices::HUDElementType;

// The take registry of a level, as far as the buttons see it.
class FakeTakes : public Behaviour, public ObjectsInteractionsHandlerServices {
public:
    // Keeps each call with both arguments and in order, so a test sees a doubled take or a wrong
    // flag and not just that something was taken.
    void TakeObject(int id, bool interruptTouch) override { taken.emplace_back(id, interruptTouch); }
    std::vector<std::pair<int, bool>> taken;
};

class FakeGameplayCamera : public Behaviour, public IGameplayCamera {
public:
    engine::Camera* Camera() const override { return camera.get(); }
    Ref<engine::Camera> camera;
};

// Fills the settings through the JSON reader under the key _UIHintOffset. A failed read marks the
// test as failed but still returns, since EXPECT does not leave the function.
InteractionSettings OffsetBy(float x, float y) {
    InteractionSettings settings;
    std::string text = R"({"_UIHintOffset": {"x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
                       R"(, "z": 0}})";
    EXPECT_TRUE(json::Read(text, settings));
    return settings;
}

class InteractionElementsTest : public ::testing::Test {
protected:
    // The scene is loaded before any object is created, and the template is handed over last, once
    // the handler component exists. A test starts with the handler switched off.
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        takes = GameObject::Create("Takes")->AddComponent<FakeTakes>();
        Canvas* canvas = CreateCanvas("HUD", 0);
        RectTransform* area = CreateRect("TakeButtons", canvas->transform());
        // Anchors from corner to corner with no extra size stretch the area over the whole canvas,
        // so button positions count from the middle of the screen.
        area->SetAnchorMin({0, 0});
        area->SetAnchorMax({1, 1});
        area->SetSizeDelta({0, 0});
        handler = area->gameObject()->AddComponent<InteractionElementsHandler>();
        handler->_interactionElementTemplate = BuildTemplate();
    }

    // A round button with its hold ring and a hint, as the HUD's template has it.
    InteractionElement* BuildTemplate() {
        // Set inside the builder and returned from outside it, so the caller gets the component
        // while BuildPrefab gets the root object.
        InteractionElement* element = nullptr;
        engine.BuildPrefab([&] {
            RectTransform* root = CreateRect("TakeButton", nullptr, {150, 150});
            element = root->gameObject()->AddComponent<InteractionElement>();
            RectTransform* button = CreateRect("Button", root, {150, 150});
            button->gameObject()->AddComponent<Image>();
            element->_takeObjectButton = button->gameObject()->AddComponent<AnimatedButton>();
            RectTransform* ring = CreateRect("Ring", root, {170, 170});
            element->_interactionProgressImage = ring->gameObject()->AddComponent<Image>();
            element->_interactionProgressImage->SetType(Image::Type::Filled);
            // The ring is 170 wide over a button of 150 and is added after it; as a raycast target
            // it could take the taps meant for the button.
            element->_interactionProgressImage->SetRaycastTarget(false);
            element->_hint = CreateRect("Hint", root)->gameObject();
            return root->gameObject();
        });
        return element;
    }
    // Looks straight along +z from the origin: a point ahead lands in the middle of the screen.
    void AddGameplayCamera() {
        auto* object = GameObject::Create("GameplayCamera");
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetFieldOfView(90);
        object->AddComponent<FakeGameplayCamera>()->camera = camera;
    }
    void Run(int steps) { Frames(engine, steps, kStep); }
    float ScaleOf(InteractionElement* element) { return element->transform()->localScale().x; }

    Engine engine;
    FakeTakes* takes = nullptr;
    InteractionElementsHandler* handler = nullptr;
};

// Takes one button through its whole life and checks that the next id gets the same object with
// nothing left over from the last one.
TEST_F(InteractionElementsTest, AButtonIsMadeShownFilledHiddenAndPooledForTheNextId) {
    handler->CreateElement(7, OffsetBy(0, 100));
    EXPECT_EQ(handler->Element(7), nullptr);  // switched off until the HUD shows it

    handler->SetActive(true);
    handler->CreateElement(7, OffsetBy(0, 100));
    InteractionElement* element = handler->Element(7);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->ID(), 7);
    EXPECT_FALSE(element->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ScaleOf(element), 0);
    // A second create for a live id changes nothing: the same button stays, with its first offset
    // of 100 and not 300.
    handler->CreateElement(7, OffsetBy(0, 300));
    EXPECT_EQ(handler->Element(7), element);
    EXPECT_EQ(element->Settings().UIHintOffset(), Vector2(0, 100));

    handler->ShowElement(7, true);
    EXPECT_TRUE(element->gameObject()->activeSelf());
    Run(5);  // 0.25 s: popped past full size
    EXPECT_NEAR(ScaleOf(element), 1.15f, 1e-3f);
    // Eleven steps in all, 0.55 s, by which time the overshoot of 1.15 has settled to full size.
    Run(6);
    EXPECT_NEAR(ScaleOf(element), 1, 1e-3f);

    handler->SetInteractionProgress(7, 0.4f);
    EXPECT_FLOAT_EQ(element->_interactionProgressImage->fillAmount(), 0.4f);
    // The completed mark and the 0.4 fill are left on purpose, so that the checks after pooling
    // have something to find if the reset is missed.
    handler->SetInteractionCompleted(7, true);

    handler->HideElement(7, true);
    // Two steps are 0.1 s, well inside the hide; the six that follow bring it to 0.4 s, when the
    // id is released.
    Run(2);
    // Still hiding: the id is taken, and the button can be called back.
    handler->CreateElement(7, OffsetBy(0, 300));
    EXPECT_EQ(handler->Element(7), element);
    EXPECT_EQ(element->Settings().UIHintOffset(), Vector2(0, 100));
    Run(6);  // 0.4 s: gone
    EXPECT_FALSE(element->gameObject()->activeSelf());
    EXPECT_EQ(handler->Element(7), nullptr);

    // The pooled button must come back as new: its own id, not completed, pressable, empty ring
    // and scale 0, ready for another pop.
    handler->CreateElement(9, OffsetBy(0, 100));
    EXPECT_EQ(handler->Element(9), element);
    EXPECT_EQ(element->ID(), 9);
    EXPECT_FALSE(element->IsInteractionCompleted());
    EXPECT_TRUE(element->_takeObjectButton->interactable());
    EXPECT_FLOAT_EQ(element->_interactionProgressImage->fillAmount(), 0);
    EXPECT_FLOAT_EQ(ScaleOf(element), 0);
    // The one pooled button is in use under 9, so id 10 has to get another object.
    handler->CreateElement(10, OffsetBy(0, 100));
    EXPECT_NE(handler->Element(10), element);
}

// The bounce is asked for while the button is still hidden. It must neither be lost nor fight the
// pop over the scale, so it begins once the pop is done.
TEST_F(InteractionElementsTest, BouncingSetBeforeTheShowStartsWhenThePopEndsAndStopsWhereItIs) {
    handler->SetActive(true);
    handler->CreateElement(3, InteractionSettings());
    InteractionElement* element = handler->Element(3);
    handler->SetElementBouncingActive(3, true);  // the take tutorial: create, bounce, show
    handler->ShowElement(3, true);
    Run(11);  // 0.55 s: the pop is over
    Run(10);  // 0.5 s into the bounce
    EXPECT_NEAR(ScaleOf(element), 1.1f, 1e-3f);
    // Whole rounds lead back to the same point of the bounce, so the scale must again be 1.1, the
    // value half a second into a round.
    Run(60);  // three more rounds of one second
    EXPECT_NEAR(ScaleOf(element), 1.1f, 1e-3f);

    handler->SetElementBouncingActive(3, false);
    float stopped = ScaleOf(element);
    // Half a round would carry a running bounce well away from the stored scale, so an equal value
    // shows that it stopped.
    Run(10);
    EXPECT_FLOAT_EQ(ScaleOf(element), stopped);
    EXPECT_FALSE(Tweens::IsTweening(element));
}

// Covers the way from a world point to a button position, and from a tap on that position to a
// recorded take.
TEST_F(InteractionElementsTest, AButtonFollowsItsObjectAndAPressTakesItUnlessTheTakeIsCompleted) {
    auto* stick = GameObject::Create("Stick")->AddComponent<FakeStick>();
    handler->SetActive(true);
    handler->CreateElement(5, OffsetBy(20, 100));
    handler->ShowElement(5, false);
    InteractionElement* element = handler->Element(5);
    // A place far from the expected target, so that staying put and following cannot be mistaken
    // for each other.
    element->transform()->SetLocalPosition({-300, -300, 0});
    handler->SetInteractionElementPosition(5, {0, 0, 10});
    Run(1);
    // Without a gameplay camera it stays where it is.
    EXPECT_EQ(element->transform()->localPosition(), Vector3(-300, -300, 0));

    AddGameplayCamera();
    stick->hold = true;
    Run(1);
    // The object lies on the camera's axis and projects to the middle, (0, 0) in the area; the
    // hint offset of (20, 100) is added to that.
    EXPECT_TRUE(Approximately(element->transform()->localPosition(), {20, 100, 0}, 1e-2f));
    EXPECT_TRUE(element->IsTouchHold());

    // The button's middle, 20 right of and 100 above the middle of the 1080 x 1920 screen.
    const Vector2 onButton{560, 1060};
    stick->hold = false;
    Tap(engine, onButton);
    // One tap gives one take, with the button's id and the interruptTouch flag off.
    EXPECT_EQ(takes->taken, (std::vector<std::pair<int, bool>>{{5, false}}));
    EXPECT_FALSE(element->IsTouchHold());

    // While completed, two taps leave the count at 1; once the mark is cleared, the next tap
    // brings it to 2.
    handler->SetInteractionCompleted(5, true);
    Tap(engine, onButton);
    Tap(engine, onButton);
    EXPECT_EQ(takes->taken.size(), 1u);
    handler->SetInteractionCompleted(5, false);
    Tap(engine, onButton);
    EXPECT_EQ(takes->taken.size(), 2u);
}

// Sets up a button in each state before the switch: id 2 live and not yet shown, id 3 in the
// middle of hiding, and one pooled after serving id 6.
TEST_F(InteractionElementsTest, SwitchingTheButtonsOnOrOffEndsTheLiveOnesAtOnceAndKeepsThePool) {
    handler->SetActive(true);
    handler->CreateElement(1, InteractionSettings());
    // A Ref turns false when its object is destroyed, which the checks below rely on; a plain
    // pointer would dangle there.
    Ref<InteractionElement> reused = handler->Element(1);
    handler->HideElement(1, false);
    EXPECT_EQ(handler->Element(1), nullptr);
    handler->CreateElement(2, InteractionSettings());
    EXPECT_EQ(handler->Element(2), reused.get());
    // The pool is empty here because id 2 took its one button, so ids 3 and 6 get new ones.
    handler->CreateElement(3, InteractionSettings());
    Ref<InteractionElement> shown = handler->Element(3);
    handler->CreateElement(6, InteractionSettings());
    Ref<InteractionElement> pooled = handler->Element(6);
    handler->HideElement(6, false);
    handler->ShowElement(3, false);
    handler->HideElement(3, true);  // still hiding when the buttons are switched

    // The home screen's masks show the buttons while they are already on.
    handler->UpdateContent(HUDElementType::All);
    handler->SetActive(true);
    // Checked before any frame runs: the hide in progress is cut short and the ids are free at
    // once.
    EXPECT_FALSE(shown->gameObject()->activeSelf());
    EXPECT_EQ(handler->Element(2), nullptr);
    EXPECT_EQ(handler->Element(3), nullptr);
    // The objects themselves are checked after some frames, which leaves room for a destruction
    // that is put off to the end of a frame.
    Run(10);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(reused);

    // The pooled button is still there for the next one.
    handler->CreateElement(4, InteractionSettings());
    EXPECT_EQ(handler->Element(4), pooled.get());

    handler->SetActive(false);
    EXPECT_FALSE(handler->gameObject()->activeSelf());
    EXPECT_FALSE(handler->IsActive());
    // With the handler off, a create makes nothing, and showing id 4, whose button went with the
    // switch, is harmless.
    handler->CreateElement(5, InteractionSettings());
    handler->ShowElement(4, true);
    EXPECT_EQ(handler->Element(5), nullptr);
    EXPECT_EQ(handler->Element(4), nullptr);
}

}  // namespace
