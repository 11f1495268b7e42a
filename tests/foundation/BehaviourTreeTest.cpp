/*
 * Steps behaviour tree tasks through Start, Update, Reset and Restart and compares their status
 * and the order in which children run. Leaves with a scripted result per tick take the place of
 * real work, and a shared journal records who was ticked. A table of cases covers the five
 * composites, and single tests cover the life cycle, shuffling, repeating, conditions and logging.
 * Waits and the sample tree depend on game time, so they use a fixture with a running engine. When
 * reading expectations, note that Successed means a task is still running, while Completed is its
 * successful end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/behaviourtree/Conditional.h"
#include "foundation/behaviourtree/DynamicBehaviourTree.h"
#include "foundation/behaviourtree/Fail.h"
#include "foundation/behaviourtree/Log.h"
#include "foundation/behaviourtree/Parallel.h"
#include "foundation/behaviourtree/RandomSelector.h"
#include "foundation/behaviourtree/RandomSequence.h"
#include "foundation/behaviourtree/Repeater.h"
#include "foundation/behaviourtree/Selector.h"
#include "foundation/behaviourtree/Sequence.h"
#include "foundation/behaviourtree/Tools.h"
#include "foundation/behaviourtree/Wait.h"
#include "foundation/behaviourtree/WaitInterval.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

using namespace BehaviourTree;
using R = TaskResult;

namespace {

// A task that plays a script: on its n-th tick it takes the n-th status of the script (running
// once the script is used up), and it writes its label to a shared journal on every tick.
class Scripted : public BaseTask {
public:
    // The journal is optional and borrowed: with null nothing is recorded, otherwise it has to
    // outlive the task.
    Scripted(std::string label, std::vector<R> script, std::vector<std::string>* journal = nullptr)
        : _label(std::move(label)), _script(std::move(script)), _journal(journal) {}

    // ticks is also the position in the script, so a reset sets it back to 0 and the script plays
    // again from its start. starts and resets keep counting over the object's whole life.
    int ticks = 0, starts = 0, resets = 0;

protected:
    void OnStarted() override { ++starts; }
    void OnReset() override {
        ++resets;
        ticks = 0;
    }
    void OnUpdated() override {
        if (_journal) _journal->push_back(_label);
        auto at = static_cast<std::size_t>(ticks++);
        // The index is the tick count before the increment: with {S, C} the first tick gives S and
        // the second C. The bound keeps later ticks from reading past the script, and an empty
        // script simply keeps running.
        SetTaskStatus(at < _script.size() ? _script[at] : R::Successed);
    }

private:
    std::string _label;
    std::vector<R> _script;
    std::vector<std::string>* _journal;
};

enum class Kind { Sequence, Selector, RandomSequence, RandomSelector, Parallel };

// The list holds unique_ptrs and cannot be copied, so it is taken by value and moved on; the
// composite ends up owning the children.
std::unique_ptr<BaseTask> MakeComposite(Kind kind, TaskList children) {
    switch (kind) {
        case Kind::Sequence:
            return std::make_unique<Sequence>(std::move(children));
        case Kind::Selector:
            return std::make_unique<Selector>(std::move(children));
        case Kind::RandomSequence:
            return std::make_unique<RandomSequence>(std::move(children));
        case Kind::RandomSelector:
            return std::make_unique<RandomSelector>(std::move(children));
        case Kind::Parallel:
            return std::make_unique<Parallel>(std::move(children));
    }
    return nullptr;
}

// Each inner list of children is the script of one child, in the order given to the composite.
struct CompositeCase {
    const char* name;
    Kind kind;
    std::vector<std::vector<R>> children;
    // The composite's status after Start, then after each tick.
    std::vector<R> statuses;
};

class CompositeTransitions : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(CompositeTransitions, FollowTheChildren) {
    const auto& c = GetParam();
    TaskList children;
    for (const auto& script : c.children) children.push_back(std::make_unique<Scripted>("", script));
    auto composite = MakeComposite(c.kind, std::move(children));
    std::vector<R> seen;
    composite->Start();
    seen.push_back(composite->TaskStatus());
    // The length of statuses sets the number of ticks, one less than its entries. {C} checks Start
    // alone, while a final repeat such as {F, F} checks that a finished composite stays as it is.
    while (seen.size() < c.statuses.size()) {
        composite->Update();
        seen.push_back(composite->TaskStatus());
    }
    EXPECT_EQ(seen, c.statuses);
}

// Children that finish on their first tick are written {C} or {F}; {S, C} runs one tick first.
const R S = R::Successed, C = R::Completed, F = R::Failed, St = R::Started;
// In SequenceRunsChildrenInTurn, tick 1 completes the first child, tick 2 runs the second, and
// tick 3 completes it, hence {S, S, S, C}. A running Parallel reads Started instead of Successed.
// Each random case gives its children identical scripts, so its result does not depend on the
// drawn order. The last argument turns name into the test's name, which must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    BehaviourTree, CompositeTransitions,
    ::testing::Values(
        CompositeCase{"EmptySequenceCompletesAtStart", Kind::Sequence, {}, {C, C}},
        CompositeCase{"SequenceRunsChildrenInTurn", Kind::Sequence, {{C}, {S, C}}, {S, S, S, C}},
        CompositeCase{"SequenceFailsAtTheFirstFailure", Kind::Sequence, {{C}, {F}, {C}}, {S, S, F, F}},
        CompositeCase{"EmptySelectorCompletesAtStart", Kind::Selector, {}, {C}},
        CompositeCase{"SelectorStopsAtTheFirstSuccess", Kind::Selector, {{F}, {C}, {F}}, {S, S, C, C}},
        CompositeCase{"SelectorWhoseChildrenAllFailCompletes", Kind::Selector, {{F}, {F}}, {S, S, C}},
        CompositeCase{
            "RandomSequenceOfSuccessesCompletes", Kind::RandomSequence, {{C}, {C}, {C}}, {S, S, S, C}},
        CompositeCase{"RandomSequenceWithAFailureFails", Kind::RandomSequence, {{F}, {F}}, {S, F}},
        CompositeCase{"RandomSelectorWhoseChildrenAllFailCompletes",
                      Kind::RandomSelector,
                      {{F}, {F}, {F}},
                      {S, S, S, C}},
        CompositeCase{
            "RandomSelectorOfSuccessesCompletesAtTheFirst", Kind::RandomSelector, {{C}, {C}}, {S, C}},
        CompositeCase{"EmptyParallelCompletesAtItsFirstTick", Kind::Parallel, {}, {St, C}},
        CompositeCase{"ParallelNeverFails", Kind::Parallel, {{F}, {S, C}}, {St, St, C}},
        CompositeCase{"ParallelWaitsForItsSlowestChild", Kind::Parallel, {{S, S, F}, {C}}, {St, St, St, C}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BehaviourTreeTest, ASequenceTicksAChildFromTheTickAfterItStartedIt) {
    std::vector<std::string> journal;
    Sequence sequence(std::make_unique<Scripted>("a", std::vector<R>{C}, &journal),
                      std::make_unique<Scripted>("b", std::vector<R>{C}, &journal));
    sequence.Start();
    EXPECT_TRUE(journal.empty());
    sequence.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    // The same Update that finished "a" already started "b" but did not tick it, so "b" reads
    // Started and is missing from the journal until the next Update.
    EXPECT_EQ(sequence.CurrentTask(), sequence.Subtasks()[1].get());
    EXPECT_EQ(sequence.CurrentTask()->TaskStatus(), R::Started);
    sequence.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(sequence.TaskStatus(), R::Completed);
    EXPECT_EQ(sequence.CurrentTask(), nullptr);
}

TEST(BehaviourTreeTest, ParallelTicksEveryUnfinishedChildInOneTick) {
    std::vector<std::string> journal;
    Parallel parallel(std::make_unique<Scripted>("a", std::vector<R>{C}, &journal),
                      std::make_unique<Scripted>("b", std::vector<R>{S, C}, &journal));
    parallel.Start();
    parallel.Update();
    parallel.Update();
    // Tick 1 runs both children in list order and finishes "a"; tick 2 passes over "a" and ticks
    // only "b".
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_EQ(parallel.TaskStatus(), R::Completed);
}

TEST(BehaviourTreeTest, ResettingACompositeRewindsItAndResetsItsStartedChildren) {
    // The sequence takes ownership of these three; the raw pointers are kept only for looking, and
    // are valid as long as the sequence lives.
    auto* first = new Scripted("a", {C});
    auto* second = new Scripted("b", {F});
    auto* untouched = new Scripted("c", {C});
    Sequence sequence{std::unique_ptr<Scripted>(first), std::unique_ptr<Scripted>(second),
                      std::unique_ptr<Scripted>(untouched)};
    sequence.Start();
    sequence.Update();
    sequence.Update();
    ASSERT_EQ(sequence.TaskStatus(), R::Failed);
    sequence.Update();  // finished: ticks nothing
    EXPECT_EQ(second->ticks, 1);

    // Restart is a reset followed by a start: the children that had run are reset once each, and
    // the first is started for the second time without being ticked.
    sequence.Restart();
    EXPECT_EQ(first->resets, 1);
    EXPECT_EQ(second->resets, 1);
    EXPECT_EQ(untouched->resets, 0);  // never left Waiting
    EXPECT_EQ(sequence.CurrentTask(), first);
    EXPECT_EQ(first->TaskStatus(), R::Started);
    EXPECT_EQ(first->starts, 2);
}

// The way through a task's life is Waiting, running, finished, and back to Waiting only by Reset.
// A call that does not fit the current state is ignored, which is why the doubled calls below
// count once.
TEST(BehaviourTreeTest, StartOnlyLeavesWaitingAndUpdateOnlyRunsWhileRunning) {
    Scripted task("t", {S, C});
    task.Update();
    EXPECT_EQ(task.ticks, 0);
    task.Start();
    task.Start();
    EXPECT_EQ(task.starts, 1);
    task.Update();
    task.Update();
    ASSERT_EQ(task.TaskStatus(), R::Completed);
    task.Start();
    task.Update();
    EXPECT_EQ(task.starts, 1);
    EXPECT_EQ(task.ticks, 2);
    task.Reset();
    task.Reset();
    // The second Reset found the task already Waiting and did not reach OnReset.
    EXPECT_EQ(task.resets, 1);
    EXPECT_EQ(task.TaskStatus(), R::Waiting);
}

TEST(BehaviourTreeTest, RandomFormsDrawTheirOrderAtConstructionAndAgainAtEveryReset) {
    std::vector<std::string> journal;
    auto makeChildren = [&journal] {
        TaskList children;
        for (const char* label : {"a", "b", "c", "d", "e"})
            children.push_back(std::make_unique<Scripted>(label, std::vector<R>{C}, &journal));
        return children;
    };
    auto runOnce = [&journal](BaseTask& task) {
        journal.clear();
        // Five updates are exactly one run, as each of the five children finishes on its first
        // tick.
        for (int i = 0; i < 5; ++i) task.Update();
        return journal;
    };
    // The order is the library's shuffle of the list as given, so it is known from the seed.
    auto expectedOrder = [](int draws) {
        std::vector<std::string> order{"a", "b", "c", "d", "e"};
        // The shuffles build on each other: the second order is a shuffle of the first, not of the
        // original list. A composite that went back to the given order before each draw would not
        // match.
        for (int i = 0; i < draws; ++i) Tools::Shuffle(order);
        return order;
    };
    // The seed has to be set before the constructor, because the first order is drawn there;
    // Restart below makes the second draw.
    Tools::random().Seed(5);
    RandomSequence sequence(makeChildren());
    sequence.Start();
    auto first = runOnce(sequence);
    sequence.Restart();
    auto second = runOnce(sequence);
    EXPECT_EQ(sequence.TaskStatus(), R::Completed);

    // Seeding again with the same number repeats the same draws on the labels. This holds only
    // while shuffling five labels uses up as many random numbers as shuffling five tasks.
    Tools::random().Seed(5);
    EXPECT_EQ(first, expectedOrder(1));
    Tools::random().Seed(5);
    EXPECT_EQ(second, expectedOrder(2));
    EXPECT_NE(first, second);
}

TEST(BehaviourTreeTest, ANewRepeaterStartsItsChildOnlyWhenRestarted) {
    auto* child = new Fail();
    Repeater repeater{std::unique_ptr<BaseTask>(child)};
    // A new repeater is not Waiting, so the Start below has no effect, and the child stays Waiting
    // through the Update as well.
    EXPECT_EQ(repeater.TaskStatus(), R::Successed);
    repeater.Start();
    repeater.Update();
    EXPECT_EQ(child->TaskStatus(), R::Waiting);

    repeater.Restart();
    EXPECT_EQ(child->TaskStatus(), R::Started);
    for (int i = 0; i < 3; ++i) {
        repeater.Update();
        // The failed child was restarted at once and waits for the next tick.
        EXPECT_EQ(child->TaskStatus(), R::Started);
        // The child fails on each tick, yet the repeater neither fails nor finishes.
        EXPECT_EQ(repeater.TaskStatus(), R::Started);
    }
}

TEST(BehaviourTreeTest, ARepeaterTicksItsChildAgainAfterEveryFinish) {
    auto* child = new Scripted("t", {S, C});
    Repeater repeater{std::unique_ptr<BaseTask>(child)};
    repeater.Restart();
    // The script needs two ticks to finish, so six ticks make three full runs, each ending in a
    // reset that sets the script back to its start.
    for (int i = 0; i < 6; ++i) repeater.Update();
    // Three finishes; Restart of the repeater itself found the child still Waiting.
    EXPECT_EQ(child->resets, 3);
    EXPECT_TRUE(IsRunning(repeater.TaskStatus()));
}

class BehaviourTreeTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Main");
    }
    // The member has the same name as the namespace. Both work side by side because lookup before
    // :: ignores variables: engine::Time is the namespace, engine.Tick this object.
    engine::Engine engine;
};

TEST_F(BehaviourTreeTimeTest, WaitCompletesOnlyWhenTheElapsedTimeIsStrictlyGreater) {
    Wait wait(3.0f);
    wait.Start();
    EXPECT_EQ(wait.TaskStatus(), R::Successed);
    std::vector<R> seen;
    for (int i = 0; i < 4; ++i) {
        engine.Tick(1.0f);
        wait.Update();
        seen.push_back(wait.TaskStatus());
    }
    // The elapsed time after each tick is 1, 2, 3 and 4. At 3 the wait is equal, not greater, so
    // only the fourth tick completes it.
    EXPECT_EQ(seen, (std::vector<R>{S, S, S, C}));

    // A reset starts the count again; game time is scaled.
    wait.Restart();
    engine::Time::SetTimeScale(0.5f);
    // At half speed 6 seconds count as 3, again just equal to the wait. The next tick adds 0.1,
    // and 3.1 is enough.
    engine.Tick(6.0f);
    wait.Update();
    EXPECT_EQ(wait.TaskStatus(), R::Successed);
    engine.Tick(0.2f);
    wait.Update();
    EXPECT_EQ(wait.TaskStatus(), R::Completed);
}

TEST_F(BehaviourTreeTimeTest, WaitIntervalDrawsItsTimeOnceForEveryRun) {
    engine::Random::InitState(11);
    WaitInterval wait(1.0f, 2.0f);
    // The constructor above drew its time from this seed; seeding again and drawing over the same
    // range gives the test the same number.
    engine::Random::InitState(11);
    float drawn = engine::Random::Range(1.0f, 2.0f);
    auto ticksToComplete = [&] {
        wait.Restart();
        int ticks = 0;
        // The limit of 1000 steps is 10 seconds, far above the longest wait of 2, so a wait that
        // does not complete fails the test instead of hanging it.
        while (wait.TaskStatus() != R::Completed && ticks < 1000) {
            engine.Tick(0.01f);
            wait.Update();
            ++ticks;
        }
        return ticks;
    };
    int first = ticksToComplete();
    // The wait ends on the first step past the drawn time, so the count may run over by up to one
    // step of 0.01; the extra 0.001 allows for float rounding.
    EXPECT_NEAR(first * 0.01f, drawn, 0.011f);
    // Restart runs again here, so an equal count shows that it keeps the drawn time.
    EXPECT_EQ(ticksToComplete(), first);
}

TEST(BehaviourTreeTest, ConditionalAsksAllItsConditionsAndTheLastOneDecides) {
    struct Case {
        std::vector<bool> answers;
        R expected;
    };
    for (const auto& c :
         std::vector<Case>{{{}, F}, {{true}, C}, {{false}, F}, {{false, true}, C}, {{true, false}, F}}) {
        std::vector<int> asked;
        std::vector<Conditional::Condition> conditions;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            // Reading from a vector of bool gives a proxy into the vector; naming the type bool
            // turns it into a plain value that the lambda can copy.
            bool answer = c.answers[i];
            conditions.push_back([&asked, i, answer] {
                asked.push_back(static_cast<int>(i));
                return answer;
            });
        }
        Conditional conditional(std::move(conditions));
        conditional.Start();
        conditional.Update();
        EXPECT_EQ(conditional.TaskStatus(), c.expected) << c.answers.size() << " conditions";
        // The count matters for cases such as {false, true}: the first "no" must not stop the
        // asking.
        EXPECT_EQ(asked.size(), c.answers.size());
    }
    // A condition that holds no function ends in failure, like an empty list. It must not be
    // called, since calling an empty std::function throws.
    Conditional onlyEmpty{Conditional::Condition{}};
    onlyEmpty.Start();
    onlyEmpty.Update();
    EXPECT_EQ(onlyEmpty.TaskStatus(), F);
}

TEST(BehaviourTreeTest, LogWritesItsMarkedLineAndCompletes) {
    engine::LogCapture log;
    BehaviourTree::Log task("Hello");
    task.Start();
    task.Update();
    EXPECT_EQ(task.TaskStatus(), R::Completed);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, "<color=yellow>Hello : Started</color>");
}

TEST(BehaviourTreeTest, ToolsPicksFromListsAndGivesTheEmptyValueForAnEmptyOne) {
    EXPECT_EQ(Tools::GetRandom(std::vector<int>{}), 0);
    Tools::random().Seed(3);
    std::vector<int> list{4, 5, 6};
    int pick = Tools::GetRandom(list);
    Tools::random().Seed(3);
    // The upper end of Range is exclusive, so (0, 3) covers the three indices. After seeding again
    // it gives the index that GetRandom must have drawn.
    EXPECT_EQ(pick, list[static_cast<std::size_t>(Tools::random().Range(0, 3))]);
}

TEST_F(BehaviourTreeTimeTest, TheSampleTreeLogsItsThreeBranchesAndCompletes) {
    engine::LogCapture log;
    // Here the engine ticks the tree. The capture is set up first so that no line is missed, and
    // Root() is read before the first Tick, so the tree must exist as soon as the component is
    // added.
    auto* sample = engine::GameObject::Create("tree")->AddComponent<DynamicBehaviourTree>();
    std::vector<std::string> lines;
    // The limit of 30 frames ends the loop if the tree gets stuck; the status check at the end
    // then reports it.
    for (int frame = 0; frame < 30 && sample->Root()->TaskStatus() != R::Completed; ++frame) {
        engine.Tick(1.0f);
    }
    for (const auto& line : log.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"<color=yellow>First : Started</color>",
                                               "<color=yellow>Second : Started</color>",
                                               "<color=yellow>Third : Started</color>"}));
    EXPECT_EQ(sample->Root()->TaskStatus(), R::Completed);
}

}  // namespace
