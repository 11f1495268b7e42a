// A scripted scene's dialog: the lines go to the story dialog screen in order, touch is on while it
// is open and put back as it was found when it closes or the scene is stopped, and a dialog without
// lines passes at once.
#include "home/DialogActionExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "home/ScenariosManager.h"
#include "home/StoryMachineFixture.h"
#include "level/GameState.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/EventSystem.h"

namespace {

// Runs ShowDialog as a coroutine on a ScenariosManager and watches two things: what the fixture's
// `dialogs` has been asked to show, and whether the runner's touch switch is on. The constructor
// builds the event system, the session that holds it and the runner. Start launches a dialog,
// Frames lets it step, and dialogs->Close() plays the player closing the screen. An opened dialog
// ends by that close, by StopCoroutine or by the runner stopping its scenario, and after each end
// the touch flag is compared with the value set before the start.
class DialogActionTest : public testing_support::StoryMachineFixture {
protected:
    DialogActionTest() {
        auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        {
            // The session wakes without its splash, music and HUD: only its touch switch is used.
            engine::LogCapture quiet;
            engine::GameObject* sessionObject = engine::GameObject::Create("Session");
            // Inactive while it is put together, so that GameState wakes only once _eventSystem is
            // set.
            sessionObject->SetActive(false);
            sessionObject->AddComponent<GameState>()->_eventSystem = events;
            sessionObject->SetActive(true);
        }
        runner = engine::GameObject::Create("ScenariosManager")->AddComponent<ScenariosManager>();
    }

    static std::vector<MetaDialogMessage> Lines() {
        return {MetaDialogMessage::CreateDialogMessage(CharacterType::Hero, "Where is the cat?"),
                MetaDialogMessage::CreateDialogMessage(CharacterType::Girl, "On the sofa.")};
    }
    engine::RoutineHandle Start(std::vector<MetaDialogMessage> lines) {
        return engine::StartCoroutine(runner.get(), DialogActionExtensions::ShowDialog(runner.get(), lines));
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) game->Tick(1.0f / 60);
    }

    engine::Ref<ScenariosManager> runner;
};

TEST_F(DialogActionTest, ADialogWithoutLinesOrRunnerPassesAtOnceAndLeavesTouchAlone) {
    for (bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "touch on" : "touch off");
        runner->SetIsTouchEnabled(touch);
        // No frame is ticked before the check: StartCoroutine runs the first step itself, and with
        // no lines that step is also the last.
        EXPECT_TRUE(Start({}).IsDone());
        EXPECT_TRUE(engine::StartCoroutine(runner.get(), DialogActionExtensions::ShowDialog(nullptr, Lines()))
                        .IsDone());
        EXPECT_TRUE(dialogs->shown.empty());
        EXPECT_EQ(runner->IsTouchEnabled(), touch);
    }
}

TEST_F(DialogActionTest, TheDialogTakesTapsAndPutsBackTheTouchItFoundWhenItClosesOrIsStopped) {
    struct Case {
        const char* name;
        bool touch;
        bool stopped;
    };
    const Case cases[] = {{"touch off, closed", false, false},
                          {"touch on, closed", true, false},
                          {"touch off, stopped", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record outlives a pass; without clearing it, the second case would find the first
        // line listed twice.
        dialogs->shown.clear();
        runner->SetIsTouchEnabled(c.touch);
        engine::RoutineHandle dialog = Start(Lines());
        // Still before any frame: the first step has already handed over the first line and
        // switched touch on. The second line is not sent along with it.
        EXPECT_EQ(dialogs->shown, std::vector<std::string>{"Where is the cat?"});
        EXPECT_TRUE(runner->IsTouchEnabled()) << "the dialog must be tappable";
        Frames(3);
        EXPECT_TRUE(dialog.IsRunning()) << "it waits for the screen to close";
        EXPECT_TRUE(runner->IsTouchEnabled());

        if (c.stopped) {
            // Stopping must restore the flag right here, with no further step: a stopped routine
            // gets none in which to do it later.
            engine::StopCoroutine(dialog);
            EXPECT_EQ(runner->IsTouchEnabled(), c.touch);
            dialogs->Close();  // the player closes the screen later: nothing more happens
        } else {
            dialogs->Close();
            EXPECT_TRUE(dialog.IsRunning()) << "it sees the close in its next step";
            Frames();
        }
        EXPECT_TRUE(dialog.IsDone());
        EXPECT_EQ(runner->IsTouchEnabled(), c.touch);
    }
}

TEST_F(DialogActionTest, ARunnerStoppingTheSceneMidDialogPutsBackItsOwnTouchAndLeavesTheScreenOpen) {
    for (bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "touch on" : "touch off");
        // Drops the callback of the previous pass, so that the check for an open screen below can
        // be met only by this pass's dialog.
        dialogs->closed = nullptr;
        runner->SetIsTouchEnabled(touch);
        int calls = 0;
        runner->RunScenario(DialogActionExtensions::ShowDialog(runner.get(), Lines()), [&] { ++calls; });
        Frames(2);
        ASSERT_TRUE(runner->IsRunning());
        EXPECT_TRUE(runner->IsTouchEnabled());
        runner->StopCurrentScenario();
        // A scenario that is stopped still reports its end, and does so exactly once.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(runner->IsTouchEnabled(), touch) << "the runner's cached flag wins";
        EXPECT_TRUE(dialogs->closed) << "the screen stays open until the player closes it";
        dialogs->Close();
        Frames();
        EXPECT_EQ(runner->IsTouchEnabled(), touch);
    }
}

TEST_F(DialogActionTest, ADialogWithoutAScreenToOpenIsSkippedWithAnError) {
    // With no screen service set, the routine logs one error and ends in its first step, before it
    // could leave touch switched on.
    MetaStoryScreenServices::SetInstance(nullptr);
    runner->SetIsTouchEnabled(false);
    engine::LogCapture log;
    EXPECT_TRUE(Start(Lines()).IsDone());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "dialog"), 1);
    EXPECT_FALSE(runner->IsTouchEnabled());
}

}  // namespace
