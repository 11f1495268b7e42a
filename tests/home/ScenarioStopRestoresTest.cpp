// A scene stopped half-way: the actions' own restores run first, as their routines are torn down, and
// the runner's cached touch and camera follow come after them, so that the runner's values win.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScenarioActionsFixture.h"
#include "foundation/RestoreOnExit.h"
#include "foundation/WaitForCoroutines.h"
#include "home/ScenarioBehaviour.h"
#include "platform/Engine.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Like the dialog and the walks with camera follow: switches touch or follow on for a long while and
// puts back what it found (the runner's locked off) when it ends, however it ends.
Routine SwitchOnForAWhile(Ref<ScenariosManager> runner, bool touch, std::shared_ptr<Journal> journal) {
    // Must be read before the switch below, or the restore would put back the true just set
    // instead of the false that the runner's lock left.
    const bool found = touch ? runner->IsTouchEnabled() : runner->IsCameraFollows();
    touch ? runner->SetIsTouchEnabled(true) : runner->SetIsCameraFollows(true);
    // Being a local of the coroutine, it runs both when the wait ends and when the suspended
    // routine is torn down. It holds the journal by shared pointer, so the entry can be written
    // even while the scene is going away.
    const RestoreOnExit restore([runner, touch, found, journal] {
        journal->push_back(touch ? "touch put back" : "follow put back");
        // Checked after the entry is written: the journal records the restore even when the runner
        // is gone and there is nothing to put back.
        if (!runner) return;
        touch ? runner->SetIsTouchEnabled(found) : runner->SetIsCameraFollows(found);
    });
    // Far longer than the few frames the tests run, so these routines end by being stopped and not
    // by finishing.
    co_yield WaitForGameSeconds(100);
}

Routine BothForAWhile(Ref<ScenariosManager> runner, std::shared_ptr<Journal> journal) {
    // Touch starts first and follow second. Teardown goes the other way round, which gives "follow
    // put back" before "touch put back".
    co_yield WaitForCoroutines(SwitchOnForAWhile(runner, true, journal),
                               SwitchOnForAWhile(runner, false, journal));
}

class LongScene : public ScenarioBehaviour {
public:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Routine Run() override { return BothForAWhile(ScenariosManager(), journal); }
};

class ScenarioStopRestoresTest : public testing_support::ScenarioActionsFixture {
protected:
    LongScene* MakeScene() {
        auto* scene = GameObject::Create("LongScene")->AddComponent<LongScene>();
        // Has to be set before the runner calls Run(), which passes the pointer on to the
        // routines; later they would still write to the scene's own default journal.
        scene->journal = journal;
        return scene;
    }
    std::pair<bool, bool> Locks() const { return {runner->IsTouchEnabled(), runner->IsCameraFollows()}; }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ScenarioStopRestoresTest, TheRunnersCachedTouchAndFollowWinOverTheActionsRestores) {
    enum class Stop { Directly, ByTheNextScene, ABareRoutineDirectly };
    for (Stop stop : {Stop::Directly, Stop::ByTheNextScene, Stop::ABareRoutineDirectly}) {
        SCOPED_TRACE(static_cast<int>(stop));
        journal->clear();
        runner->SetIsTouchEnabled(true);
        runner->SetIsCameraFollows(true);
        // Checks the locks from inside the callback, which proves that the runner restores its
        // values before calling back and not just by the end of the stop.
        auto callback = [this] {
            journal->push_back("called back");
            EXPECT_EQ(Locks(), std::make_pair(true, true));
        };
        if (stop == Stop::ABareRoutineDirectly) {
            runner->RunScenario(BothForAWhile(runner, journal), callback);
        } else {
            runner->RunScenario(MakeScene(), callback);
        }
        Frames(3);
        ASSERT_EQ(Locks(), std::make_pair(true, true)) << "the actions switched both on";

        if (stop == Stop::ByTheNextScene) {
            // This call ends the first scene, with its restores and callback, before the second
            // one locks again. The first three entries are therefore complete before the stop
            // below.
            runner->RunScenario(MakeScene(), [] {});
            EXPECT_EQ(Locks(), std::make_pair(true, true)) << "the second scene's actions switched both on";
            runner->StopCurrentScenario();
        } else {
            runner->StopCurrentScenario();
        }
        EXPECT_EQ(Locks(), std::make_pair(true, true)) << "what the runner found, not what the actions found";
        // A stop by the next scene leaves five entries, because the second scene adds its own two
        // restores and its callback writes nothing; the comparison takes the first three.
        ASSERT_GE(journal->size(), 3u);
        EXPECT_EQ(Journal(journal->begin(), journal->begin() + 3),
                  (Journal{"follow put back", "touch put back", "called back"}))
            << "the actions unwind last-started first, then the runner restores and calls back";
        Frames(2);
    }
}

TEST_F(ScenarioStopRestoresTest, AHomeUnloadedInMidSceneLeavesTouchAsTheRunnerFoundIt) {
    runner->SetIsTouchEnabled(true);
    LongScene* scene = MakeScene();
    // Puts the scene under the runner, so that destroying the runner's object takes the scene and
    // its running routines along.
    scene->transform()->SetParent(runner->transform());
    runner->RunScenario(scene, [] {});
    Frames(3);
    ASSERT_TRUE(runner->IsTouchEnabled());
    Destroy(runner->gameObject());
    Frames(2);
    EXPECT_TRUE(session->IsTouchActive()) << "touch belongs to the session, which outlives the home";
}

}  // namespace
