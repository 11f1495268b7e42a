#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "support/InterfaceTestKit.h"

using namespace engine;
using namespace testing_support;

namespace {

// Writes every pointer event it gets, with its label, and can mark them used.
class Listener : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    bool use = false;
    void Write(const char* what, PointerEventData& event) {
        // The used mark is noted before this listener sets it, so the entry shows what an earlier
        // handler did.
        journal->push_back(label + "." + what + (event.used() ? "(used)" : ""));
        if (use) event.Use();
    }
    void OnPointerDown(PointerEventData& event) override { Write("down", event); }
    void OnPointerUp(PointerEventData& event) override { Write("up", event); }
    void OnPointerClick(PointerEventData& event) override { Write("click", event); }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        // Canvas units match pixels here, so an object placed at the canvas centre is hit at (500,
        // 1000), and one at an offset of (300, 300) at (800, 1300).
        Screen::SetResolution(1000, 2000);
        events = GameObject::Create("events")->AddComponent<EventSystem>();
        camera = GameObject::Create("ui camera")->AddComponent<Camera>();
        // Keeps the far plane beyond the 9000 and 8000 passed to the two canvases.
        camera->SetFarClipPlane(20000);
        lower = CreateCanvas("lower", 1, camera, 9000);
        upper = CreateCanvas("upper", 2, camera, 8000);
    }
    Listener* Listen(GameObject* object, const std::string& label) {
        auto* listener = object->AddComponent<Listener>();
        listener->journal = &journal;
        listener->label = label;
        return listener;
    }

    // Declared before the engine and so destroyed after it: the listeners in the scene hold a
    // pointer to this vector.
    std::vector<std::string> journal;
    Engine engine;
    EventSystem* events = nullptr;
    Camera* camera = nullptr;
    Canvas* lower = nullptr;
    Canvas* upper = nullptr;
};

TEST_F(EventSystemTest, TheHigherSortingOrderTakesTheTapWhereverItIsDrawn) {
    Button* back = CreateButton("back", lower->transform());
    Button* front = CreateButton("front", upper->transform());
    std::vector<std::string> clicks;
    back->onClick.Add([&] { clicks.push_back("back"); });
    front->onClick.Add([&] { clicks.push_back("front"); });

    Tap(engine, {500, 1000});
    // The lower canvas now has order 3 against 2, and that alone hands it the same tap.
    lower->SetSortingOrder(3);
    Tap(engine, {500, 1000});
    Tap(engine, {900, 1900});  // on nothing
    EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));
}

TEST_F(EventSystemTest, GroupsThatStopRaycastsAndNonTargetsLetTouchesThrough) {
    Button* back = CreateButton("back", lower->transform());
    RectTransform* panel = CreateRect("panel", upper->transform(), {1000, 2000});
    Button* front = CreateButton("front", panel);
    int backClicks = 0, frontClicks = 0;
    back->onClick.Add([&] { ++backClicks; });
    front->onClick.Add([&] { ++frontClicks; });
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();

    // The front button is passed over, and the tap reaches the one on the canvas below.
    group->SetBlocksRaycasts(false);
    Tap(engine, {500, 1000});
    EXPECT_EQ(backClicks, 1);
    group->SetBlocksRaycasts(true);
    // The image is what a tap on the button hits, so taking it out of raycasts has the same effect
    // as the group did.
    front->GetComponent<Image>()->SetRaycastTarget(false);
    Tap(engine, {500, 1000});
    EXPECT_EQ(backClicks, 2);
    front->GetComponent<Image>()->SetRaycastTarget(true);
    group->SetInteractable(false);  // still hit, but the button does nothing
    Tap(engine, {500, 1000});
    // The front button still catches the tap, so neither button counts a click.
    EXPECT_EQ(backClicks, 2);
    EXPECT_EQ(frontClicks, 0);
    group->SetInteractable(true);
    Tap(engine, {500, 1000});
    EXPECT_EQ(frontClicks, 1);
}

// A panel that pops in from nothing must not take taps meant for what lies under it.
TEST_F(EventSystemTest, AButtonScaledToNothingTakesNoTap) {
    Button* back = CreateButton("back", lower->transform(), {}, {1000, 2000});
    Button* popIn = CreateButton("pop-in", upper->transform(), {300, 300});
    int backClicks = 0, popInClicks = 0;
    back->onClick.Add([&] { ++backClicks; });
    popIn->onClick.Add([&] { ++popInClicks; });
    // Zero in x, in y or in both flattens the button to a line or a point. The taps land away from
    // its centre at (800, 1300), so a flattened button must not pass for hit somewhere else
    // either.
    for (Vector3 scale : {Vector3(0, 0, 1), Vector3(0, 1, 1), Vector3(1, 0, 1)}) {
        popIn->transform()->SetLocalScale(scale);
        Tap(engine, {500, 1000});
    }
    EXPECT_EQ(backClicks, 3);
    popIn->transform()->SetLocalScale(Vector3::one());
    Tap(engine, {800, 1300});
    EXPECT_EQ(popInClicks, 1);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndReachEveryHandlerThere) {
    // The tap lands on the icon, which has no handler, and climbs to the card. Both listeners
    // there are called; the canvas above them hears nothing.
    RectTransform* card = CreateRect("card", upper->transform(), {400, 400});
    RectTransform* icon = CreateRect("icon", card, {100, 100});
    icon->gameObject()->AddComponent<Image>();
    // Using the event does not keep it from the second listener, it just marks it. The mark does
    // not carry over to the next kind of event: the up and the click reach the first listener
    // unused.
    Listen(card->gameObject(), "card.first")->use = true;
    Listen(card->gameObject(), "card.second");
    Listen(upper->gameObject(), "canvas");

    Tap(engine, {500, 1000});
    EXPECT_EQ(journal, (std::vector<std::string>{"card.first.down", "card.second.down(used)", "card.first.up",
                                                 "card.second.up(used)", "card.first.click",
                                                 "card.second.click(used)"}));
}

