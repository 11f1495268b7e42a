// The home's scenario runner: one scene at a time under the touch and camera-follow locks, restored
// at the end, a second run ending the first, callbacks that start the next run, skips beside a run,
// and steps whose scene is missing.
#include "home/ScenariosManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/GameplayCamera.h"
#include "foundation/SavedProgressFixture.h"
#include "home/ISkippable.h"
#include "home/WaitScenario.h"
#include "level/GameState.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/json/Json.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"

using namespace engine;

namespace {

// A power of two, so frame times add up exactly in floating point and the waits below end on a
// predictable frame.
constexpr float kFrame = 1.0f / 64;

using Journal = std::vector<std::string>;

// With 0 seconds nothing is yielded and the routine is finished after its first step. The co_yield
// in the body still makes it a coroutine.
Routine WaitFor(float seconds) {
    if (seconds > 0) co_yield WaitForGameSeconds(seconds);
}

// A scene that writes down what the runner does with it; `_seconds` 0 ends it at its first step.
class RecordedScene : public ScenarioBehaviour {
public:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::string label = "scene";
    float _seconds = 1;

    void OnInitialize() override { journal->push_back(label + " initialised"); }
    // Not a coroutine itself: it writes the entry as soon as the runner calls it and then hands
    // back the routine of WaitFor, so "runs" marks the call and not a later step.
    Routine Run() override {
        journal->push_back(label + " runs");
        return WaitFor(_seconds);
    }
    // Marks an ending by the runner, which goes through this method. An object destroyed from
    // outside leaves no such entry, and a later case relies on that.
    void Destroy() override {
        journal->push_back(label + " destroyed");
        ScenarioBehaviour::Destroy();
    }
};

// Skip() just writes an entry, so the tests can tell a skipped scene from one that was initialised
// and destroyed without it.
class SkippableScene : public RecordedScene, public ISkippable {
public:
    void Skip() override { journal->push_back(label + " skipped"); }
};

// Declared ahead because HandOver below calls it before its definition; the default for the
// messages may stand in one of the two places, and it stands here.
MetaStoryStepData Step(const std::string& id, const std::string& messages = "[]");

// Half a second in, asks its runner for the next scene, which ends this one from inside its own step.
Routine HandOver(Ref<ScenariosManager> runner, std::shared_ptr<Journal> journal) {
    co_yield WaitForGameSeconds(0.5f);
    // Runs while this routine is itself in the middle of a step. The runner ends the scene, but
    // the code on the stack goes on to the next co_yield, which is why "hand-over goes on" still
    // appears.
    runner->RunScenario(Step("Talk"), [journal] { journal->push_back("talk called back"); });
    journal->push_back("hand-over goes on");
    co_yield WaitForGameSeconds(10);
    journal->push_back("hand-over resumed");
}

class HandOverScene : public RecordedScene {
public:
    Routine Run() override { return HandOver(ScenariosManager(), journal); }
};

// Builds the step from JSON, as saved data would. The messages are pasted in as raw JSON, so they
// must be an array; the id is pasted between quotes and must need no escaping.
MetaStoryStepData Step(const std::string& id, const std::string& messages) {
    MetaStoryStepData step;
    std::string error;
    // An EXPECT because an ASSERT returns without a value and cannot be used in a function that
    // returns a step.
    EXPECT_TRUE(
        json::Populate(R"({"_id": ")" + id + R"(", "_type": "Action", "_messages": )" + messages + "}", step,
                       json::Scope::Saved, &error))
        << error;
    return step;
}

class ScenariosManagerTest : public testing_support::SavedProgressFixture {
protected:
    ScenariosManagerTest() {
        GameObject* input = GameObject::Create("EventSystem");
        events = input->AddComponent<EventSystem>();
        {
            // The session wakes without its splash, music and HUD, which these tests do not need.
            LogCapture quiet;
            GameObject* sessionObject = GameObject::Create("Session");
            // Kept off until the event system is assigned, because the session wakes on activation
            // and touch is switched through that event system.
            sessionObject->SetActive(false);
            session = sessionObject->AddComponent<GameState>();
            session->_eventSystem = events.get();
            sessionObject->SetActive(true);
        }
        GameObject* cameraObject = GameObject::Create("GameplayCamera");
        // Off for the same reason: the pose and the view have to be in place before the gameplay
        // camera wakes.
        cameraObject->SetActive(false);
        cameraObject->transform()->SetPositionAndRotation({0, 10, -10}, Quaternion::Euler(45, 0, 0));
        auto* view = cameraObject->AddComponent<Camera>();
        camera = cameraObject->AddComponent<GameplayCamera>();
        camera->_camera = view;
        cameraObject->SetActive(true);

        GameObject* runnerObject = GameObject::Create("ScenariosManager");
        // Away from the origin on purpose, so that a scene placed in world space would differ from
        // one placed locally: 10 + 1 gives the x of 11 that the first case checks.
        runnerObject->transform()->SetPosition({10, 0, 0});
        runner = runnerObject->AddComponent<ScenariosManager>();
        Template("Walk");
        Template("Talk");
        Template<SkippableScene>("Skippable");
        Template("Instant", 0);
        Template<HandOverScene>("HandOver");
    }

