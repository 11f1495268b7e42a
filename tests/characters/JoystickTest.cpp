/*
 * Plays touches on a full-screen stick and checks what comes out: directions, put presses, the
 * knob's place and the tutorial demonstration. Injected touches reach the stick through the event
 * system when a frame runs, so the Down, Move and Up helpers each tick once. The fixture collects
 * DirectionUpdated in a list and counts PutPressed, and the tests clear these between steps to see
 * just what the next touch sends. The hero's take and drop arrive as static
 * PlayerCharacterServices events, which decide whether a tap puts something down. The last test
 * sends the same kind of touches through InputHandler on a scene of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "characters/InputHandler.h"
#include "characters/Joystick.h"
#include "foundation/CheatMenu.h"
#include "level/PlayerCharacterServices.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "support/FakeHero.h"
#include "support/InterfaceTestKit.h"

using namespace engine;
using namespace testing_support;
using ButtonState = Joystick::GetButtonState;

namespace {

// Seconds per frame: 20 frames make a second, so the times used below, such as 0.65 s, are whole
// numbers of frames.
constexpr float kStep = 0.05f;
// The middle of the 1080 x 1920 screen, where the input area has its origin.
constexpr Vector2 kCentre{540, 960};

using FakeHero = FakeHeroOf<>;

// The stick as the main scene has it: a full-screen transparent area on its own canvas, a base 200
// wide with a knob 80 wide, the base hidden until pressed.
class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder only runs inside LoadScene, so stick is null until then.
        SceneManager::RegisterBuilder("Main", [this](Scene) {
            GameObject::Create("EventSystem")->AddComponent<EventSystem>();
            Canvas* canvas = CreateCanvas("StickCanvas", 0);
            RectTransform* area = CreateRect("Joystick", canvas->transform());
            // Anchors at opposite corners with no extra size stretch the area over the whole
            // canvas, so a touch anywhere lands on it.
            area->SetAnchorMin({0, 0});
            area->SetAnchorMax({1, 1});
            area->SetSizeDelta({0, 0});
            area->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
            RectTransform* base = CreateRect("Stick", area, {200, 200});
            // Base and knob let touches through, so the area that carries the Joystick gets them
            // even when the finger is right on the stick.
            base->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
            RectTransform* knob = CreateRect("StickHandle", base, {80, 80});
            knob->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
            stick = area->gameObject()->AddComponent<Joystick>();
            stick->_rectTransform = area;
            stick->_stick = base;
            stick->_stickHandle = knob;
        });
        SceneManager::LoadScene("Main");
        // One frame passes before the recorders subscribe, so nothing the stick sends while
        // starting up is counted.
        Run(1);
        directionsSeen = stick->DirectionUpdated.Subscribe([this](Vector2 d) { directions.push_back(d); });
        putsSeen = stick->PutPressed.Subscribe([this] { ++puts; });
    }
    // DebugUI is static and outlives the scene; the visibility test turns it off, and the stick
    // would stay hidden under the finger in the tests after it.
    void TearDown() override { CheatMenu::DebugUI = true; }

    void Run(int frames) { Frames(engine, frames, kStep); }
    // The added half rounds to the nearest frame. Without it a quotient such as 0.65 / 0.05 that
    // comes out a hair under 13 would be cut to 12 frames.
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds / kStep + 0.5f)); }
    void Down(Vector2 at) {
        Input::InjectTouchDown(0, at);
        Run(1);
    }
    void Move(Vector2 at) {
        Input::InjectTouchMove(0, at);
        Run(1);
    }
    void Up() {
        Input::InjectTouchUp(0);
        Run(1);
    }

    Transform* Knob() const { return stick->_stickHandle.get(); }
    Vector3 KnobAt() const { return Knob()->localPosition(); }
    float KnobAlpha() const { return Knob()->gameObject()->GetComponent<Image>()->color().a; }
    bool StickShown() const { return stick->_stick->gameObject()->activeSelf(); }
    // The demonstration has the knob at rest: centred, opaque, its parent unturned.
    bool KnobAtRest() const {
        // Exact comparisons: a demonstration has to put the knob back fully, not merely close to
        // its rest.
        return KnobAt() == Vector3::zero() && KnobAlpha() == 1 &&
               stick->_stick->localRotation() == Quaternion::identity();
    }

    // Members are destroyed in reverse order, so the subscriptions go first, then the list and
    // counter their handlers write to, and the engine last.
    Engine engine;
    Joystick* stick = nullptr;
    std::vector<Vector2> directions;
    int puts = 0;
    Subscription directionsSeen;
    Subscription putsSeen;
};

TEST_F(JoystickTest, ATouchIsATapUntilOneStepGoesFurtherThanTheIgnoredDelta) {
    struct Case {
        const char* name;
        bool carrying;
        bool lockDrop;
        std::vector<Vector2> steps;  // finger positions after the press, from the press point
        float restSeconds;
        bool hold;
        int puts;
    };
    // Each step is measured from the finger's previous position, not from the press. The fourth
    // case ends more than 3 pixels away yet keeps its hold, as every step is 1 long; the last goes
    // from 1 to 2.5, a step of 1.5, and loses it.
    const std::vector<Case> cases = {
        {"a rest of seconds while carrying puts down", true, false, {}, 3, true, 1},
        {"a tap while empty-handed puts nothing", false, false, {}, 0, true, 0},
        {"a tap with drops locked puts nothing", true, true, {}, 0, true, 0},
        {"steps of exactly one pixel keep the hold",
         true,
         false,
         {{1, 0}, {2, 0}, {2, 1}, {3, 1}},
         0,
         true,
         1},
        {"one longer step ends the hold", true, false, {{1, 0}, {2.5f, 0}}, 0, false, 0},
    };
    ASSERT_EQ(Joystick::MaxIgnoreDelta, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stick->SetLockDrop(c.lockDrop);
        // Taking an object is what makes the stick ready to put; an empty-handed tap has nothing
        // to send.
        if (c.carrying) PlayerCharacterServices::PlayerTakeObject.Raise();
        directions.clear();
        puts = 0;

        Down(kCentre);
        EXPECT_TRUE(stick->IsTouchHold());
        EXPECT_TRUE(stick->Pressed());
        for (Vector2 step : c.steps) Move(kCentre + step);
        RunSeconds(c.restSeconds);
        EXPECT_EQ(stick->IsTouchHold(), c.hold);
        // Small steps that keep the hold still move the knob and steer.
        ASSERT_EQ(directions.size(), c.steps.size());
        // The direction is the offset from the press over the 84 of full tilt, so the fourth case
        // ends on 3 / 84. With no steps the list is still empty here, which shows that neither a
        // press nor a rest steers.
        if (!c.steps.empty()) {
            EXPECT_NEAR(directions.back().x, c.steps.back().x / 84, 1e-5f);
        }

        Up();
        EXPECT_EQ(puts, c.puts);
        EXPECT_FALSE(stick->IsTouchHold());
        EXPECT_FALSE(stick->Pressed());
        // The release itself sends the zero direction that stops the hero, also after a tap that
        // never steered.
        EXPECT_EQ(directions.back(), Vector2::zero());
        EXPECT_EQ(KnobAt(), Vector3::zero());
        // PutPressed alone does not empty the hero's hands; this drop brings the stick back to
        // ReadyToGet for the next case.
        PlayerCharacterServices::PlayerDropObject.Raise();
    }
}

TEST_F(JoystickTest, TheBaseLandsUnderTheFingerAndTheKnobGivesADirectionOfLengthAtMostOne) {
    // (200 - 80) x 0.7
    EXPECT_FLOAT_EQ(stick->MaxStickTilt(), 84);
    struct Case {
        Vector2 pull;
        Vector2 direction;
    };
    // Pulls are divided by 84 and cut to length 1. The slanted pull is 200 long, so it becomes
    // (-120, 160) / 200 = (-0.6, 0.8) and the knob stops at (-50.4, 67.2).
    const std::vector<Case> cases = {
        {{84, 0}, {1, 0}},             // full deflection
        {{168, 0}, {1, 0}},            // twice as far
        {{0, -42}, {0, -0.5f}},        // half way down
        {{-120, 160}, {-0.6f, 0.8f}},  // past the rim, on the slant
    };
    const Vector2 press{300, 500};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pulled by " << c.pull.x << ", " << c.pull.y);
        directions.clear();
        Down(press);
        EXPECT_TRUE(StickShown());
        // Touches are in screen pixels and the base is placed from the centre, so the press at
        // (300, 500) puts it at (-240, -460).
        EXPECT_TRUE(
            Approximately(stick->_stick->localPosition(), {press.x - kCentre.x, press.y - kCentre.y, 0}));
        Move(press + c.pull);
        // The hold is over, but the stick stays where the touch began.
        EXPECT_TRUE(
            Approximately(stick->_stick->localPosition(), {press.x - kCentre.x, press.y - kCentre.y, 0}));
        ASSERT_EQ(directions.size(), 1u);
        EXPECT_NEAR(directions[0].x, c.direction.x, 1e-5f);
        EXPECT_NEAR(directions[0].y, c.direction.y, 1e-5f);
        EXPECT_TRUE(Approximately(KnobAt(), Vector3(c.direction.x, c.direction.y, 0) * 84, 1e-3f));
        EXPECT_TRUE(Approximately(stick->Direction(), {c.direction.x, c.direction.y, 0}, 1e-5f));
        Up();
        EXPECT_FALSE(StickShown());
    }
}

TEST_F(JoystickTest, LockedMotionMovesTheKnobWithoutSteeringAndEveryLockChangeStopsTheHero) {
    stick->SetLockMotion(true);
    EXPECT_EQ(directions, std::vector<Vector2>{Vector2::zero()});

    Down(kCentre);
    Move(kCentre + Vector2(40, 0));
    EXPECT_TRUE(Approximately(KnobAt(), {40, 0, 0}));
    Up();
    // Still the one zero from taking the lock: neither the drag nor the release sent a direction
    // while motion was locked.
    EXPECT_EQ(directions.size(), 1u);

    stick->SetLockMotion(false);
    // The second call changes nothing and still sends a zero, which makes three with the one from
    // locking.
    stick->SetLockMotion(false);
    EXPECT_EQ(directions, std::vector<Vector2>(3, Vector2::zero()));
}

TEST_F(JoystickTest, AnInterruptedTouchStopsTheHeroAndStaysADragOfAHiddenStick) {
    PlayerCharacterServices::PlayerTakeObject.Raise();
    stick->SetLockMotion(true);
    Down(kCentre);
    // One pixel is within the ignored delta, so the touch is still a hold and it is the
    // interruption that ends it.
    Move(kCentre + Vector2(1, 0));
    directions.clear();

    stick->InterruptTouch();
    EXPECT_EQ(stick->ButtonState(), ButtonState::ReadyToGet);
    EXPECT_FALSE(stick->IsTouchHold());
    EXPECT_FALSE(stick->Pressed());
    EXPECT_FALSE(StickShown());
    // One zero direction, even with motion locked; the knob stays where the finger had it.
    EXPECT_EQ(directions, std::vector<Vector2>{Vector2::zero()});
    EXPECT_TRUE(Approximately(KnobAt(), {1, 0, 0}));
    EXPECT_TRUE(Approximately(stick->Direction(), {1.0f / 84, 0, 0}));

    stick->SetLockMotion(false);
    // Unlocking sent a zero of its own; it is dropped so that the two moves are counted alone.
    directions.clear();
    Move(kCentre + Vector2(30, 0));
    Move(kCentre + Vector2(42, 0));
    EXPECT_TRUE(Approximately(KnobAt(), {42, 0, 0}));
    ASSERT_EQ(directions.size(), 2u);
    EXPECT_NEAR(directions[1].x, 0.5f, 1e-5f);
    EXPECT_FALSE(StickShown());
    EXPECT_FALSE(stick->Pressed());

    Up();
    // The interruption put the stick back to ReadyToGet, so letting go puts nothing although the
    // hero had taken an object.
    EXPECT_EQ(puts, 0);
}

// The clock here runs from the moment the flag is set. The looks at 5.5, 6.5 and 7.15 s fall 0.5,
// 1.5 and 2.15 s into the first run; those at 8.8, 9.8 and 10.45 s come exactly 3.3 s later and
// must find the same picture.
TEST_F(JoystickTest, TheDemonstrationStartsFiveSecondsAfterARelease_RepeatsEvery3_3sAndStopsAtATouch) {
    stick->SetIsStickTutorialAnimationActive(true);
    RunSeconds(4.9f);
    EXPECT_TRUE(KnobAtRest());

    RunSeconds(0.6f);  // half way through the tilt, up and to the left
    Vector3 tilting = KnobAt();
    EXPECT_LT(tilting.x, -10);
    EXPECT_NEAR(tilting.y, -tilting.x, 1e-4f);
    RunSeconds(1.0f);  // the knob's parent turns
    Vector3 turning = stick->_stick->localEulerAngles();
    EXPECT_NE(stick->_stick->localRotation(), Quaternion::identity());
    RunSeconds(0.65f);  // fading, the knob at the end of its tilt
    float fading = KnobAlpha();
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 1);
    // The tilt goes along (-1, 1, 1) scaled to length 84, depth included, so x and y each end
    // about 48.5 from the centre.
    EXPECT_TRUE(Approximately(KnobAt(), Vector3(-1, 1, 1) * (84 / std::sqrt(3.0f)), 1e-3f));

    RunSeconds(1.65f);  // one run of 3.3 s later, the same picture
    EXPECT_TRUE(Approximately(KnobAt(), tilting, 1e-3f));
    RunSeconds(1.0f);
    EXPECT_TRUE(Approximately(stick->_stick->localEulerAngles(), turning, 1e-2f));
    RunSeconds(0.65f);
    EXPECT_NEAR(KnobAlpha(), fading, 1e-3f);

    Down(kCentre);
    EXPECT_TRUE(KnobAtRest());
    EXPECT_FALSE(Tweens::IsTweening(stick));
    // Longer than the 5 s wait: a finger that stays down keeps the demonstration away, and the
    // wait begins anew at the release.
    RunSeconds(6);
    EXPECT_TRUE(KnobAtRest());

    Up();
    RunSeconds(4.9f);
    EXPECT_TRUE(KnobAtRest());
    RunSeconds(0.6f);
    EXPECT_TRUE(Approximately(KnobAt(), tilting, 1e-3f));
}

TEST_F(JoystickTest, ASecondScheduleReplacesTheFirstSoATouchStopsEveryDemonstration) {
    stick->SetIsStickTutorialAnimationActive(true);
    RunSeconds(1);
    stick->SetIsStickTutorialAnimationActive(true);
    // The first schedule would start playing at 5 s and the second at 6 s; the touch comes at 7 s,
    // when a leftover first one would be in full swing.
    RunSeconds(6);  // both would be playing by now if the first had been left running

    Down(kCentre);
    Move(kCentre + Vector2(30, 0));
    // Longer than one run of 3.3 s, so any demonstration still alive would have moved, turned or
    // faded the knob by the end.
    RunSeconds(4);
    EXPECT_TRUE(Approximately(KnobAt(), {30, 0, 0}));
    EXPECT_EQ(KnobAlpha(), 1);
    EXPECT_EQ(stick->_stick->localRotation(), Quaternion::identity());
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(JoystickTest, AShownTutorialDemonstratesAtOnceUntilTheStickMayHideAgain) {
    int shown = 0;
    Subscription tutorial = stick->TutorialShown.Subscribe([&] { ++shown; });
    stick->ShowTutorial();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(StickShown());
    EXPECT_TRUE(stick->IsStickAlwaysVisible());
    EXPECT_TRUE(stick->IsStickTutorialAnimationActive());
    // Far less than the 5 s wait, so a tilted knob means the demonstration began with the call.
    RunSeconds(0.6f);
    EXPECT_LT(KnobAt().x, -10);

    // Released and no longer always shown: the stick hides and waits its 5 s again.
    stick->SetIsStickAlwaysVisible(false);
    EXPECT_FALSE(StickShown());
    EXPECT_TRUE(KnobAtRest());
    RunSeconds(4.9f);
    EXPECT_TRUE(KnobAtRest());
    RunSeconds(0.6f);
    EXPECT_LT(KnobAt().x, -10);

    // Clearing the flag leaves the demonstration to the next touch.
    stick->SetIsStickTutorialAnimationActive(false);
    Down(kCentre);
    Up();
    // Outlasts the 5 s wait that would follow this release if the flag were still set.
    RunSeconds(8);
    EXPECT_TRUE(KnobAtRest());
}

TEST_F(JoystickTest, TheStickShowsWhilePressedWithTheDebugInterfaceOnOrWhenAlwaysVisible) {
    struct Case {
        bool debugUI;
        bool alwaysVisible;
        bool pressed;
        bool shown;
    };
    // The rule behind the table: the stick shows when it is always visible, or when it is pressed
    // and DebugUI is on.
    const std::vector<Case> cases = {
        {true, false, false, false}, {true, false, true, true}, {false, false, true, false},
        {false, true, false, true},  {true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "debug " << c.debugUI << ", always " << c.alwaysVisible << ", pressed " << c.pressed);
        CheatMenu::DebugUI = c.debugUI;
        stick->SetIsStickAlwaysVisible(c.alwaysVisible);
        if (c.pressed) Down(kCentre);
        EXPECT_EQ(StickShown(), c.shown);
        if (c.pressed) Up();
        stick->SetIsStickAlwaysVisible(false);
    }
}

TEST_F(JoystickTest, TheHerosTakeAndDropSwitchWhatATapMeans) {
    struct Case {
        ButtonState before;
        bool take;
        ButtonState after;
    };
    // The last two rows repeat what the stick already knows: a drop with empty hands or a second
    // take leaves the state as it was.
    const std::vector<Case> cases = {
        {ButtonState::ReadyToGet, true, ButtonState::ReadyToPut},
        {ButtonState::ReadyToPut, false, ButtonState::ReadyToGet},
        {ButtonState::ReadyToGet, false, ButtonState::ReadyToGet},
        {ButtonState::ReadyToPut, true, ButtonState::ReadyToPut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.before) << (c.take ? " take" : " drop"));
        // Serves as a reset, since an interruption ends in ReadyToGet whatever the previous case
        // left.
        stick->InterruptTouch();
        if (c.before == ButtonState::ReadyToPut) stick->PlayerTakeObject();
        ASSERT_EQ(stick->ButtonState(), c.before);
        (c.take ? PlayerCharacterServices::PlayerTakeObject : PlayerCharacterServices::PlayerDropObject)
            .Raise();
        EXPECT_EQ(stick->ButtonState(), c.after);
    }

    // A stick gone from the scene no longer listens to the hero.
    Destroy(stick->gameObject());
    // The destroyed stick gets a frame to go away. Both events are static and would otherwise keep
    // calling a stick that no longer exists.
    Run(1);
    EXPECT_FALSE(PlayerCharacterServices::PlayerTakeObject.HasSubscribers());
    EXPECT_FALSE(PlayerCharacterServices::PlayerDropObject.HasSubscribers());
}

TEST_F(JoystickTest, ANewHeroResetsTheStickAndIsForgottenWhenDestroyed) {
    auto* hero = GameObject::Create("Hero")->AddComponent<FakeHero>();
    // Carrying and pressed: both states have to be gone once the new hero is set, or the release
    // below would count as a put.
    PlayerCharacterServices::PlayerTakeObject.Raise();
    Down(kCentre);

    stick->SetCurrentPlayer(hero);
    EXPECT_EQ(stick->CurrentPlayer(), hero);
    EXPECT_EQ(JoystickServices::Instance()->CurrentPlayer(), hero);
    EXPECT_EQ(stick->ButtonState(), ButtonState::ReadyToGet);
    EXPECT_FALSE(stick->IsTouchHold());
    EXPECT_FALSE(stick->Pressed());
    EXPECT_FALSE(StickShown());
    Up();
    EXPECT_EQ(puts, 0);

    Destroy(hero->gameObject());
    Run(1);
    // The stick must not hold on to a destroyed hero; it reports null instead.
    EXPECT_EQ(stick->CurrentPlayer(), nullptr);
}

TEST(InputHandlerTest, PassesEveryPointerEventOnUnchanged) {
    Engine engine;
    SceneManager::RegisterBuilder("Main", [](Scene) {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform* area = CreateRect("InputHandler", CreateCanvas("Home", 0)->transform());
        area->SetAnchorMin({0, 0});
        area->SetAnchorMax({1, 1});
        area->SetSizeDelta({0, 0});
        area->gameObject()->AddComponent<Image>();
        area->gameObject()->AddComponent<InputHandler>();
    });
    SceneManager::LoadScene("Main");
    std::vector<std::pair<char, Vector2>> seen;
    auto record = [&](char kind) {
        // The kind is captured by value because the returned handler outlives the call that made
        // it, while seen is shared by all three handlers.
        return [&seen, kind](PointerEventData& e) { seen.emplace_back(kind, e.position); };
    };
    Subscription down = InputHandler::onPointerDown.Subscribe(record('d'));
    Subscription drag = InputHandler::onDrag.Subscribe(record('m'));
    Subscription up = InputHandler::onPointerUp.Subscribe(record('u'));

    Input::InjectTouchDown(0, {100, 200});
    Frames(engine);
    Input::InjectTouchMove(0, {130, 200});
    Frames(engine);
    Input::InjectTouchUp(0);
    Frames(engine);
    using Seen = std::pair<char, Vector2>;
    // The release is injected without a position and reports the last one, (130, 200). Comparing
    // the whole list also rules out doubled or reordered events.
    EXPECT_EQ(seen, (std::vector<Seen>{{'d', {100, 200}}, {'m', {130, 200}}, {'u', {130, 200}}}));
}

}  // namespace
