// The floating scenario button and its holder: showing and hiding (animated or not, each only once),
// a show that cuts a hide short, taps and the wait for one, and the scenario action that opens touch
// for the button alone and puts everything back, also when the runner stops the scene.
#include "home/ScenarioSimpleButton.h"

#include <gtest/gtest.h>

#include <optional>

#include "ScenarioButtonFixture.h"
#include "foundation/RestoreOnExit.h"
#include "home/ScenarioSimpleButtonHolder.h"
#include "home/ScenarioSimpleButtonHolderExtensions.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/input/ScriptedTarget.h"
#include "platform/routines/Coroutines.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/AnimatedButton.h"

using namespace engine;

namespace {

// The cases compare two views of the button: Visible(), which follows the last show or hide at
// once, and the object's own active flag, alpha and scale, which lag behind while an animation
// runs.
class ScenarioSimpleButtonTest : public testing_support::ScenarioButtonFixture {
protected:
    // A holder over the origin with the authored button; woken as the scenario's template would be.
    ScenarioSimpleButtonHolder* MakeHolder(bool hideOnAwake) {
        GameObject* point = GameObject::Create("ButtonPoint");
        // Off before the component is added, so that the holder wakes at the SetActive(true) below
        // with its template, icon and hide flag already set. Added to an active object, it would
        // wake with no template and so make no button, like the "Empty" holder further down.
        point->SetActive(false);
        auto* holder = point->AddComponent<ScenarioSimpleButtonHolder>();
        holder->_buttonTemplate = Resources::Load<ScenarioSimpleButton>("Interface/ScenarioSimpleButton");
        holder->_icon = Sprite::Create("icon_key", {});
        holder->_iconColor = {1, 0, 0, 1};
        holder->_hideOnAwake = hideOnAwake;
        point->SetActive(true);
        return holder;
    }

    // Reads the object's own flag rather than Visible(): in an animated hide Visible() is already
    // false while this stays true until the shrink ends.
    static bool Shown(const ScenarioSimpleButton& button) { return button.gameObject()->activeSelf(); }
    static float Alpha(const ScenarioSimpleButton& button) { return button._canvasGroup->alpha(); }
    static float Scale(const ScenarioSimpleButton& button) { return button.transform()->localScale().x; }