TEST_F(EventSystemTest, LaterSiblingsAreOnTop) {
    RectTransform* first = CreateRect("first", upper->transform(), {300, 300});
    RectTransform* second = CreateRect("second", upper->transform(), {300, 300});
    first->gameObject()->AddComponent<Image>();
    second->gameObject()->AddComponent<Image>();
    Listen(first->gameObject(), "first");
    Listen(second->gameObject(), "second");
    Tap(engine, {500, 1000});
    // The first sibling is drawn beneath the others, so the same tap now goes to the other object.
    second->SetAsFirstSibling();
    Tap(engine, {500, 1000});
    EXPECT_EQ(journal, (std::vector<std::string>{"second.down", "second.up", "second.click", "first.down",
                                                 "first.up", "first.click"}));
}

TEST_F(EventSystemTest, ADragPastTheThresholdGoesToTheScrollViewAndCancelsTheButtonPress) {
    RectTransform* view = CreateRect("view", upper->transform(), {600, 600});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Vertical scrolling alone keeps x at 0, and unrestricted movement means that no edge pulls
    // the content back, so its position shows the drag directly.
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    RectTransform* content = CreateRect("content", view, {600, 2000});
    scroll->SetContent(content);
    Button* item = CreateButton("item", content);
    Listen(item->gameObject(), "item");
    int clicks = 0;
    item->onClick.Add([&] { ++clicks; });

    // Small moves stay a press and click.
    Input::InjectTouchDown(0, {500, 1000});
    // Five pixels each way stay below the drag threshold: the button is clicked and the content
    // does not move.
    Input::InjectTouchMove(0, {505, 1005});
    Input::InjectTouchUp(0);
    // The whole touch was injected before a frame ran; a few frames let the press and the release
    // both go through.
    Frames(engine, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));

    journal.clear();
    Input::InjectTouchDown(0, {500, 1000});
    Frames(engine);
    EXPECT_TRUE(item->IsPressed());
    // Forty pixels pass the threshold. The scroll view takes over the touch, and the button is let
    // go before the finger is lifted.
    Input::InjectTouchMove(0, {500, 1040});
    Frames(engine);
    EXPECT_FALSE(item->IsPressed());
    Input::InjectTouchMove(0, {500, 1100});
    Frames(engine);
    Input::InjectTouchUp(0);
    Frames(engine);
    EXPECT_EQ(clicks, 1);
    // The item gets its up when the drag takes over, and no click; the real release adds no second
    // up.
    EXPECT_EQ(journal, (std::vector<std::string>{"item.down", "item.up"}));
    // The content followed the finger from where the drag began: 60 pixels are 60 canvas units.
    EXPECT_NEAR(content->anchoredPosition().y, 60, 1e-2f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-4f);
}

TEST_F(EventSystemTest, SwitchedOffItRoutesNothingAndEndsPressesWithoutAClick) {
    Button* button = CreateButton("button", upper->transform());
    Listen(button->gameObject(), "button");
    events->SetEnabled(false);
    Tap(engine, {500, 1000});
    EXPECT_TRUE(journal.empty());

    events->SetEnabled(true);
    Input::InjectTouchDown(0, {500, 1000});
    Frames(engine);
    // The press is still held here. Switching off must end it with an up, and the release injected
    // while the system is off must not turn into a click later.
    events->SetEnabled(false);
    Input::InjectTouchUp(0);
    Frames(engine);
    events->SetEnabled(true);
    Frames(engine);
    EXPECT_EQ(journal, (std::vector<std::string>{"button.down", "button.up"}));
    // Being switched off and on leaves this system the current one.
    EXPECT_EQ(EventSystem::current(), events);
}

// A button that starts a transition switches all interface touch off from its own handler.
class SwitchesTouchOff : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    EventSystem* events = nullptr;
    bool onDown = false;
    std::vector<std::string>* journal = nullptr;
    // There is no up handler here, so a press that is ended by switching off leaves no further
    // entry in the journal.
    void OnPointerDown(PointerEventData&) override {
        journal->push_back("down");
        if (onDown) events->SetEnabled(false);
    }
    void OnPointerClick(PointerEventData&) override {
        journal->push_back("click");
        events->SetEnabled(false);
    }
};

