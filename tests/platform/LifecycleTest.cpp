/*
 * Drives the engine one Tick at a time and checks which lifecycle calls objects get, in what order
 * and on which frame. Recorder components append their label and the call's name to the shared
 * journal, which tests compare with an expected list, often clearing it first to drop the setup's
 * entries. A fixed step takes 0.02 s of game time, so the length of a tick decides whether fixed
 * calls appear at all. Other tests watch Ref handles, which turn null once their object is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes every lifecycle call it gets, prefixed with its label.
class Recorder : public Behaviour {
public:
    std::string label = "r";
    void Awake() override { journal.push_back(label + ".awake"); }
    void OnEnable() override { journal.push_back(label + ".enable"); }
    void Start() override { journal.push_back(label + ".start"); }
    void FixedUpdate() override { journal.push_back(label + ".fixed"); }
    void Update() override { journal.push_back(label + ".update"); }
    void LateUpdate() override { journal.push_back(label + ".late"); }
    void OnDisable() override { journal.push_back(label + ".disable"); }
    void OnDestroy() override { journal.push_back(label + ".destroy"); }
    void OnApplicationPause(bool paused) override {
        journal.push_back(label + (paused ? ".pause" : ".resume"));
    }
    void OnApplicationQuit() override { journal.push_back(label + ".quit"); }
};

// The label is set only after AddComponent returns. On an active object awake and enable have run
// by then and are journalled as "r"; on an inactive one, or inside a scene builder, they come
// later and carry the label.
Recorder* AddRecorder(GameObject* object, const std::string& label) {
    auto* recorder = object->AddComponent<Recorder>();
    recorder->label = label;
    return recorder;
}

class LifecycleTest : public ::testing::Test {
protected:
    // The journal is global and keeps entries from the previous test, so it is emptied first. The
    // engine member already exists at this point, and the empty "Main" scene gives new objects
    // somewhere to live.
    void SetUp() override {
        journal.clear();
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
    }
    Engine engine;
};

TEST_F(LifecycleTest, OrderOfCallsOverAnObjectsLife) {
    auto* object = GameObject::Create("thing");
    // Awake and enable come from AddComponent itself; the label is set after, so they read "r".
    AddRecorder(object, "a");
    engine.Tick(0.02f);
    object->SetActive(false);
    Destroy(object);
    engine.Tick(0.02f);
    // One tick of 0.02 s holds exactly one fixed step, which runs before the update. The disable
    // comes from SetActive, so destroying the inactive object adds only its destroy, and the
    // second tick brings no frame calls.
    std::vector<std::string> expected{"r.awake",  "r.enable", "a.start",   "a.fixed",
                                      "a.update", "a.late",   "a.disable", "a.destroy"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, SceneObjectsWakeInSceneOrderAfterTheBuilderSetTheirFields) {
    SceneManager::RegisterBuilder("Level", [](Scene) {
        AddRecorder(GameObject::Create("hud"), "hud");
        auto* session = GameObject::Create("session");
        AddRecorder(session, "session");
        AddRecorder(GameObject::Create("child", session->transform()), "child");
    });
    // Only queues the load: the builder has not run yet, which is why the journal is still empty
    // below.
    auto operation = SceneManager::LoadSceneAsync("Level");
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->isDone());
    EXPECT_TRUE(journal.empty());
    engine.Tick(0.01f);
    EXPECT_TRUE(operation->isDone());
    // The labels appear even on the awake lines, so waking was held back until the builder had
    // returned. Each object wakes and is enabled before the next one, while starts, updates and
    // late updates each pass over all objects in turn. A tick of 0.01 s is too short for a fixed
    // step.
    std::vector<std::string> expected{"hud.awake",   "hud.enable",   "session.awake",  "session.enable",
                                      "child.awake", "child.enable", "hud.start",      "session.start",
                                      "child.start", "hud.update",   "session.update", "child.update",
                                      "hud.late",    "session.late", "child.late"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child", parent->transform());
    AddRecorder(child, "c");
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.awake", "c.enable"}));
    journal.clear();
    // Once switched off itself, the child no longer reacts to its parent, so turning the parent
    // off and on adds nothing to this one disable.
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.disable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoFrameCallsButStillWakes) {
    auto* object = GameObject::Create("thing");
    object->SetActive(false);
    auto* recorder = AddRecorder(object, "a");
    // Waking depends on the object being active, while enable, start and the frame calls also need
    // the component enabled. Switched off before its first activation, it therefore journals only
    // its awake.
    recorder->SetEnabled(false);
    object->SetActive(true);
    engine.Tick(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake"}));
    recorder->SetEnabled(true);
    engine.Tick(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, FrameCallsKeepTheOrderComponentsWereAddedInAcrossDisableAndEnable) {
    auto* first = AddRecorder(GameObject::Create("a"), "a");
    AddRecorder(GameObject::Create("b"), "b");
    auto* third = GameObject::Create("c");
    AddRecorder(third, "c");
    engine.Tick(0.01f);
    first->SetEnabled(false);
    third->SetActive(false);
    engine.Tick(0.01f);
    // Switched back on in reverse order, c before a, after a whole frame without either of them.
    // The expected order is still a, b, c, so being enabled again does not move a component to the
    // end.
    third->SetActive(true);
    first->SetEnabled(true);
    journal.clear();
    engine.Tick(0.01f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.update", "b.update", "c.update", "a.late", "b.late", "c.late"}));
}

// Recorders whose types ask to run early or late in a physics step.
class EarlyRecorder : public Recorder {
public:
    static constexpr int kFixedUpdateOrder = -100;
};
// Declares no order, so it inherits -100 and runs after EarlyRecorder only because it is added
// later.
class EarlierStill : public EarlyRecorder {};
class LateRecorder : public Recorder {
public:
    static constexpr int kFixedUpdateOrder = 100;
};

TEST_F(LifecycleTest, FixedUpdatesComeByTheirTypesOrderThenByWhenTheyWereAdded) {
    auto* late = GameObject::Create("late");
    late->AddComponent<LateRecorder>()->label = "late";
    AddRecorder(GameObject::Create("plain"), "plain");
    auto* early = GameObject::Create("early");
    early->AddComponent<EarlyRecorder>()->label = "early";
    // A subclass shares its base's order; a copy keeps its original's.
    GameObject::Create("derived")->AddComponent<EarlierStill>()->label = "derived";
    Instantiate(*late)->GetComponent<LateRecorder>()->label = "late copy";
    // Gets the starts over with and carries 0.01 s. The next tick brings the total to 0.03 s,
    // which completes exactly one fixed step, so each recorder appears once in the filtered list.
    engine.Tick(0.01f);
    journal.clear();
    engine.Tick(0.02f);
    std::vector<std::string> fixed;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(fixed),
                 [](const std::string& line) { return line.ends_with(".fixed"); });
    EXPECT_EQ(fixed, (std::vector<std::string>{"early.fixed", "derived.fixed", "plain.fixed", "late.fixed",
                                               "late copy.fixed"}));
}

// Runs a call from its own update, once.
class UpdateHook : public Behaviour {
public:
    std::function<void()> call;
    void Update() override {
        // The member is emptied before the call runs, so it happens once even if the call sets off
        // another update. The function itself lives on in a temporary until it returns.
        if (call) std::exchange(call, {})();
    }
};

TEST_F(LifecycleTest, WhatAnUpdateSwitchesOnOrAddsJoinsTheWalkByItsPlace) {
    auto* behind = AddRecorder(GameObject::Create("behind"), "behind");
    auto* hook = GameObject::Create("hook")->AddComponent<UpdateHook>();
    auto* ahead = AddRecorder(GameObject::Create("ahead"), "ahead");
    engine.Tick(0.01f);
    behind->SetEnabled(false);
    ahead->SetEnabled(false);
    // Runs during the update walk, with behind already passed and ahead still to come. So behind
    // misses this frame's update but gets its late update, since that walk has not begun, while
    // ahead gets both. The new recorder wakes at once, still labelled "r", and gets no frame calls
    // until the next tick.
    hook->call = [&] {
        behind->SetEnabled(true);
        ahead->SetEnabled(true);
        AddRecorder(hook->gameObject(), "added");
    };
    journal.clear();
    // The two ticks add up to 0.02 s, so a fixed step falls in this frame. It comes before the
    // update, while both recorders are still off, and leaves no entry.
    engine.Tick(0.01f);
    // The walk is past the one behind it, and the one added during the walk starts next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"behind.enable", "ahead.enable", "r.awake", "r.enable",
                                                 "ahead.update", "behind.late", "ahead.late"}));
    journal.clear();
    engine.Tick(0.01f);
    // The added recorder comes last although it sits on the hook's object, because the order
    // follows when components were added and not which object holds them.
    EXPECT_EQ(journal, (std::vector<std::string>{"added.start", "behind.update", "ahead.update",
                                                 "added.update", "behind.late", "ahead.late", "added.late"}));
}

// Frame calls overridden in ways a type's declarations show less plainly.
class UpdatesInItsBase : public Recorder {};
// Virtual dispatch ignores access, but naming UpdatesPrivately::Update from outside the class does
// not compile, so a type check written that way would miss this override.
class UpdatesPrivately : public Behaviour {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};
// The overload makes a bare &UpdatesWithAnOverload::Update ambiguous, another way for such a check
// to miss the override.
class UpdatesWithAnOverload : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
    void Update(int times) { updates += times; }
};

TEST_F(LifecycleTest, EveryTypeThatOverridesAFrameCallGetsIt) {
    auto* object = GameObject::Create("thing");
    object->AddComponent<UpdatesInItsBase>()->label = "base";
    auto* privately = object->AddComponent<UpdatesPrivately>();
    auto* overloaded = object->AddComponent<UpdatesWithAnOverload>();
    // Copied before the first tick. The label is copied too, which makes two "base.update"
    // entries, while each copy keeps its own counter and so reads 1.
    auto* copy = Instantiate(*object);
    engine.Tick(0.01f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "base.update"), 2);
    EXPECT_EQ(privately->updates, 1);
    EXPECT_EQ(overloaded->updates, 1);
    EXPECT_EQ(copy->GetComponent<UpdatesPrivately>()->updates, 1);
    EXPECT_EQ(copy->GetComponent<UpdatesWithAnOverload>()->updates, 1);
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndRefsReadNull) {
    auto* object = GameObject::Create("thing");
    auto* recorder = AddRecorder(object, "a");
    auto* child = GameObject::Create("child", object->transform());
    Ref<GameObject> objectRef(object);
    Ref<Recorder> recorderRef(recorder);
    Ref<GameObject> childRef(child);
    // Only marks the object, so the handle stays valid until the tick ends. After that the
    // component and the child have gone with it, and their handles read null instead of dangling.
    Destroy(object);
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(object->IsDestroyRequested());
    engine.Tick(0.01f);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}

// A parting effect made by the dying object itself: what OnDestroy adds goes with the object.
class LeavesSomethingBehind : public Behaviour {
public:
    void OnDestroy() override {
        AddRecorder(gameObject(), "late");
        left = GameObject::Create("smoke", transform());
        AddRecorder(left.get(), "smoke");
    }
    // Static because the component is gone by the time the test looks. It points at the smoke
    // object, a child of the dying one.
    static inline Ref<GameObject> left;
};

TEST_F(LifecycleTest, WhatOnDestroyAddsToTheDyingObjectGoesWithIt) {
    auto* object = GameObject::Create("vase");
    object->AddComponent<LeavesSomethingBehind>();
    engine.Tick(0.01f);
    Destroy(object);
    engine.Tick(0.01f);
    EXPECT_FALSE(LeavesSomethingBehind::left);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
    // Each was woken when it was added, so each also hears its end.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.destroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "smoke.destroy"), 1);
    // A further tick with an empty journal shows that nothing added during the destruction is
    // still being called.
    journal.clear();
    engine.Tick(0.01f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> object(GameObject::Create("thing"));
    Destroy(object.get(), 0.5f);
    // Four ticks make 0.4 s, short of the 0.5 s delay; the fifth reaches it and the object goes at
    // the end of that frame.
    for (int i = 0; i < 4; ++i) engine.Tick(0.1f);
    EXPECT_TRUE(object);
    engine.Tick(0.1f);
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto* object = GameObject::Create("thing");
    Ref<Recorder> recorder(AddRecorder(object, "a"));
    Destroy(recorder.get());
    engine.Tick(0.01f);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(object->transform(), nullptr);
}

TEST_F(LifecycleTest, InstanceIdsAreUniqueAndNeverReused) {
    auto* first = GameObject::Create("a");
    auto* second = GameObject::Create("b");
    int firstId = first->GetInstanceID();
    int secondId = second->GetInstanceID();
    EXPECT_NE(firstId, secondId);
    EXPECT_NE(firstId, first->transform()->GetInstanceID());
    Destroy(second);
    engine.Tick(0.01f);
    int thirdId = GameObject::Create("c")->GetInstanceID();
    // The number freed with the second object is not handed out again: ids keep growing, so an old
    // id never comes to mean a newer object.
    EXPECT_GT(thirdId, secondId);
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryAwakeComponent) {
    AddRecorder(GameObject::Create("a"), "a");
    auto* sleeping = GameObject::Create("b");
    // Switched off before its recorder is added, so that recorder never wakes and hears nothing,
    // not even a destroy when the engine quits. Quitting also disables and destroys the awake one,
    // after its quit call.
    sleeping->SetActive(false);
    AddRecorder(sleeping, "b");
    engine.Tick(0.01f);
    journal.clear();
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    engine.Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.pause", "a.resume", "a.quit", "a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndTimeScale) {
    auto* recorder = AddRecorder(GameObject::Create("a"), "a");
    (void)recorder;
    engine.Tick(0.05f);  // two fixed steps, 0.01 s carried
    engine.Tick(0.01f);  // the carried time completes a third
    // Stops game time but not frames: the 0.5 s tick adds no fixed step and leaves time at 0.06,
    // while unscaled time grows to 0.56 and the frame still counts as the third.
    Time::SetTimeScale(0.0f);
    engine.Tick(0.5f);
    int fixed = static_cast<int>(std::count(journal.begin(), journal.end(), "a.fixed"));
    EXPECT_EQ(fixed, 3);
    EXPECT_FLOAT_EQ(Time::time(), 0.06f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.56f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.56f);
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST_F(LifecycleTest, ACachedInstanceIsKeptWhileItLivesAndFoundAgainOnceItIsGone) {
    Ref<Recorder> cache;
    // Finding nothing leaves the handle empty, and the next call searches again.
    EXPECT_EQ(CachedInstance(cache), nullptr);
    Recorder* first = AddRecorder(GameObject::Create("First"), "first");
    Recorder* second = AddRecorder(GameObject::Create("Second"), "second");
    EXPECT_EQ(CachedInstance(cache), first);
    // A cached instance is not checked for being active, so the first stays cached. Only when its
    // object is destroyed and the tick has ended does the handle read null and a new search find
    // the second.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(CachedInstance(cache), first) << "kept while its object lives";
    Destroy(first->gameObject());
    engine.Tick(0.016f);
    EXPECT_EQ(CachedInstance(cache), second);
}

}  // namespace