    // Taps where the player would see the button; false when something else is on top of it.
    bool TapButton(const ScenarioSimpleButton& button) {
        std::optional<Vector2> at = ScriptedTarget::TapPoint(*button.gameObject());
        if (!at) return false;
        // The tap has been fully delivered when this returns, so callers check click counts and
        // finished waits without running further frames.
        testing_support::Tap(*game, *at);
        return true;
    }
};

TEST_F(ScenarioSimpleButtonTest, TheHolderMakesItsButtonOnTheOverlayAndTakesItAlong) {
    ScenarioSimpleButtonHolder* holder = MakeHolder(false);
    // A Ref rather than a raw pointer, because it reads as empty once the button is destroyed, and
    // the last check of the case depends on that.
    Ref<ScenarioSimpleButton> button = holder->Button();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->transform()->parent(), overlayRoot.get());
    EXPECT_EQ(holder->BindedObject(), button->transform());
    // The button hangs under the overlay and not under the holder, so the hierarchy alone would
    // not remove it with the holder; this binding is what ties their lifetimes.
    EXPECT_TRUE(holder->AutoDestroyBindedObject());
    EXPECT_TRUE(button->Visible());
    EXPECT_EQ(button->Icon()->name, "icon_key");
    EXPECT_TRUE(button->_icon->gameObject()->activeSelf());
    EXPECT_EQ(button->IconColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(button->Button(), button->GetComponent<AnimatedButton>());

    button->SetIcon(nullptr);
    EXPECT_FALSE(button->_icon->gameObject()->activeSelf()) << "no sprite, no icon";

    Destroy(holder->gameObject());
    Frames(1);
    EXPECT_FALSE(button);
}

TEST_F(ScenarioSimpleButtonTest, ShowAndHideEachHappenOnce) {
    ScenarioSimpleButtonHolder* holder = MakeHolder(true);
    ScenarioSimpleButton& button = *holder->Button();
    EXPECT_FALSE(button.Visible());
    EXPECT_FALSE(Shown(button)) << "hidden at once on waking";
    // Hiding a hidden button must start nothing, or a tween would be left running on an object
    // that is switched off.
    button.Hide(false);
    EXPECT_FALSE(Shown(button));
    EXPECT_FALSE(Tweens::IsTweening(&button));

    button.Show(true);
    EXPECT_TRUE(Shown(button));
    // An animated show begins from nothing: before any frame has run, the object is on but still
    // fully transparent and scaled to zero.
    EXPECT_EQ(Alpha(button), 0);
    EXPECT_EQ(Scale(button), 0);
    // Counted before the repeated call, so that tweens added by it would show as a higher number.
    const int playing = Tweens::PlayingCount();
    button.Show(true);
    EXPECT_EQ(Tweens::PlayingCount(), playing) << "no second bounce nor pop-in";
    Seconds(0.5f);
    EXPECT_EQ(Alpha(button), 1);
    EXPECT_NEAR(Scale(button), 1, 1e-3f);
    Seconds(2);
    EXPECT_GT(Scale(button), 1.0f) << "the idle bounce";

    button.Hide(true);
    EXPECT_TRUE(Shown(button)) << "until the shrink ends";
    // Comes while the first hide is still shrinking. Both calls fall in the same frame, and 0.35 s
    // later the object must be off with no tween left on it.
    button.Hide(true);
    Seconds(0.35f);
    EXPECT_FALSE(Shown(button));
    EXPECT_EQ(Alpha(button), 0);
    EXPECT_FALSE(Tweens::IsTweening(&button)) << "the bounce ended with the hide";

    // Without animation the end state is reached inside the call: alpha and scale are 1 with no
    // frame run, unlike Show(true) above, which starts both at 0.
    button.SetVisible(true);
    EXPECT_TRUE(Shown(button));
    EXPECT_EQ(Alpha(button), 1);
    EXPECT_EQ(Scale(button), 1);
    EXPECT_TRUE(Tweens::IsTweening(&button)) << "a shown button bounces";
}

TEST_F(ScenarioSimpleButtonTest, AShowCutsAnAnimatedHideShort) {
    ScenarioSimpleButton& button = *MakeHolder(true)->Button();
    button.Show(false);
    button.Hide(true);
    // Falls inside the shrink, which takes at most the 0.35 s waited for in the case above, so the
    // next show meets a hide still under way.
    Seconds(0.1f);
    button.Show(false);
    // Long past the end of the interrupted shrink, so a leftover completion would have switched
    // the object off by now. It is also before the idle bounce moves the scale, hence the exact
    // comparison with 1.
    Seconds(1);
    EXPECT_TRUE(Shown(button)) << "the shrink would have switched it off";
    EXPECT_EQ(Alpha(button), 1);
    EXPECT_EQ(Scale(button), 1);
}

TEST_F(ScenarioSimpleButtonTest, OnlyATapAfterTheWaitBeganEndsIt) {
    ScenarioSimpleButtonHolder* holder = MakeHolder(false);
    ScenarioSimpleButton& button = *holder->Button();
    int clicks = 0;
    EventToken token = holder->AddClick([&](ScenarioSimpleButton* clicked) {
        EXPECT_EQ(clicked, &button);
        ++clicks;
    });
    Frames(1);
    ASSERT_TRUE(TapButton(button));
    EXPECT_EQ(clicks, 1);

    // The first tap is already over here. A wait that looked at a remembered click instead of a
    // new one would end within the three frames below.
    RoutineHandle wait = StartCoroutine(runner.get(), holder->WaitForClick());
    Frames(3);
    EXPECT_FALSE(wait.IsDone()) << "the tap before the wait does not count";
    ASSERT_TRUE(TapButton(button));
    EXPECT_TRUE(wait.IsDone());
    // The waiting routine does not take the click away from other listeners: the second tap both
    // ends the wait and raises the count to 2.
    EXPECT_EQ(clicks, 2);

    holder->RemoveClick(token);
    ASSERT_TRUE(TapButton(button));
    EXPECT_EQ(clicks, 2);
}

// Touch as a scene has it, the blocker as the case says; the action runs as the scene's own routine.
TEST_F(ScenarioSimpleButtonTest, WaitingForATapOpensTouchForTheButtonAndPutsItBack) {
    // One row gives the state before the scene and how it ends. shownBefore is also the expected
    // state afterwards, while hudTouchBefore is not: the HUD is expected to take touch at the end
    // in all rows, even where it began switched off.
    struct Case {
        const char* name;
        bool shownBefore;
        bool hudTouchBefore;
        bool stopped;
    };
    const Case cases[] = {
        {"hidden button", false, true, false},         {"shown button", true, true, false},
        {"HUD touch off before", false, false, false}, {"stopped by the runner", false, true, true},
        {"shown button, stopped", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioSimpleButtonHolder* holder = MakeHolder(!c.shownBefore);
        Ref<ScenarioSimpleButton> button = holder->Button();
        runner->SetIsTouchEnabled(true);
        runner->SetIsLevelHudTouchEnabled(c.hudTouchBefore);
        bool ended = false;
        // Touch passes through two layers. The runner finds true and locks it to false; the action
        // finds false and opens it. At the end the action puts back false and then the runner puts
        // back true.
        runner->RunScenario(ScenarioSimpleButtonHolderExtensions::WaitForButtonClick(runner.get(), holder),
                            [&] { ended = true; });
        ASSERT_TRUE(runner->IsRunning());

        EXPECT_TRUE(runner->IsTouchEnabled()) << "the player must reach the button";
        EXPECT_FALSE(runner->IsLevelHudTouchEnabled()) << "and nothing else of the home";
        EXPECT_TRUE(button->Visible());
        // Lets the pop-in finish so that the button can be hit, and shows that the scene does not
        // end by itself without a tap.
        Seconds(0.5f);
        EXPECT_TRUE(runner->IsRunning());

        if (c.stopped) {
            runner->StopCurrentScenario();
        } else {
            ASSERT_TRUE(TapButton(*button)) << "the blocker lies under the overlay's buttons";
        }
        EXPECT_TRUE(ended);
        EXPECT_TRUE(runner->IsTouchEnabled()) << "the runner's own touch, from before the scene";
        EXPECT_TRUE(runner->IsLevelHudTouchEnabled()) << "the HUD takes touch again, whatever it was before";
        // Visible() answers at once, but the object of a button hidden again stays on until it has
        // shrunk, so its flag is checked half a second later.
        EXPECT_EQ(button->Visible(), c.shownBefore);
        Seconds(0.5f);
        EXPECT_EQ(Shown(*button), c.shownBefore) << "a button hidden before shrinks away again";

        // All holders stand over the same point, so a button left from this row could lie over the
        // one the next row has to tap.
        Destroy(holder->gameObject());
        Frames(1);
    }
}

// Inside a scene the action hands back the scene's touch, which is off; the runner restores its own.
TEST_F(ScenarioSimpleButtonTest, TheActionHandsBackTouchAsItFoundIt) {
    ScenarioSimpleButtonHolder* holder = MakeHolder(true);
    runner->SetIsTouchEnabled(false);
    // Started directly and not through RunScenario, so the runner takes no lock of its own and the
    // false set above is what the action itself finds and must return.
    RoutineHandle wait = StartCoroutine(
        runner.get(), ScenarioSimpleButtonHolderExtensions::WaitForButtonClick(runner.get(), holder));
    EXPECT_TRUE(runner->IsTouchEnabled());
    Frames(1);
    ASSERT_TRUE(TapButton(*holder->Button()));
    EXPECT_TRUE(wait.IsDone());
    EXPECT_FALSE(runner->IsTouchEnabled());
    EXPECT_TRUE(runner->IsLevelHudTouchEnabled());
}

TEST_F(ScenarioSimpleButtonTest, WithoutRunnerHolderOrButtonTheWaitEndsAtOnce) {
    ScenarioSimpleButtonHolder* holder = MakeHolder(true);
    runner->SetIsTouchEnabled(false);
    // Created active and without a template, so it wakes with no button to wait for.
    ScenarioSimpleButtonHolder* empty =
        GameObject::Create("Empty")->AddComponent<ScenarioSimpleButtonHolder>();
    for (auto [gateway, target] : {std::pair<ScenariosManager*, ScenarioSimpleButtonHolder*>{nullptr, holder},
                                   {runner.get(), nullptr},
                                   {runner.get(), empty}}) {
        // The runner carries the routine even in the row where the gateway passed to the action is
        // null; IsDone() is read without a frame in between, so the action must give up in its
        // first step.
        RoutineHandle wait = StartCoroutine(
            runner.get(), ScenarioSimpleButtonHolderExtensions::WaitForButtonClick(gateway, target));
        EXPECT_TRUE(wait.IsDone());
        EXPECT_FALSE(runner->IsTouchEnabled());
        EXPECT_TRUE(runner->IsLevelHudTouchEnabled());
        EXPECT_FALSE(holder->Button()->Visible());
    }
}

TEST_F(ScenarioSimpleButtonTest, AWaitMadeBeforeItsHolderWentEndsAtOnce) {
    ScenarioSimpleButtonHolder* holder = MakeHolder(true);
    runner->SetIsTouchEnabled(false);
    // Made but not started, so the holder goes before the routine's first step. The action has to
    // notice this when it starts, before it changes touch.
    Routine wait = ScenarioSimpleButtonHolderExtensions::WaitForButtonClick(runner.get(), holder);
    Destroy(holder->gameObject());
    Frames(1);
    EXPECT_TRUE(StartCoroutine(runner.get(), std::move(wait)).IsDone());
    EXPECT_FALSE(runner->IsTouchEnabled());
    EXPECT_TRUE(runner->IsLevelHudTouchEnabled());
}

TEST_F(ScenarioSimpleButtonTest, AButtonDestroyedMidWaitEndsItAndTouchComesBack) {
    ScenarioSimpleButtonHolder* holder = MakeHolder(true);
    runner->SetIsTouchEnabled(false);
    RoutineHandle wait = StartCoroutine(
        runner.get(), ScenarioSimpleButtonHolderExtensions::WaitForButtonClick(runner.get(), holder));
    // The button goes with its holder, so no tap can come any more; the wait must end by noticing
    // the loss and still run its restores.
    Destroy(holder->gameObject());
    Frames(2);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_FALSE(runner->IsTouchEnabled());
    EXPECT_TRUE(runner->IsLevelHudTouchEnabled());
}

}  // namespace
