/*
 * Runs single animation actions and sequences of them against a small two-state animator, and
 * checks when they complete, how often they say so and what they leave playing. The fixture builds
 * the animator and its handler; a test then makes an action with Play, starts it with Run and
 * steps it with FramesUntilComplete, which advances the engine and the action together. The last
 * test stands apart: it checks the authored controllers, then a copy of them with one trigger cut
 * out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "characters/AnimationAction.h"
#include "characters/AnimationControllerHandler.h"
#include "characters/AnimationSequenceAction.h"
#include "characters/CharacterAnimatorCheck.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/content/ContentLibrary.h"
#include "platform/json/Node.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// An eighth of a second is exact in binary, so adding frames up brings no rounding error and the
// tests can expect exact frame counts: 8 frames are one second.
constexpr float kFrame = 0.125f;

// Two states on the behaviour that reports to the handler: a one-second loop and a two-second play.
constexpr const char* kController = R"({"layers": [{"name": "Base", "defaultState": "Lying_Idle", "states": [
    {"name": "Lying_Idle", "length": 1, "loop": true, "behaviours": ["ObjectStateBehaviour"]},
    {"name": "Sit_Start", "length": 2, "behaviours": ["ObjectStateBehaviour"]}]}]})";

// Gives each test a fresh engine with an empty scene and one object that carries the animator and
// its handler. No frame has been ticked when a test begins.
class AnimationActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        json::Node node;
        std::string error;
        ASSERT_TRUE(json::Parse(kController, node, error));
        std::vector<ContentError> errors;
        GameObject* cat = GameObject::Create("Cat");
        animator = cat->AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(node, "Cat", errors));
        ASSERT_TRUE(errors.empty());
        handler = cat->AddComponent<AnimationControllerHandler>();
    }
    // Ticks the action every frame as its owner would, until it completes or the frames run out.
    int FramesUntilComplete(const AnimationActionPtr& action, int limit = 100) {
        // The result is the number of ticks the action needed, 0 when it was already inactive. The
        // check comes before the tick, so an action that completes in the very last allowed frame
        // also gives -1.
        for (int frame = 0; frame < limit; ++frame) {
            if (!action->IsActive()) return frame;
            // The engine goes first, so the action sees the animator as it stands after this
            // frame.
            engine.Tick(kFrame);
            action->CustomUpdate();
        }
        return -1;
    }
    AnimationActionPtr Play(const char* state, float duration, float fade = 0.25f) {
        return std::make_shared<AnimationAction>(handler, state, duration, fade);
    }

    // Declared first, so it exists before the log capture and is destroyed after it.
    Engine engine;
    LogCapture log;
    Animator* animator = nullptr;
    AnimationControllerHandler* handler = nullptr;
};

// Lying_Idle is the controller's default state, so it counts as playing before any tick. The
// action has to finish inside Run, without a CustomUpdate, and is marked dropped once it has
// completed.
TEST_F(AnimationActionTest, AStateAlreadyPlayingCompletesTheActionAsItStarts) {
    auto action = Play("Lying_Idle", 1);
    int completions = 0;
    action->onComplete.Add([&](AnimationActionBase*) { ++completions; });
    action->Run();
    EXPECT_FALSE(action->IsActive());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(action->dropped);
}

TEST_F(AnimationActionTest, ADurationIsTheShareOfThePlayThatCompletesTheStep) {
    // Two frames of fade, then 90 % of a two-second clip: the time runs from the fade's start.
    auto action = Play("Sit_Start", 0.9f);
    action->Run();
    // 90 % of 2 s is 1.8 s, or 14.4 frames, so the step completes in frame 15, at 1.875 s. Had the
    // time run from the end of the fade, it would take two frames more.
    EXPECT_EQ(FramesUntilComplete(action), 15);
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.9f);

    // On a loop the same share completes the step in the first play.
    auto loop = Play("Lying_Idle", 0.9f, 0);
    loop->Run();
    // 0.9 s is 7.2 frames, so frame 8 completes it.
    EXPECT_EQ(FramesUntilComplete(loop), 8);
}

// The second Lying_Idle asks for a state that is already playing, the case that completes at once.
// The steps' own completions must not show on the sequence, which reports a single time.
TEST_F(AnimationActionTest, ASequenceOfFourCompletesOnceAfterItsLast) {
    auto sequence = std::make_shared<AnimationSequenceAction>();
    for (const char* state : {"Sit_Start", "Lying_Idle", "Lying_Idle", "Sit_Start"})
        sequence->AddAction(Play(state, 1, 0));
    int completions = 0;
    sequence->onComplete.Add([&](AnimationActionBase*) { ++completions; });
    sequence->Run();
    // The plays last 2 + 1 + 2 = 5 s, about 40 frames, well inside the limit of 100; a sequence
    // that hangs gives -1 and fails here.
    EXPECT_GT(FramesUntilComplete(sequence), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Sit_Start"));
}

// No step will ever complete to move an empty sequence on, so Run has to finish it by itself.
TEST_F(AnimationActionTest, AnEmptySequenceCompletesAsItStarts) {
    auto sequence = std::make_shared<AnimationSequenceAction>();
    int completions = 0;
    sequence->onComplete.Add([&](AnimationActionBase*) { ++completions; });
    sequence->Run();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence->IsActive());
}

// Sleep_Idle is not in kController. No frame is ticked here, so the sequence must pass the failed
// step within Run; the second step has no fade, which makes Sit_Start the current state at once.
TEST_F(AnimationActionTest, AnActionForAStateTheAnimatorLacksReportsAndCompletes) {
    auto sequence = std::make_shared<AnimationSequenceAction>(
        std::vector<AnimationActionPtr>{Play("Sleep_Idle", 1), Play("Sit_Start", 1, 0)});
    sequence->Run();
    EXPECT_EQ(log.Count(LogLevel::Error, "no animator state 'Sleep_Idle'"), 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Sit_Start")) << "the sequence moved on";
}

// Drop only silences onComplete. The action still plays its share of the clip and then turns
// inactive, so its owner can go on polling IsActive.
TEST_F(AnimationActionTest, ADroppedActionTellsNobody) {
    auto action = Play("Sit_Start", 0.5f, 0);
    int completions = 0;
    action->onComplete.Add([&](AnimationActionBase*) { ++completions; });
    action->Run();
    action->Drop();
    EXPECT_GT(FramesUntilComplete(action), 0) << "dropping does not stop the action";
    EXPECT_EQ(completions, 0);
}

TEST_F(AnimationActionTest, TheStateBehaviourReportsEntriesAndExitsToTheHandler) {
    std::vector<std::string> heard;
    handler->onStateEnter.Add([&](const AnimatorStateInfo& state, int) {
        heard.push_back(state.IsName("Sit_Start") ? "enter sit" : "enter lying");
    });
    handler->onStateExit.Add([&](const AnimatorStateInfo& state, int) {
        heard.push_back(state.IsName("Sit_Start") ? "exit sit" : "exit lying");
    });
    // The listeners are in place before this first tick, so they hear the default state being
    // entered.
    engine.Tick(kFrame);
    // The fade lasts exactly the two ticks that follow. The new state is entered as the fade
    // begins and the old one is left as it ends, so "enter sit" comes before "exit lying".
    animator->CrossFadeInFixedTime("Sit_Start", 0.25f);
    engine.Tick(kFrame);
    engine.Tick(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter lying", "enter sit", "exit lying"}));
}

// The authored controllers hold what the characters and the cat fire; a controller that lacks a
// trigger is named with its file and field.
TEST(CharacterAnimatorCheckTest, TheAuthoredControllersPassAndAMissingTriggerIsNamed) {
    Engine engine;
    const char* content = std::getenv("HOUSEDAYS_CONTENT");
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(ContentLibrary::Mount(content));
    auto errors = CheckCharacterAnimators();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();

    testing_support::TempFolder copy;
    // The edit is made in a temporary copy, so the authored content stays as it is.
    std::filesystem::copy(content, copy.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::path hero = copy.Path() / "animators" / "Hero.json";
    std::ifstream in(hero);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The trailing comma belongs to the match, so the list is still valid JSON once the entry is
    // cut out. The text must match the file exactly; a changed layout stops the test at the assert
    // below.
    std::string line = R"({"name": "Action_Sit_Relax", "type": "Trigger"},)";
    auto at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    text.erase(at, line.size());
    // The transition that fires on it goes too, so the file still reads.
    std::string transition =
        R"({"to": "Action_Sit_Relax", "conditions": [{"parameter": "Action_Sit_Relax", "mode": "If"}], "fade": 0.15},)";
    at = text.find(transition);
    ASSERT_NE(at, std::string::npos);
    text.erase(at, transition.size());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // copy is mounted.
    std::ofstream(hero) << text;

    ASSERT_TRUE(ContentLibrary::Mount(copy.Path()));
    errors = CheckCharacterAnimators();
    // An assert, because front() below needs an entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().file, "animators/Hero.json");
    EXPECT_EQ(errors.front().field, "parameters");
    EXPECT_NE(errors.front().message.find("Action_Sit_Relax"), std::string::npos);
}

}  // namespace