TEST_F(EventSystemTest, AHandlerMaySwitchTheSystemOffWhileItRoutes) {
    for (bool onDown : {true, false}) {
        SCOPED_TRACE(onDown ? "on pointer down" : "on click");
        journal.clear();
        Button* button = CreateButton("button", upper->transform());
        auto* handler = button->gameObject()->AddComponent<SwitchesTouchOff>();
        handler->events = events;
        handler->onDown = onDown;
        handler->journal = &journal;
        // A second finger on the same button is not routed once the first switched touch off.
        Input::InjectTouchDown(0, {500, 1000});
        Input::InjectTouchDown(1, {500, 1000});
        Frames(engine);
        Input::InjectTouchUp(0);
        Input::InjectTouchUp(1);
        Frames(engine);
        EXPECT_FALSE(events->enabled());
        // Switching off in the first down leaves a single entry. Otherwise both fingers get their
        // down, and the first click stops the second finger's click.
        const std::vector<std::string> expected =
            onDown ? std::vector<std::string>{"down"} : std::vector<std::string>{"down", "down", "click"};
        EXPECT_EQ(journal, expected);
        events->SetEnabled(true);
        Frames(engine);
        // Destroying takes effect at the end of a frame, so one more has to run before the next
        // round puts a new button in the same place.
        Destroy(button->gameObject());
        Frames(engine);
    }
}

TEST_F(EventSystemTest, WithMultiTouchOffASecondFingerIsIgnored) {
    Button* left = CreateButton("left", upper->transform(), {-300, 0});
    Button* right = CreateButton("right", upper->transform(), {300, 0});
    int leftClicks = 0, rightClicks = 0;
    left->onClick.Add([&] { ++leftClicks; });
    right->onClick.Add([&] { ++rightClicks; });

    for (bool multiTouch : {true, false}) {
        Input::SetMultiTouchEnabled(multiTouch);
        Input::InjectTouchDown(0, {200, 1000});
        Input::InjectTouchDown(1, {800, 1000});
        Frames(engine);
        // With multi-touch off the second finger is not even counted.
        EXPECT_EQ(Input::touchCount(), multiTouch ? 2 : 1);
        Input::InjectTouchUp(0);
        Input::InjectTouchUp(1);
        // Lets both touches end and disappear before the setting changes for the next round.
        Frames(engine, 2);
    }
    // The left button is clicked in both rounds, the right one just in the round with multi-touch
    // on.
    EXPECT_EQ(leftClicks, 2);
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(EventSystemTest, TheMouseStandsInForTheFirstFingerAndWorksAlone) {
    // The finger has id 3, yet GetTouch(0) finds it: that argument is a place in the list of
    // touches, not a finger id.
    Input::InjectTouchDown(3, {10, 20});
    Frames(engine);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::InjectTouchUp(3);
    Frames(engine);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A lifted touch stays in the list for one frame as Ended and is gone in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(engine);
    EXPECT_EQ(Input::touchCount(), 0);

    Button* button = CreateButton("button", upper->transform());
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Input::InjectMouseMove({500, 1000});
    Input::InjectMouseButton(0, true);
    Input::InjectMouseButton(0, false);
    Frames(engine);
    // Press and release were injected together, but the release waits for the next frame, so the
    // button reads as held for one frame and the quick click is not lost.
    EXPECT_TRUE(Input::GetMouseButton(0));
    Frames(engine);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

TEST_F(EventSystemTest, WithInertiaOnReleasedContentGlidesOnSlowerAndStopsWhenSwitchedOff) {
    RectTransform* view = CreateRect("view", upper->transform(), {600, 600});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    EXPECT_FALSE(scroll->inertia()) << "scroll views glide only when a scene asks";
    scroll->SetInertia(true);
    RectTransform* content = CreateRect("content", view, {600, 2000});
    scroll->SetContent(content);

    Input::InjectTouchDown(0, {500, 1000});
    Frames(engine);
    // Forty pixels in each of three frames give the content a speed to glide on with when the
    // finger lifts.
    for (float y : {1040.0f, 1080.0f, 1120.0f}) {
        Input::InjectTouchMove(0, {500, y});
        Frames(engine);
    }
    Input::InjectTouchUp(0);
    Frames(engine);
    // Taken after the frame that handles the release, so what is measured from here on is gliding
    // and not dragging.
    float released = content->anchoredPosition().y;
    Frames(engine);
    float first = content->anchoredPosition().y - released;
    EXPECT_GT(first, 0);
    Frames(engine, 10);
    float later = content->anchoredPosition().y;
    Frames(engine);
    // The distance of a single frame, ten frames later, has to be shorter than that of the first
    // gliding frame.
    EXPECT_LT(content->anchoredPosition().y - later, first) << "slowing down";

    // Switching inertia off drops the speed that is left: the content must stay exactly where it
    // is, not slow to a halt.
    scroll->SetInertia(false);
    float stopped = content->anchoredPosition().y;
    Frames(engine, 5);
    EXPECT_EQ(content->anchoredPosition().y, stopped);
}