    // Registers "Scenarios/<id>": a scene labelled with the id, 1 unit along x and 2 along z.
    template <class T = RecordedScene>
    void Template(const std::string& id, float seconds = 1) {
        // The factory keeps its own share of the journal by value, so scenes write to the same
        // list that the test reads and clears, whenever the runner loads the template.
        Resources::Register("Scenarios/" + id, [journal = journal, id, seconds] {
            GameObject* root = GameObject::Create(id);
            root->transform()->SetPosition({1, 0, 2});
            auto* scene = root->AddComponent<T>();
            scene->journal = journal;
            scene->label = id;
            scene->_seconds = seconds;
            return root;
        });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game->Tick(kFrame);
    }
    // Rounds to the nearest whole frame: 0.9 s gives 57.6 and so 58 frames, 0.2 s gives 12.8 and
    // so 13. Together they are 71 frames, about 1.11 s, while a scene of 1 s ends near frame 64.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    void SetLocks(bool touch, bool follow) {
        runner->SetIsTouchEnabled(touch);
        runner->SetIsCameraFollows(follow);
    }
    // Touch and follow as a pair, for comparing.
    std::pair<bool, bool> Locks() const { return {runner->IsTouchEnabled(), runner->IsCameraFollows()}; }

    std::vector<RecordedScene*> Instances() const {
        // The runner puts its instances under itself, so searching below it counts live scenes and
        // leaves the registered templates out.
        return runner->gameObject()->GetComponentsInChildren<RecordedScene>(true);
    }

    // Filled by its initialiser before the constructor's body runs, which is needed because the
    // Template calls there already capture it.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Ref<EventSystem> events;
    Ref<GameState> session;
    Ref<GameplayCamera> camera;
    Ref<ScenariosManager> runner;
};

