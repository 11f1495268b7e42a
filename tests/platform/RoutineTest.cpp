/*
 * Checks when coroutines run within a frame and how they end. Test routines and their owner
 * component append short entries to one shared journal; a test starts routines, ticks the engine
 * by hand and compares the journal with the order it expects. StartCoroutine runs a routine up to
 * its first real wait, later steps fall between the owner's Update and LateUpdate, and
 * end-of-frame waits resume after LateUpdate. Several tests clear the journal midway, so an
 * expected list holds just what came after the last clear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/routines/Coroutines.h"

using namespace engine;

namespace {

// At namespace scope so that lambdas without captures can write to it, and so that it outlives the
// fixture's engine: a routine still waiting when the engine goes can write its EndNote.
std::vector<std::string> journal;

// Owner of the routines. Its two entries bracket the coroutine step of a frame, as in "update",
// "a.1", "late".
class Host : public Behaviour {
public:
    void Update() override { journal.push_back("update"); }
    void LateUpdate() override { journal.push_back("late"); }
};

// Notes its end when its frame is destroyed, whether it finished or was stopped.
struct EndNote {
    std::string text;
    ~EndNote() { journal.push_back(text); }
};

// With two frames this writes .begin, .1 and .2 and ends in the same step as .2. The name is taken
// by value, which puts a copy in the coroutine frame; a reference to the caller's temporary would
// dangle after the first wait.
Routine Steps(std::string name, int frames) {
    journal.push_back(name + ".begin");
    for (int i = 0; i < frames; ++i) {
        co_yield NextFrame;
        journal.push_back(name + "." + std::to_string(i + 1));
    }
}

// The co_return makes this a coroutine although it has no wait, so it ends inside the step that
// enters it.
Routine Immediate(std::string name) {
    journal.push_back(name);
    co_return;
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        owner = GameObject::Create("owner")->AddComponent<Host>();
        // One warm-up frame; the clear after it drops its "update" and "late".
        engine.Tick(0.1f);
        journal.clear();
    }
    Engine engine;
    Host* owner = nullptr;
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndTheHandleSeesAnEndInsideTheCall) {
    RoutineHandle running = StartCoroutine(owner, Steps("a", 2));
    EXPECT_EQ(journal, std::vector<std::string>{"a.begin"});
    EXPECT_TRUE(running.IsRunning());

    RoutineHandle finished = StartCoroutine(owner, Immediate("b"));
    EXPECT_TRUE(finished.IsDone());
    // A handle still converts to true after its routine has ended, so the conversion cannot stand
    // in for IsRunning.
    EXPECT_TRUE(finished);

    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_TRUE(running.IsDone());
    // "b" comes before the first "update" because it ran inside StartCoroutine; each tick then
    // adds one step of "a", and the second one ends it.
    std::vector<std::string> expected{"a.begin", "b", "update", "a.1", "late", "update", "a.2", "late"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(RunningCoroutineCount(), 0);
}

TEST_F(RoutineTest, NestedRoutinesAreEnteredAndLeftWithinTheSameStep) {
    auto parent = []() -> Routine {
        journal.push_back("p.begin");
        co_yield Immediate("child that ends at once");
        journal.push_back("p.after immediate");
        co_yield WaitUntil([] { return true; });
        journal.push_back("p.after true condition");
        co_yield Steps("c", 1);
        journal.push_back("p.after c");
    };
    StartCoroutine(owner, parent());
    // All five entries appear before any tick: neither a child that ends at once nor a condition
    // that is already true costs a frame. The first real wait is the NextFrame inside "c".
    std::vector<std::string> first{"p.begin", "child that ends at once", "p.after immediate",
                                   "p.after true condition", "c.begin"};
    EXPECT_EQ(journal, first);
    journal.clear();
    engine.Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "c.1", "p.after c", "late"}));
}

TEST_F(RoutineTest, GameTimeWaitsStopWithTimeScaleZeroWhileRealTimeWaitsGoOn) {
    bool gameDone = false, realDone = false, steppableGameDone = false;
    // The flag comes in as a parameter, not a capture: captures live in the lambda object, which
    // is gone after this statement, while the reference parameter stays in the coroutine frame and
    // points at a local of the test.
    StartCoroutine(owner, [](bool& done) -> Routine {
        co_yield WaitForSeconds(0.45f);
        done = true;
    }(gameDone));
    StartCoroutine(owner, [](bool& done) -> Routine {
        co_yield WaitForGameSeconds(0.45f);
        done = true;
    }(steppableGameDone));
    StartCoroutine(owner, [](bool& done) -> Routine {
        co_yield WaitForSecondsRealtime(0.5f);
        done = true;
    }(realDone));
    Time::SetTimeScale(0);
    // Ten ticks are 1.0 s of real time, past the 0.5 s wait, but 0 s of game time.
    for (int i = 0; i < 10; ++i) engine.Tick(0.1f);
    EXPECT_FALSE(gameDone);
    EXPECT_FALSE(steppableGameDone);
    EXPECT_TRUE(realDone);

    Time::SetTimeScale(1);
    // Four ticks give 0.4 s of game time, short of 0.45, and the fifth gives 0.5. The limit lies
    // between two ticks so that float rounding cannot move the result.
    for (int i = 0; i < 4; ++i) engine.Tick(0.1f);
    EXPECT_FALSE(gameDone);
    EXPECT_FALSE(steppableGameDone);
    engine.Tick(0.1f);
    EXPECT_TRUE(gameDone);
    EXPECT_TRUE(steppableGameDone);
}

TEST_F(RoutineTest, StoppedRoutinesRunNoMoreStepsAndReleaseTheirFrames) {
    auto noted = [](std::string name) -> Routine {
        // Lives in the coroutine frame. The loop below has no exit, so this entry appears when the
        // routine is stopped from outside.
        EndNote note{name + ".released"};
        while (true) {
            co_yield NextFrame;
            journal.push_back(name + ".step");
        }
    };
    auto* second = GameObject::Create("second")->AddComponent<Host>();
    auto* third = GameObject::Create("third")->AddComponent<Host>();
    auto* fourth = GameObject::Create("fourth")->AddComponent<Host>();
    RoutineHandle byHandle = StartCoroutine(owner, noted("handle"));
    StartCoroutine(second, noted("owner1"));
    StartCoroutine(second, noted("owner2"));
    StartCoroutine(third, noted("deactivated"));
    StartCoroutine(fourth, noted("destroyed"));
    engine.Tick(0.1f);
    journal.clear();

    StopCoroutine(byHandle);
    StopAllCoroutines(second);
    third->gameObject()->SetActive(false);
    // Unlike the three stops above, Destroy does not release the routine at once, so it is absent
    // from the list below.
    Destroy(fourth->gameObject());
    EXPECT_TRUE(byHandle.IsDone());
    std::vector<std::string> expected{"handle.released", "owner1.released", "owner2.released",
                                      "deactivated.released"};
    EXPECT_EQ(journal, expected);
    journal.clear();
    engine.Tick(0.1f);  // the destroyed owner's routine still steps this frame, then goes at its end
    engine.Tick(0.1f);
    int steps = 0;
    for (const auto& line : journal) steps += line.find(".step") != std::string::npos ? 1 : 0;
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroyed.released"), 1);
    EXPECT_EQ(RunningCoroutineCount(), 0);

    // Reactivating does not bring routines back, and disabling a behaviour does not stop them.
    third->gameObject()->SetActive(true);
    RoutineHandle kept = StartCoroutine(owner, noted("kept"));
    // This disables the component alone. Above, it was the object of "third" that went inactive,
    // and that released its routine at once.
    owner->SetEnabled(false);
    engine.Tick(0.1f);
    EXPECT_TRUE(kept.IsRunning());
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectStopsAfterThatStep) {
    auto selfStopping = [](Host* host) -> Routine {
        EndNote note{"released"};
        co_yield NextFrame;
        // The routine is running here, and a coroutine frame may be destroyed only while
        // suspended, so the release waits for the next co_yield. "late" is missing below because
        // the owner is inactive by then.
        host->gameObject()->SetActive(false);
        journal.push_back("after deactivation, same step");
        co_yield NextFrame;
        journal.push_back("never");
    };
    RoutineHandle handle = StartCoroutine(owner, selfStopping(owner));
    engine.Tick(0.1f);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "after deactivation, same step", "released"}));
}

TEST_F(RoutineTest, WaitingOnAHandleAndOnTheEndOfTheFrame) {
    RoutineHandle child = StartCoroutine(owner, Steps("child", 2));
    StartCoroutine(owner, [](RoutineHandle awaited) -> Routine {
        co_yield awaited;
        journal.push_back("waiter resumed");
        co_yield WaitForEndOfFrame();
        journal.push_back("end of frame");
        co_yield awaited;  // already done: goes straight on
        journal.push_back("straight on");
    }(child));
    journal.clear();
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    // The second tick ends the child and resumes its waiter in the same step, still before "late".
    // The end-of-frame wait passes after "late", and the finished handle adds no further frame.
    std::vector<std::string> expected{"update",         "child.1", "late",         "update",     "child.2",
                                      "waiter resumed", "late",    "end of frame", "straight on"};
    EXPECT_EQ(journal, expected);
}

TEST_F(RoutineTest, AFailingStepIsLoggedAndEndsOnlyItsRoutine) {
    LogCapture log;
    auto failing = []() -> Routine {
        EndNote note{"failing released"};
        co_yield NextFrame;
        throw std::runtime_error("the cat ran off");
    };
    auto outer = [](Routine inner) -> Routine {
        // The inner routine is a named parameter, so it has to be moved into the wait.
        co_yield std::move(inner);
        journal.push_back("outer never resumes");
    };
    RoutineHandle bad = StartCoroutine(owner, outer(failing()));
    RoutineHandle good = StartCoroutine(owner, Steps("good", 2));
    journal.clear();
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_TRUE(bad.IsDone());
    EXPECT_TRUE(good.IsDone());
    EXPECT_EQ(log.Count(LogLevel::Exception, "the cat ran off"), 1);
    // The exception ends the inner routine and the outer one waiting on it, so neither resumes. It
    // does not leave Tick: "good" takes its step in the same frame and goes on in the next.
    std::vector<std::string> expected{"update", "failing released", "good.1", "late",
                                      "update", "good.2",           "late"};
    EXPECT_EQ(journal, expected);
}

// A routine that holds a shared local and waits on a condition that captured a copy of it: the copy
// lives in the wait, the wait in the routine, and both go with the routine however it ends. The
// conditions are named before they are yielded, as Routine.h asks.
TEST_F(RoutineTest, AConditionMayCaptureACopyOfTheRoutinesSharedLocal) {
    auto ready = std::make_shared<bool>(false);
    // Weak pointers watch the locals without keeping them alive, so expiry proves that the last
    // shared copy is gone.
    std::vector<std::weak_ptr<std::string>> locals;
    auto waiting = [](std::string name, std::shared_ptr<bool> flag,
                      std::vector<std::weak_ptr<std::string>>& seen) -> Routine {
        auto local = std::make_shared<std::string>(name);
        seen.push_back(local);
        auto readyAndHeld = [local, flag] { return *flag && !local->empty(); };
        co_yield WaitUntil(readyAndHeld);
        journal.push_back(*local);
        auto held = [local] { return !local->empty(); };
        co_yield WaitUntil(held);  // already true: straight on
        journal.push_back(*local + " again");
    };
    RoutineHandle ends = StartCoroutine(owner, waiting("ends", ready, locals));
    RoutineHandle stopped = StartCoroutine(owner, waiting("stopped", ready, locals));
    auto* doomed = GameObject::Create("doomed")->AddComponent<Host>();
    StartCoroutine(doomed, waiting("destroyed", ready, locals));
    engine.Tick(0.1f);
    StopCoroutine(stopped);
    Destroy(doomed->gameObject());
    // The destroyed owner's routine goes with this tick. The flag is still false, so no routine
    // has passed its condition yet.
    engine.Tick(0.1f);
    journal.clear();
    *ready = true;
    engine.Tick(0.1f);
    EXPECT_TRUE(ends.IsDone());
    EXPECT_TRUE(stopped.IsDone());
    // There is a single "update" because the doomed owner is gone, and "ends again" follows in the
    // same step because the second condition already holds.
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "ends", "ends again", "late"}));
    ASSERT_EQ(locals.size(), 3u);
    for (const auto& local : locals) EXPECT_TRUE(local.expired());
}

TEST_F(RoutineTest, AnInactiveOwnerCannotStartARoutine) {
    LogCapture log;
    owner->gameObject()->SetActive(false);
    RoutineHandle handle = StartCoroutine(owner, Steps("x", 1));
    EXPECT_TRUE(handle.IsDone());
    // Steps would write "x.begin" first, so the empty journal shows that calling a routine
    // function runs none of its body; starting it does.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "inactive"), 1);
    EXPECT_TRUE(StartCoroutine(nullptr, Steps("y", 1)).IsDone());
    EXPECT_TRUE(RoutineHandle().IsDone());
}

}  // namespace
