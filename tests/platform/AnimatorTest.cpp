/*
 * Drives a small state machine through whole engine frames and checks what it plays, when it
 * changes and whom it tells. Each fixture test starts with a fresh engine, an empty scene and one
 * character whose animator runs the controller written below as JSON. Parameters or direct
 * cross-fades ask for a change, ticks carry it out, and the results are read from the state info,
 * the captured log or the shared journal, in which state behaviours and clip event receivers write
 * lines in call order. The last test needs no engine of its own and feeds the parser broken
 * controllers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "platform/animation/IAnimationEventReceiver.h"
#include "platform/json/Node.h"

using namespace engine;

namespace {

// Every frame of these tests is an eighth of a second, so fades and plays end on exact frames.
constexpr float kFrame = 0.125f;

// Kept outside the fixture because the controller names its behaviours as text, so a test has no
// pointer to the instances that write here. Lines from states and from clip events share one list,
// which preserves their order relative to each other.
std::vector<std::string> journal;

// Turns state callbacks into lines such as "enter Idle 0", the last number being the layer. In the
// controller below only Idle and Wave carry it, so entering or leaving Run, Sit or Fall writes
// nothing.
class RecordingBehaviour : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int layer) override {
        Write("enter", state, layer);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int layer) override {
        Write("exit", state, layer);
    }

private:
    // The state is matched against a fixed list of names, so a state added to the controller must
    // be added here too, or its lines go missing without a failure.
    static void Write(const char* what, const AnimatorStateInfo& state, int layer) {
        for (const char* name : {"Idle", "Wave", "Run", "Sit", "Fall"}) {
            if (state.IsName(name))
                journal.push_back(std::string(what) + " " + name + " " + std::to_string(layer));
        }
    }
};
// Makes the class available under the name that the "behaviours" lists in the controller use; a
// name that is not registered makes parsing fail, as the "Nope" case at the end shows.
HOUSEDAYS_STATE_BEHAVIOUR(RecordingBehaviour);

// Claims only "Step". The returned value tells the animator whether the event was taken, which
// decides whether it warns about an event without a taker.
class StepListener : public Behaviour, public IAnimationEventReceiver {
public:
    bool OnAnimationEvent(const std::string& name) override {
        journal.push_back("event " + name);
        return name == "Step";
    }
};

// Moves its animator to the sitting pose as soon as it hears a step.
class SitOnStep : public Behaviour, public IAnimationEventReceiver {
public:
    // The fade of 0 makes the change happen inside the callback, while the animator is still
    // working through the events of the state being left.
    bool OnAnimationEvent(const std::string& name) override {
        journal.push_back("event " + name);
        GetComponent<Animator>()->CrossFadeInFixedTime("Sit", 0);
        return true;
    }
};

// The tests depend on details here. Only Go has a fade, 0.5 s or four frames; the other
// transitions switch within one frame. Back and Again both lead to Idle and differ only in
// canTransitionToSelf. Idle fires Step a quarter of the way through its one-second loop, and Wave
// lasts two seconds, so its exit time of 1 falls on the sixteenth frame.
constexpr const char* kController = R"({
  "parameters": [
    {"name": "Go", "type": "Trigger"}, {"name": "Back", "type": "Trigger"}, {"name": "Again", "type": "Trigger"},
    {"name": "Speed", "type": "Float"}, {"name": "Sitting", "type": "Bool"}
  ],
  "layers": [{
    "name": "Base", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.25, "name": "Step"}], "behaviours": ["RecordingBehaviour"]},
      {"name": "Wave", "length": 2, "behaviours": ["RecordingBehaviour"], "transitions": [{"to": "Idle", "exitTime": 1}]},
      {"name": "Run", "length": 1, "loop": true, "transitions": [{"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.5}]}]},
      {"name": "Sit", "length": 1, "loop": true},
      {"name": "Fall", "length": 1}
    ],
    "anyState": [
      {"to": "Wave", "conditions": [{"parameter": "Go", "mode": "If"}], "fade": 0.5},
      {"to": "Idle", "conditions": [{"parameter": "Back", "mode": "If"}]},
      {"to": "Idle", "conditions": [{"parameter": "Again", "mode": "If"}], "canTransitionToSelf": true},
      {"to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.5}]},
      {"to": "Sit", "conditions": [{"parameter": "Sitting", "mode": "If"}]}
    ]
  }]
})";

// A JSON syntax error fails the running test but does not stop it, while faults in the controller
// itself are returned in errors. The name "Test" is what later appears in them as
// animators/Test.json.
AnimatorControllerPtr ParseController(const std::string& text, std::vector<ContentError>& errors) {
    json::Node node;
    std::string error;
    EXPECT_TRUE(json::Parse(text, node, error)) << error;
    return AnimatorController::Parse(node, "Test", errors);
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        std::vector<ContentError> errors;
        auto controller = ParseController(kController, errors);
        // The message is built only when the check fails, and then the list has a first element,
        // so front() is not called on an empty vector.
        EXPECT_TRUE(errors.empty()) << errors.front().ToString();
        animator = GameObject::Create("Character")->AddComponent<Animator>();
        animator->SetController(controller);
    }
    // Eight frames make one second of game time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(kFrame);
    }
    // During a fade this still names the source state; the target is found through
    // GetNextAnimatorStateInfo.
    bool Playing(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    // Counted in plays of the clip rather than in seconds: half a second is 0.5 in Idle but 0.25
    // in the two-second Wave.
    float Time() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    // Declared first, so it exists before the log capture and the animator pointer, and is
    // destroyed after them.
    Engine engine;
    LogCapture log;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionConsumesItOrItIsReset) {
    animator->SetTrigger("Go");
    EXPECT_TRUE(animator->GetBool("Go"));
    // One step is enough to start the fade, and starting it is what clears the trigger; the wave
    // becomes current only later.
    Frames(1);
    EXPECT_FALSE(animator->GetBool("Go"));
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Wave"));

    // Four more frames are the whole half-second fade, so the trigger that is set and reset next
    // meets a layer at rest.
    Frames(4);
    animator->SetTrigger("Go");
    animator->ResetTrigger("Go");
    Frames(1);
    EXPECT_TRUE(Playing("Wave"));
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, ATriggerSetDuringAFadeIsConsumedWhenTheFadeEnds) {
    animator->SetTrigger("Go");
    Frames(1);
    animator->SetTrigger("Back");
    // Three frames bring the fade to 0.375 s of its 0.5 s. Back must stay set meanwhile, since
    // transitions are not taken during a fade.
    Frames(3);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetBool("Back"));
    Frames(1);  // the half-second fade ends, and Back leaves the wave at once
    EXPECT_FALSE(animator->GetBool("Back"));
    EXPECT_TRUE(Playing("Idle"));
}

TEST_F(AnimatorTest, AnAnyStateTransitionToThePlayingStateRestartsItOnlyWhenAllowed) {
    Frames(3);
    animator->SetTrigger("Back");
    Frames(1);
    EXPECT_TRUE(Playing("Idle"));
    // Three frames and one more give 0.5 s of a one-second clip; a restart would have shown 0.
    EXPECT_FLOAT_EQ(Time(), 0.5f);  // not restarted
    EXPECT_TRUE(animator->GetBool("Back")) << "a skipped transition keeps its trigger";

    animator->ResetTrigger("Back");
    animator->SetTrigger("Again");
    Frames(1);
    EXPECT_TRUE(Playing("Idle"));
    // The restarted state shows exactly 0 because the frame that takes the transition does not
    // also advance the target.
    EXPECT_FLOAT_EQ(Time(), 0.0f);
    EXPECT_FALSE(animator->GetBool("Again"));
}

TEST_F(AnimatorTest, FloatAndBoolConditionsChooseTheirStates) {
    animator->SetFloat("Speed", 1);
    Frames(1);
    EXPECT_TRUE(Playing("Run"));
    animator->SetFloat("Speed", 0);
    // This way back is Run's own transition, taken below 0.5, whereas the way in was an any-state
    // transition taken above 0.5.
    Frames(1);
    EXPECT_TRUE(Playing("Idle"));
    animator->SetBool("Sitting", true);
    Frames(1);
    EXPECT_TRUE(Playing("Sit"));
    Frames(2);
    EXPECT_TRUE(Playing("Sit")) << "a bool that stays set does not restart its state";
    // The frame that entered Sit left its time at 0, so only the two frames after it count: 0.25 s
    // of a one-second clip.
    EXPECT_FLOAT_EQ(Time(), 0.25f);
}

TEST_F(AnimatorTest, DuringAFadeTheSourceIsCurrentAndTheTargetKeepsItsTimeAfter) {
    Frames(1);
    animator->SetTrigger("Go");
    Frames(1);
    // The fade began in the frame just before. Idle must be current after that frame and after
    // each of these three, and the fourth frame completes the half second.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Playing("Idle"));
        Frames(1);
    }
    EXPECT_TRUE(Playing("Idle"));
    Frames(1);
    EXPECT_TRUE(Playing("Wave"));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(Time(), 0.25f) << "half a second of a two-second clip, counted from the fade's start";
}

TEST_F(AnimatorTest, NormalisedTimeGrowsPastOneLoopingOrNot) {
    Frames(12);
    EXPECT_FLOAT_EQ(Time(), 1.5f);
    animator->CrossFadeInFixedTime("Fall", 0);
    // The switch to Fall happened at the call, between frames, so all twelve frames count: 1.5 s
    // of a one-second clip that does not loop. Time is not held at 1 when the clip ends.
    Frames(12);
    EXPECT_TRUE(Playing("Fall"));
    EXPECT_FLOAT_EQ(Time(), 1.5f);
}

TEST_F(AnimatorTest, AnExitTimeTransitionReturnsWhenThePlayEnds) {
    animator->CrossFadeInFixedTime("Wave", 0);
    // Fifteen frames are 1.875 s, or 0.9375 of the wave; the sixteenth reaches exactly 1 and takes
    // the exit.
    Frames(15);
    EXPECT_TRUE(Playing("Wave"));
    Frames(1);
    EXPECT_TRUE(Playing("Idle"));
}

TEST_F(AnimatorTest, CrossFadeReplacesARunningFadeAndRefusesUnknownStates) {
    animator->SetTrigger("Go");
    Frames(1);
    // The new target replaces Wave while Idle is still fading out, and its own 0.25 s count from
    // here, so two frames finish it.
    animator->CrossFadeInFixedTime("Sit", 0.25f);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Sit"));
    Frames(2);
    EXPECT_TRUE(Playing("Sit"));

    animator->CrossFadeInFixedTime("Nowhere", 0.25f);
    EXPECT_TRUE(Playing("Sit"));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(log.Count(LogLevel::Error, "no state") == 1);
}

TEST_F(AnimatorTest, ClipEventsFireEveryLoopAndSeveralInOneLongFrame) {
    animator->gameObject()->AddComponent<StepListener>();
    Frames(24);  // three plays of the one-second idle
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "event Step"), 3);
    journal.clear();
    // The idle stands at 3 s, so this single step runs to 5 s and passes the events at 3.25 s and
    // 4.25 s.
    engine.Tick(2.0f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "event Step"), 2);
}

TEST_F(AnimatorTest, AnEventNothingTakesWarnsOnce) {
    // Three Step events come due in these three seconds with no receiver on the object, yet only
    // the first may write a warning.
    Frames(24);
    EXPECT_EQ(log.Count(LogLevel::Warning, "nothing took the clip event 'Step'"), 1);
}

TEST_F(AnimatorTest, BehavioursHearTheTargetEnterAtTheFadeStartAndTheSourceExitAtItsEnd) {
    Frames(1);
    animator->SetTrigger("Go");
    // The first of these frames starts the fade and enters Wave, and the other four complete it,
    // which is when Idle exits. For the length of the fade both states count as entered.
    Frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Idle 0", "enter Wave 0", "exit Idle 0"}));
}

TEST_F(AnimatorTest, AFadeAskedForBeforeTheFirstStepEntersTheDefaultStateFirstAndOnce) {
    animator->CrossFadeInFixedTime("Wave", 0);
    Frames(1);
    // The default state is entered although no frame was played in it, so its behaviours get a
    // matched enter and exit. With a fade of 0 the exit comes before the enter, the reverse of the
    // order in a real fade.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Idle 0", "exit Idle 0", "enter Wave 0"}));
}

TEST_F(AnimatorTest, AReceiverThatMovesTheLayerOnEndsTheStepOfTheStateItLeft) {
    animator->gameObject()->AddComponent<SitOnStep>();
    // The events are due at 0.25 s and 1.25 s. Once the layer has left Idle, the second must not
    // fire, nor may the rest of the two seconds be given to Sit.
    engine.Tick(2.0f);  // two steps of the idle are due, but the first one moves the layer on
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "event Step"), 1);
    EXPECT_TRUE(Playing("Sit"));
    EXPECT_FLOAT_EQ(Time(), 0.0f) << "the new state starts its time with the next step";
}

TEST_F(AnimatorTest, AnUnknownParameterWarnsOncePerName) {
    animator->SetTrigger("Jump");
    animator->SetTrigger("Jump");
    animator->SetFloat("Height", 1);
    // The warning is remembered for each name, so the second Jump is silent while Height still
    // gets its own.
    EXPECT_EQ(log.Count(LogLevel::Warning, "no parameter 'Jump'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no parameter 'Height'"), 1);
}

TEST_F(AnimatorTest, AControllerThatCannotBeReadLeavesTheAnimatorInert) {
    auto* inert = GameObject::Create("Broken")->AddComponent<Animator>();
    inert->_controller = "Missing";
    // The controller name is set after the component was added, so Awake is called by hand to load
    // it. Afterwards the animator has no layers, and setting triggers, ticking and asking for its
    // state must still work, the state's hash being 0.
    inert->Awake();
    inert->SetTrigger("Go");
    Frames(2);
    EXPECT_EQ(inert->layerCount(), 0);
    EXPECT_EQ(inert->GetCurrentAnimatorStateInfo(0).nameHash, 0);
    EXPECT_TRUE(log.Count(LogLevel::Error, "animators/Missing.json") == 1);
}

// Each text has one fault, and the first reported error must lead to it. Paths are built from the
// layer and state names, with an index for unnamed items: the first condition of state A's first
// transition is Base/A/transitions[0]/conditions[0]. The length of 1e-30 is above zero and still
// refused, so a check for positive values alone would not pass.
TEST(AnimatorControllerTest, ABrokenControllerIsRejectedWithItsFileAndField) {
    struct Case {
        const char* what;
        const char* text;
        const char* path;
        const char* field;
    };
    const Case cases[] = {
        {"unknown state", R"({"layers": [{"name": "Base", "defaultState": "A", "states": [{"name": "A"}],
            "anyState": [{"to": "B", "exitTime": 1}]}]})",
         "Base/anyState[0]", "to"},
        {"duplicate state",
         R"({"layers": [{"name": "Base", "defaultState": "A", "states": [{"name": "A"}, {"name": "A"}]}]})",
         "Base/A", "name"},
        {"unknown behaviour",
         R"({"layers": [{"name": "Base", "defaultState": "A", "states": [{"name": "A", "behaviours": ["Nope"]}]}]})",
         "Base/A", "behaviours"},
        {"unknown parameter", R"({"layers": [{"name": "Base", "defaultState": "A", "states": [{"name": "A",
            "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "If"}]}]}]}]})",
         "Base/A/transitions[0]/conditions[0]", "parameter"},
        {"unknown default",
         R"({"layers": [{"name": "Base", "defaultState": "Z", "states": [{"name": "A"}]}]})", "Base",
         "defaultState"},
        {"zero length",
         R"({"layers": [{"name": "Base", "defaultState": "A", "states": [{"name": "A", "length": 0}]}]})",
         "Base/A", "length"},
        {"a clip too short to play",
         R"({"layers": [{"name": "Base", "defaultState": "A", "states": [{"name": "A", "length": 1e-30, "loop": true}]}]})",
         "Base/A", "length"},
    };
    for (const Case& c : cases) {
        std::vector<ContentError> errors;
        EXPECT_EQ(ParseController(c.text, errors), nullptr) << c.what;
        // Ends the whole test when no error was reported, because the checks below read the first
        // one.
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_EQ(errors.front().file, "animators/Test.json") << c.what;
        EXPECT_EQ(errors.front().objectPath, c.path) << c.what;
        EXPECT_EQ(errors.front().field, c.field) << c.what;
    }
}

}  // namespace