TEST_F(ScenariosManagerTest, ARunLocksTouchAndFollowAndPutsBackWhatItFound) {
    // Pairs that differ in both directions, so a runner that put back fixed values instead of what
    // it found would fail on one of them.
    const std::pair<bool, bool> cases[] = {{true, true}, {false, true}, {true, false}};
    for (auto [touch, follow] : cases) {
        SCOPED_TRACE(testing::Message() << "touch " << touch << ", follow " << follow);
        journal->clear();
        SetLocks(touch, follow);
        int calls = 0;
        runner->RunScenario(Step("Walk", R"([{"_message": "Hello", "_speaker": "Girl"}])"), [&] {
            ++calls;
            EXPECT_FALSE(runner->IsRunning()) << "the callback comes with the runner idle";
        });

        ASSERT_TRUE(runner->IsRunning());
        // Checked before any frame has run: the locks are in place when RunScenario returns.
        EXPECT_EQ(Locks(), std::make_pair(false, false));
        EXPECT_EQ(events->enabled(), false) << "touch is the session's event system";
        std::vector<RecordedScene*> instances = Instances();
        ASSERT_EQ(instances.size(), 1u);
        EXPECT_EQ(instances[0]->ScenariosManager(), runner.get());
        ASSERT_EQ(instances[0]->MetaDialogMessages().size(), 1u);
        EXPECT_EQ(instances[0]->MetaDialogMessages()[0].Message(), "Hello");
        // The template's local placement, under the runner.
        EXPECT_EQ(instances[0]->transform()->position(), Vector3(11, 0, 2));
        EXPECT_EQ(*journal, (Journal{"Walk initialised", "Walk runs"}));

        Seconds(0.9f);
        EXPECT_TRUE(runner->IsRunning());
        EXPECT_EQ(calls, 0);
        Seconds(0.2f);
        EXPECT_FALSE(runner->IsRunning());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Locks(), std::make_pair(touch, follow));
        EXPECT_EQ(journal->back(), "Walk destroyed");
        // The journal already says destroyed, but the object needs a frame to leave the hierarchy.
        Frames(1);
        EXPECT_TRUE(Instances().empty());
        // The template itself was never initialised nor changed.
        EXPECT_EQ(runner->GetScenario<RecordedScene>(Step("Walk"))->ScenariosManager(), nullptr);
    }
}

TEST_F(ScenariosManagerTest, ASecondRunEndsTheFirstAndCachesTheRestoredLocks) {
    SetLocks(true, true);
    std::vector<std::string> calls;
    runner->RunScenario(Step("Walk"), [&] {
        calls.push_back("walk");
        EXPECT_EQ(Locks(), std::make_pair(true, true)) << "the first run has put back what it found";
    });
    Seconds(0.5f);
    // The order inside this call matters. The first run puts back true and true before the second
    // caches them; cached earlier, they would be the locked false and false, and the last check
    // would fail.
    runner->RunScenario(Step("Talk"), [&] { calls.push_back("talk"); });

    EXPECT_EQ(calls, (std::vector<std::string>{"walk"}));
    EXPECT_EQ(Locks(), std::make_pair(false, false));
    // The new scene is made and initialised while the old one still exists, and it runs after the
    // old one is destroyed, so the two never run together.
    EXPECT_EQ(*journal,
              (Journal{"Walk initialised", "Walk runs", "Talk initialised", "Walk destroyed", "Talk runs"}));
    // The first scene's wait no longer counts: the second ends one second after it started.
    Seconds(0.9f);
    // 58 frames after the switch. Walk had already used 32 of its 64 frames, so its own wait would
    // have ended at frame 32 from there, and a runner still listening to it would be idle by now.
    EXPECT_TRUE(runner->IsRunning());
    Seconds(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"walk", "talk"}));
    EXPECT_EQ(Locks(), std::make_pair(true, true));
}

TEST_F(ScenariosManagerTest, ACallbackMayStartTheNextRun) {
    SetLocks(true, false);
    bool talked = false;
    // The callback comes when the runner is idle and the locks are restored, so the nested run
    // caches true and false again, and these are the values it must put back.
    runner->RunScenario(Step("Walk"), [&] { runner->RunScenario(Step("Talk"), [&] { talked = true; }); });
    Seconds(1.1f);
    EXPECT_TRUE(runner->IsRunning()) << "the next run started from inside the end of the first";
    EXPECT_EQ(Locks(), std::make_pair(false, false));
    Seconds(1.1f);
    EXPECT_TRUE(talked);
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(Locks(), std::make_pair(true, false));

    // The same from a scene that ends at its first step, inside RunScenario itself.
    talked = false;
    runner->RunScenario(Step("Instant"), [&] { runner->RunScenario(Step("Talk"), [&] { talked = true; }); });
    // Talk was started before the outer RunScenario returned. The outer call must not clear the
    // running state once its callback is over, or it would wipe out the new run.
    EXPECT_TRUE(runner->IsRunning());
    Seconds(1.1f);
    EXPECT_TRUE(talked);
    EXPECT_EQ(Locks(), std::make_pair(true, false));
}

