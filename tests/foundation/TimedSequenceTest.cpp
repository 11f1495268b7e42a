/*
 * Checks how many steps the coroutine combinators take and when a waiting routine goes on. The
 * first tests call MoveNext by hand, with no engine, and compare the answers one by one; the later
 * ones start routines on a behaviour and advance frames with Tick. The small routines at the top
 * are the building blocks whose step counts the expectations add up. Exact counts matter because
 * one extra step delays whatever waits on the group by a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/CoroutineExecutor.h"
#include "foundation/CoroutineExecutorExtensions.h"
#include "foundation/RestoreOnExit.h"
#include "foundation/WaitForCoroutines.h"
#include "foundation/WaitForSequenceCoroutines.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/routines/Coroutines.h"

using engine::Routine;
using engine::StepPtr;

namespace {

// Answers true `times` times and then false, so it takes times + 1 calls to finish; Yields(0) ends
// at its first.
Routine Yields(int times) {
    for (int i = 0; i < times; ++i) co_yield engine::NextFrame;
}

// Yielding a routine makes the executor run it to its end before the outer one resumes.
Routine YieldsThenNests(int times, int nestedYields) {
    for (int i = 0; i < times; ++i) co_yield engine::NextFrame;
    co_yield Yields(nestedYields);
}

Routine YieldsGameSeconds(float seconds) {
    co_yield engine::WaitForSeconds(seconds);
}

// A condition that holds from its `calls`-th check on.
Routine WaitsForChecks(int calls) {
    // The counter lives inside the mutable lambda, so each routine counts its own checks. With
    // calls = 3 the checks give false, false, true; entering the wait and the routine's own end
    // add a call each, five in all.
    co_yield engine::WaitUntil([calls, seen = 0]() mutable { return ++seen >= calls; });
}

// Includes the final false in the result. The limit turns a step that would not finish into a
// failed comparison instead of a hang.
std::vector<bool> StepAnswers(engine::Steppable& steppable, int limit = 20) {
    std::vector<bool> answers;
    while (static_cast<int>(answers.size()) < limit) {
        answers.push_back(steppable.MoveNext());
        if (!answers.back()) break;
    }
    return answers;
}

TEST(TimedSequenceTest, StepCounts) {
    struct Case {
        std::string name;
        // A factory rather than a ready step, since a step is used up by running it.
        std::function<StepPtr()> make;
        std::vector<bool> answers;
    };
    const bool T = true, F = false;
    const std::vector<Case> cases = {
        {"a game-time wait in a parallel group lasts one step",
         [] { return engine::MakeStep(WaitForCoroutines(YieldsGameSeconds(2))); },
         {T, F}},
        {"a condition wait in a parallel group holds until it is true",
         [] { return engine::MakeStep(WaitForCoroutines(WaitsForChecks(3))); },
         {T, T, T, T, F}},
        {"entering, each step of and leaving a nested routine take one call each",
         [] { return engine::MakeStep(CoroutineExecutor(engine::MakeStep(YieldsThenNests(0, 1)))); },
         {T, T, T, F}},
        {"a sequence of two children that yield once",
         [] { return engine::MakeStep(WaitForSequenceCoroutines(Yields(1), Yields(1))); },
         {T, T, T, F}},
        {"a parallel group whose children end at their first and third step",
         [] { return engine::MakeStep(WaitForCoroutines(Yields(0), Yields(2))); },
         {T, T, F}},
        {"an empty parallel group",
         [] { return engine::MakeStep(WaitForCoroutines(std::vector<StepPtr>{})); },
         {F}},
        {"an empty sequence",
         [] { return engine::MakeStep(WaitForSequenceCoroutines(std::vector<StepPtr>{})); },
         {F}},
        {"parallel sequences",
         [] {
             // The first sequence answers true for the yield, true as its first child ends, and
             // false as the empty second child ends. The other sequence is over at once, so the
             // longer one sets the group's count.
             return engine::MakeStep(WaitForCoroutines(WaitForSequenceCoroutines(Yields(1), Yields(0)),
                                                       WaitForSequenceCoroutines(Yields(0))));
         },
         {T, T, F}},
    };
    for (const Case& c : cases) {
        StepPtr steppable = c.make();
        EXPECT_EQ(StepAnswers(*steppable), c.answers) << c.name;
        // One more call after the end must neither restart the step nor report work.
        EXPECT_FALSE(steppable->MoveNext()) << c.name << ": stays finished";
    }
}

TEST(TimedSequenceTest, ExecuteSynchronouslyRunsTheWholeTreeInOneCall) {
    std::vector<std::string> journal;
    auto nested = [](std::vector<std::string>& out) -> Routine {
        co_yield engine::NextFrame;
        out.push_back("nested done");
    };
    // The journal is passed as a parameter and not captured: a coroutine's parameters live in its
    // frame, while captures stay in the lambda object. The captured `nested` is a local that
    // outlives the run.
    auto routine = [&nested](std::vector<std::string>& out) -> Routine {
        for (int i = 0; i < 3; ++i) co_yield engine::WaitForSeconds(1);
        co_yield nested(out);
        out.push_back("outer done");
    };
    // No engine exists here to move time on, so the three one-second waits are stepped through
    // without waiting.
    CoroutineExecutor::ExecuteSynchronously(engine::MakeStep(routine(journal)));
    EXPECT_EQ(journal, (std::vector<std::string>{"nested done", "outer done"}));
}

TEST(TimedSequenceTest, RestartingIsNotSupportedExceptForDroppingAnExecutorsTree) {
    // Set up before the first Reset so that both messages, one from each combinator, are counted.
    engine::LogCapture log;
    WaitForCoroutines parallel(Yields(1));
    parallel.Reset();
    WaitForSequenceCoroutines sequence(Yields(1));
    sequence.Reset();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not supported"), 2);
    CoroutineExecutor executor(engine::MakeStep(Yields(5)));
    // Only one of five yields is used up, so the false after Reset shows that the tree was dropped
    // and had not simply run out.
    EXPECT_TRUE(executor.MoveNext());
    executor.Reset();
    EXPECT_FALSE(executor.MoveNext());
    EXPECT_EQ(executor.Current().kind(), engine::Yield::Kind::NextFrame);
}

// Gives routines a loaded, empty scene and a behaviour to run on. The engine is a member, so it
// exists before SetUp touches the scene manager.
class TimedSequenceOnEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Main");
        owner = engine::GameObject::Create("owner")->AddComponent<engine::Behaviour>();
    }
    engine::Engine engine;
    engine::Behaviour* owner = nullptr;
};

TEST_F(TimedSequenceOnEngineTest, AWaitingRoutineGoesOnOnceEveryChildHasEnded) {
    std::vector<int> resumedAt;
    auto walker = [](std::vector<int>& out) -> Routine {
        co_yield WaitForCoroutines(Yields(2), WaitForSequenceCoroutines(Yields(1), Yields(1)),
                                   Routine([]() -> Routine { co_yield engine::WaitForGameSeconds(1); }()));
        out.push_back(engine::Time::frameCount());
    };
    engine::StartCoroutine(owner, walker(resumedAt));
    // Ten ticks run well past the expected frame, so a second resume would show as a second entry.
    for (int i = 0; i < 10; ++i) engine.Tick(0.25f);
    // The sequence is done at frame 3. The game-time wait is entered at frame 0 (a step of its own),
    // counts from its first step at frame 1, ends at frame 5, and handing back its routine's end takes
    // frame 6, when the walker goes on.
    EXPECT_EQ(resumedAt, std::vector<int>{6});
}

// Two parallel walks that both move the camera's target, stopped half-way: the target must end where
// it was before either, so what they put back unwinds last-started first.
TEST_F(TimedSequenceOnEngineTest, AStoppedParallelGroupPutsBackLastStartedFirst) {
    std::string target = "hero";
    auto follow = [](std::string& value, std::string who) -> Routine {
        const std::string found = value;
        value = who;
        // The guard sits in the coroutine's frame and fires when that frame is destroyed, even in
        // the middle of the wait. "girl" finds "hero", then "cat" finds "girl"; undoing cat first
        // gives "girl" and then "hero", while the other order would leave "girl".
        const RestoreOnExit putBack([&value, found] { value = found; });
        co_yield engine::WaitForGameSeconds(10);
    };
    auto both = [&follow](std::string& value) -> Routine {
        co_yield WaitForCoroutines(follow(value, "girl"), follow(value, "cat"));
    };
    engine::RoutineHandle walks = engine::StartCoroutine(owner, both(target));
    engine.Tick(0.25f);
    EXPECT_EQ(target, "cat");
    // No tick follows before the check: the putting back happens within the stop itself.
    StopCoroutine(walks);
    EXPECT_EQ(target, "hero");
}

TEST_F(TimedSequenceOnEngineTest, TheTimeThresholdBoundsTheStepsPerFrame) {
    int steps = 0;
    auto work = [](int& counter) -> Routine {
        for (int i = 0; i < 10; ++i) {
            ++counter;
            co_yield engine::NextFrame;
        }
    };
    // With a threshold of 0 one step still runs, at the start and again in each frame.
    engine::RoutineHandle oneByOne =
        CoroutineExecutorExtensions::StartCoroutine(owner, engine::MakeStep(work(steps)), 0);
    EXPECT_EQ(steps, 1);
    engine.Tick(0.1f);
    EXPECT_EQ(steps, 2);
    // Both routines add to the same counter, so the first must stop before the second is measured.
    StopCoroutine(oneByOne);

    // Each read of this clock moves it on by 10 ms, so a 25 ms budget fits three steps per frame.
    double now = 0;
    engine.SetRealClock([&now] { return now += 0.01; });
    steps = 0;
    engine::RoutineHandle budgeted =
        CoroutineExecutorExtensions::StartCoroutine(owner, engine::MakeStep(work(steps)), 0.025f);
    EXPECT_EQ(steps, 3);
    engine.Tick(0.1f);
    EXPECT_EQ(steps, 6);
    // The count goes from 6 to 9 and then to 10; the third tick leaves room for the routine to
    // finish.
    for (int i = 0; i < 3; ++i) engine.Tick(0.1f);
    EXPECT_TRUE(budgeted.IsDone());
    EXPECT_EQ(steps, 10);
}

}  // namespace
