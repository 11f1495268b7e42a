// The tutorial base: the hero waits for the day announcer, the step operations wait for what they
// say, and nothing of a tutorial stays on the stick, the HUD or the hero once its level has gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TutorialScene.h"
#include "level/TutorialBase.h"
#include "platform/Time.h"

using namespace engine;

namespace {

// Every step operation within reach of the test, and a first step that records its start.
class ProbeTutorial : public TutorialBase {
public:
    using TutorialBase::HighlightObject;
    using TutorialBase::ShowGoToObject;
    using TutorialBase::ShowJoystickTutorial;
    using TutorialBase::ShowTakeObject;
    using TutorialBase::WaitAndInvoke;

    int starts = 0;

protected:
    // Adds no step of its own, so whatever a test finds on the stick or the HUD comes from the
    // calls it made itself.
    void OnStartTutorial() override { ++starts; }
};

class TutorialBaseTest : public tutorials::TutorialScene {
protected:
    ProbeTutorial* Probe() { return Tutorial<ProbeTutorial>(); }
};

TEST_F(TutorialBaseTest, TheHeroWaitsForTheAnnouncerUnlessItHasAlreadyGone) {
    struct Case {
        const char* name;
        bool announcedBeforeFirstFrame;
    };
    for (Case c : {Case{"announcer gone before the first frame", true}, Case{"announcer on screen", false}}) {
        SCOPED_TRACE(c.name);
        ProbeTutorial* tutorial = Probe();
        Wake(tutorial);
        // Raised after waking but before the first frame, so the tutorial has to be listening, or
        // otherwise learn of it, before its first frame; if it missed this event the hero would
        // stay locked.
        if (c.announcedBeforeFirstFrame) hud->LevelAnnouncerHiden.Raise();
        Frames(1);
        EXPECT_EQ(stick->lockMotion, !c.announcedBeforeFirstFrame);
        EXPECT_EQ(tutorial->TutorialStarted(), c.announcedBeforeFirstFrame);

        // The announcer case that began early now gets its second and third event, the other its
        // first and second. Both must end with one start, so repeats have to be ignored.
        hud->LevelAnnouncerHiden.Raise();
        hud->LevelAnnouncerHiden.Raise();
        EXPECT_FALSE(stick->lockMotion);
        EXPECT_EQ(tutorial->starts, 1) << "one start per level";
        // Stick and HUD are shared by the cases, so the old tutorial has to go before the next one
        // wakes and listens to them.
        Destroy(tutorial->gameObject());
        Frames(1);
    }
}

TEST_F(TutorialBaseTest, ALevelLeftBeforeItsAnnouncerLeavesNoListenerOnTheHUD) {
    ProbeTutorial* tutorial = Probe();
    Wake(tutorial);
    Frames(1);
    ASSERT_EQ(hud->LevelAnnouncerHiden.SubscriberCount(), 1);
    Destroy(tutorial->gameObject());
    // Destruction has to remove the listener even though the event it waited for never came; the
    // HUD outlives the tutorial and would otherwise call into a dead object.
    Frames(1);
    EXPECT_EQ(hud->LevelAnnouncerHiden.SubscriberCount(), 0);
}

TEST_F(TutorialBaseTest, AWaitCountsRealSecondsAndANegativeOneCountsOne) {
    struct Case {
        const char* name;
        float delay;
        float timeScale;
        // A value of -1 marks an action that must have run before WaitAndInvoke returns.
        int framesBefore;  // of 0.1 s; the action runs in the frame after
    };
    for (Case c : {Case{"zero runs inside the call", 0, 1, -1}, Case{"negative waits 1 s", -5, 1, 9},
                   Case{"a paused game does not stretch it", 0.5f, 0, 4}}) {
        SCOPED_TRACE(c.name);
        ProbeTutorial* tutorial = Probe();
        StartLevel(tutorial);
        // Set after the level has started, so only the wait runs under it. With a scale of 0
        // scaled time stands still, and a wait measured in it would never end.
        Time::SetTimeScale(c.timeScale);
        int runs = 0;
        tutorial->WaitAndInvoke([&runs] { ++runs; }, c.delay);
        if (c.framesBefore < 0) {
            EXPECT_EQ(runs, 1);
        } else {
            EXPECT_EQ(runs, 0);
            // The negative delay waits 1 s: after 9 frames 0.9 s have passed and nothing may have
            // run. Two more frames bring it to 1.1 s, which leaves a frame of slack for the
            // rounding of summed frame times.
            Frames(c.framesBefore);
            EXPECT_EQ(runs, 0);
            Frames(2);
            EXPECT_EQ(runs, 1);
        }
        // Another 2 s, longer than the longest delay here, so a wait that started over would show
        // as a second run.
        Frames(20);
        EXPECT_EQ(runs, 1) << "once";
        // The time scale is global; left at 0 it would carry over into whatever runs next.
        Time::SetTimeScale(1);
        Destroy(tutorial->gameObject());
        Frames(1);
    }
}

TEST_F(TutorialBaseTest, AConditionRunsTheActionInTheFirstFrameItHolds) {
    ProbeTutorial* tutorial = Probe();
    StartLevel(tutorial);
    int runs = 0;
    tutorial->WaitAndInvoke([&runs] { ++runs; }, [] { return true; });
    EXPECT_EQ(runs, 1) << "a condition that already holds runs the action inside the call";
    // Calling an empty std::function throws, so the action has to run without the condition being
    // asked.
    tutorial->WaitAndInvoke([&runs] { ++runs; }, std::function<bool()>());
    EXPECT_EQ(runs, 2) << "so does none";

    bool ready = false;
    int checks = 0;
    tutorial->WaitAndInvoke([&runs] { ++runs; },
                            [&] {
                                ++checks;
                                return ready;
                            });
    Frames(3);
    EXPECT_EQ(runs, 2);
    // One check inside the call and one in each of the 3 frames make 4.
    EXPECT_EQ(checks, 4) << "at once and once a frame";
    ready = true;
    Frames(1);
    EXPECT_EQ(runs, 3);
    Frames(3);
    EXPECT_EQ(runs, 3);
    // The fifth check is the one that found the condition true. Three more frames add none, so the
    // wait is dropped once it has fired.
    EXPECT_EQ(checks, 5);
}

TEST_F(TutorialBaseTest, WaitsThatHaveNotFiredDieWithTheLevel) {
    ProbeTutorial* tutorial = Probe();
    StartLevel(tutorial);
    int runs = 0;
    tutorial->WaitAndInvoke([&runs] { ++runs; }, 0.5f);
    tutorial->WaitAndInvoke([&runs] { ++runs; }, [] { return false; });
    Destroy(tutorial->gameObject());
    // The 10 frames last 1 s, twice the delay, so a timed wait that survived the level would have
    // fired by now. The lambdas refer to a local of this test, as real steps refer to their level.
    Frames(10);
    EXPECT_EQ(runs, 0);
}

TEST_F(TutorialBaseTest, TheStickStepEndsAtTheFirstRealMovement) {
    ProbeTutorial* tutorial = Probe();
    StartLevel(tutorial);
    int moved = 0;
    tutorial->ShowJoystickTutorial(hero, [&moved] { ++moved; });
    EXPECT_EQ(stick->demonstrations, 1);
    Frames(1);
    EXPECT_TRUE(Highlighted()) << "the hero is spotlit";

    stick->SetLockMotion(false);  // raises a zero direction
    stick->DirectionUpdated.Raise(Vector2::zero());
    Frames(1);
    // A direction event alone is not a movement: unlocking the stick raises one too, and the step
    // would end before the player had touched anything.
    EXPECT_EQ(moved, 0);
    EXPECT_TRUE(Highlighted());

    // Two movements in the same frame, to show that the callback goes with the first one and is
    // not repeated.
    stick->Move();
    stick->Move();
    Frames(1);
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(Highlighted());
    EXPECT_EQ(Locks(), "walks, shown, demo") << "the demonstration goes on until a later step";
}

TEST_F(TutorialBaseTest, TwoHighlightsBeforeTheStickMovesGoWithOneMovement) {
    ProbeTutorial* tutorial = Probe();
    StartLevel(tutorial);
    // Other objects may listen to the stick as well, so the test compares with this number instead
    // of zero.
    int listeners = stick->DirectionUpdated.SubscriberCount();
    tutorial->HighlightObject(hero->transform());
    tutorial->HighlightObject(Vector3(1, 0, 1));
    Frames(1);
    EXPECT_TRUE(Highlighted());
    EXPECT_EQ(stick->DirectionUpdated.SubscriberCount(), listeners + 2);
    // The counts are read with no frame in between: both highlights let go of the stick within
    // this one movement.
    stick->Move();
    EXPECT_FALSE(Highlighted());
    EXPECT_EQ(stick->DirectionUpdated.SubscriberCount(), listeners);
}

TEST_F(TutorialBaseTest, TheWalkStepWaitsForTheOfferToChangeToItsObject) {
    ProbeTutorial* tutorial = Probe();
    StartLevel(tutorial);
    PortableObject* box = Portable("Box", {1, 0.2f, 0});
    PortableObject* other = Portable("Other", {-1, 0.2f, 0});
    Offer(box);  // already offered when the step begins

    int listeners = hero->PlayerHasPortableObjectNear.SubscriberCount();
    tutorial->ShowGoToObject(hero, box, {});
    EXPECT_EQ(hero->PlayerHasPortableObjectNear.SubscriberCount(), listeners) << "no callback, no step";

    int reached = 0;
    tutorial->ShowGoToObject(hero, box, [&reached] { ++reached; });
    Frames(2);
    EXPECT_EQ(reached, 0);
    // The offer has to move away and come back to box. Being on offer already when the step began
    // did not count, and neither do another object or none.
    Offer(other);
    Offer(nullptr);
    EXPECT_EQ(reached, 0);
    Offer(box);
    // The step has ended with the offer before, so this repeat finds no listener.
    Offer(box);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(hero->PlayerHasPortableObjectNear.SubscriberCount(), listeners);
}

TEST_F(TutorialBaseTest, TheTakeStepPointsAtItsObjectUntilAnyoneTakesIt) {
    ProbeTutorial* tutorial = Probe();
    StartLevel(tutorial);
    PortableObject* box = Portable("Box", {1, 0.2f, 0});
    auto* shelf = Holder<PortableObjectReciever>("Shelf", {2, 0.5f, 0});
    tutorial->ShowTakeObject(box, {});
    EXPECT_TRUE(HandShown(box));
    // The shelf takes the box and not the hero: the hand must follow the object's being taken,
    // whoever does it.
    shelf->TakePortableObject(box);
    EXPECT_FALSE(HandShown(box)) << "a null callback is fine";

    PortableObject* crate = Portable("Crate", {-1, 0.2f, 0});
    int taken = 0;
    tutorial->ShowTakeObject(crate, [&taken] { ++taken; });
    hero->TakePortableObject(crate);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(HandShown(crate));
}

TEST_F(TutorialBaseTest, ALevelRestartedBeforeTheStickMovedRunsNoDeadCallback) {
    ProbeTutorial* tutorial = Probe();
    StartLevel(tutorial);
    PortableObject* box = Portable("Box", {1, 0.2f, 0});
    int callbacks = 0;
    // Three steps are left waiting, on the stick and on the hero, each with something that must
    // not run after the tutorial is destroyed.
    tutorial->ShowJoystickTutorial(hero, [&callbacks] { ++callbacks; });
    tutorial->HighlightObject(Vector3(1, 0, 1));
    tutorial->ShowGoToObject(hero, box, [&callbacks] { ++callbacks; });
    ASSERT_GT(stick->DirectionUpdated.SubscriberCount(), 0);

    // The restart unloads the level scene with its tutorial; the stick and the HUD stay.
    Destroy(tutorial->gameObject());
    Frames(1);
    EXPECT_EQ(stick->DirectionUpdated.SubscriberCount(), 0);
    EXPECT_EQ(hero->PlayerHasPortableObjectNear.SubscriberCount(), 0) << "nor on a hero that outlives it";

    // The next level's first movement.
    ProbeTutorial* next = Probe();
    StartLevel(next);
    // The events the dead steps were waiting for. A listener left behind would raise callbacks
    // here or touch the destroyed tutorial.
    stick->Move();
    Offer(box);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(next->starts, 1);
}

}  // namespace