TEST_F(ScenariosManagerTest, ASceneMayStartTheNextRunFromItsOwnSteps) {
    SetLocks(true, true);
    runner->RunScenario(Step("HandOver"), [this] { journal->push_back("hand-over called back"); });
    Seconds(0.6f);
    // The nested RunScenario does everything up to "Talk runs" before it returns. The last entry
    // is written by the old scene's step, which was still on the stack under that call.
    EXPECT_EQ(*journal, (Journal{"HandOver initialised", "Talk initialised", "HandOver destroyed",
                                 "hand-over called back", "Talk runs", "hand-over goes on"}));
    EXPECT_EQ(Locks(), std::make_pair(false, false));
    Seconds(1.1f);
    EXPECT_EQ(journal->back(), "talk called back") << "the first scene's routine stopped for good";
    EXPECT_EQ(Locks(), std::make_pair(true, true));
}

TEST_F(ScenariosManagerTest, ABareRoutineRunsUnderTheSameLocks) {
    SetLocks(true, true);
    int calls = 0;
    // No scene object is involved here, so there is nothing to initialise or destroy; the locks
    // and the callback work as they do for a scene.
    runner->RunScenario(WaitFor(0.5f), [&] { ++calls; });
    EXPECT_EQ(Locks(), std::make_pair(false, false));
    Seconds(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Locks(), std::make_pair(true, true));

    // Stopping an idle runner changes nothing and calls nobody.
    SetLocks(false, true);
    // The values just set differ from the true and true of the last run, so a stop that applied
    // old cached values again would show up in the touch flag.
    runner->StopCurrentScenario();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Locks(), std::make_pair(false, true));
}

TEST_F(ScenariosManagerTest, ASkipAppliesTheEndStateBesideARunningScene) {
    SetLocks(true, true);
    int calls = 0;
    runner->RunScenario(Step("Walk"), [&] { ++calls; });
    // Drops the entries of Walk's start, leaving just what the two skips write.
    journal->clear();

    runner->SkipScenario(Step("Skippable"));
    runner->SkipScenario(Step("Talk"));
    // Neither skipped scene writes "runs". Talk cannot be skipped, so it is made, initialised and
    // destroyed with no end state applied, and the callback and locks of Walk stay untouched.
    EXPECT_EQ(*journal, (Journal{"Skippable initialised", "Skippable skipped", "Skippable destroyed",
                                 "Talk initialised", "Talk destroyed"}));
    EXPECT_TRUE(runner->IsRunning());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Locks(), std::make_pair(false, false));
    Frames(1);
    EXPECT_EQ(Instances().size(), 1u) << "only the running scene is left";

    // The story machine tells skippable templates apart without instantiating them.
    EXPECT_NE(runner->GetScenario<ISkippable>(Step("Skippable")), nullptr);
    EXPECT_EQ(runner->GetScenario<ISkippable>(Step("Talk")), nullptr);
    Seconds(1.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Locks(), std::make_pair(true, true));
}

TEST_F(ScenariosManagerTest, AStepWithoutItsSceneGoesOnAtOnce) {
    SetLocks(true, true);
    LogCapture log;
    int calls = 0;
    runner->RunScenario(Step("Nowhere"), [&] { ++calls; });
    // Called back inside RunScenario, so a story that waits for this step does not get stuck on a
    // missing scene.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Scenarios/Nowhere"), 1);
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(Locks(), std::make_pair(true, true));

    // Beside a running scene, which goes on.
    runner->RunScenario(Step("Walk"), [&] { ++calls; });
    // Takes the bare id instead of a step. The count rises to 2 at once, and Walk keeps running
    // instead of being ended by a run that has no scene.
    runner->RunScenario(std::string("Nowhere"), [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(runner->IsRunning());
    runner->SkipScenario(Step("Nowhere"));
    Seconds(1.1f);
    // The third call is Walk's own. The skip of a missing scene in between takes no callback and
    // ends nothing.
    EXPECT_EQ(calls, 3);

    // No fallback to a class name for an empty id.
    EXPECT_EQ(runner->GetScenario(Step("")), nullptr);
    EXPECT_EQ(runner->GetScenario(Step("Nowhere")), nullptr);
}

TEST_F(ScenariosManagerTest, ASceneDestroyedByOthersEndsItsRun) {
    SetLocks(true, true);
    int calls = 0;
    runner->RunScenario(Step("Walk"), [&] { ++calls; });
    Frames(2);
    // Goes past the scene's own Destroy(), so the runner gets no notice and has to find out for
    // itself that its scene is gone.
    engine::Destroy(Instances().at(0)->gameObject());
    Frames(2);
    EXPECT_FALSE(runner->IsRunning());
    // The callback still comes, once: losing the scene counts as its end, so whoever waits for the
    // run can go on.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Locks(), std::make_pair(true, true));
    EXPECT_EQ(journal->back(), "Walk runs") << "a scene already gone is not destroyed again";
}

TEST_F(ScenariosManagerTest, AHomeUnloadedInMidRunHandsTouchBackButCallsNobody) {
    SetLocks(true, true);
    int calls = 0;
    runner->RunScenario(Step("Walk"), [&] { ++calls; });
    Frames(2);
    engine::Destroy(runner->gameObject());
    // Runs past the second that Walk would have taken, so a callback that merely came late would
    // also be counted.
    Seconds(1.5f);
    EXPECT_EQ(calls, 0);
    // Asks the event system directly, since the runner through which the other cases read touch no
    // longer exists.
    EXPECT_TRUE(events->enabled());
}

TEST_F(ScenariosManagerTest, TheStandInSceneWaitsItsSecondsAndIsFoundByItsClassName) {
    // The path starts from this source file and not from the working directory, so the case finds
    // the content wherever the tests are started.
    ASSERT_TRUE(ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
    // An empty path makes the runner look the scene up by the class name of T. An empty step id in
    // GetScenario has no such fallback and gives null, as an earlier case checks.
    WaitScenario* scene = runner->LoadScenario<WaitScenario>("");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->ScenariosManager(), runner.get());
    int calls = 0;
    // Runs an instance already loaded and bound to the runner, so the id lookup is not involved
    // here.
    runner->RunScenario(scene, [&] { ++calls; });
    Seconds(0.9f);
    EXPECT_EQ(calls, 0);
    Seconds(0.2f);
    EXPECT_EQ(calls, 1);
    // A template of another class is not one of T.
    EXPECT_EQ(runner->LoadScenario<SkippableScene>("Scenarios/Walk"), nullptr);
}

TEST_F(ScenariosManagerTest, TheContentCheckWantsTheRunnerWhereMarksAgree) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find("ScenariosManager");
    // Guards the dereferences below: an unregistered type or one without a placement check ends
    // the case here instead of crashing it.
    ASSERT_TRUE(type && type->checkPlacement);
    EXPECT_EQ(type->requiredReferences, (std::vector<std::string>{"_levelObjects"}));
    struct Case {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        bool sound;
    };
    // The first row is the identity placement and the one that passes. The others change a single
    // property each, namely position, rotation or scale, so a failure points at the part that is
    // not checked.
    const Case cases[] = {
        {{}, Quaternion::identity(), Vector3::one(), true},
        {{10, 0, 0}, Quaternion::identity(), Vector3::one(), false},
        {{}, Quaternion::Euler(0, 90, 0), Vector3::one(), false},
        {{}, Quaternion::identity(), {2, 2, 2}, false},
    };
    for (const Case& c : cases) {
        // Replaces the placement from the constructor, whose x of 10 would make the first row
        // fail.
        runner->transform()->SetPositionAndRotation(c.position, c.rotation);
        runner->transform()->SetLocalScale(c.scale);
        // A new report for each row, so that errors from one placement do not carry over to the
        // next.
        engine::ContentCheckReport report("scenes/HomeScreen.json", "ScenariosManager", type->name);
        type->checkPlacement(*runner, report);
        EXPECT_EQ(report.Errors().empty(), c.sound) << c.position.x << " " << c.scale.x;
    }
}

}  // namespace
