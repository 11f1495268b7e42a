// The scripted moves of the home's cast: walks along way points and to points, with and without the
// camera following, at the scene's speed or the walker's own, and what they put back when they end
// and when the runner stops the scene half-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenarioCastFixture.h"
#include "characters/CatActions.h"
#include "characters/CatAnimationState.h"
#include "characters/NavMeshCharacterAgent.h"
#include "foundation/WayPoints.h"
#include "home/GirlCharacterActions.h"
#include "home/PlayerCharacterActions.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;
using testing_support::ScenarioCastFixture;

namespace {

// Lets a table of cases name its walker. The helpers below turn the name into the character and
// into the matching action call.
enum class Walker { Hero, Girl, Cat };

const char* NameOf(Walker walker) {
    switch (walker) {
        case Walker::Hero:
            return "hero";
        case Walker::Girl:
            return "girl";
        case Walker::Cat:
            return "cat";
    }
    return "";
}

// Puts the hero, the girl and the cat behind one set of helpers, so that a single loop can run the
// same check on each of them although their actions live in different classes.
class CastActionsTest : public ScenarioCastFixture {
protected:
    // Component is the type that the three have in common. Tests that need a walker's own speed
    // cast the result to BaseCharacter.
    Component* Character(Walker walker) const {
        switch (walker) {
            case Walker::Hero:
                return hero;
            case Walker::Girl:
                return girl;
            case Walker::Cat:
                return cat;
        }
        return nullptr;
    }
    // Only builds the routine; the caller starts it. The way points are a local that is destroyed
    // on return, so a walk must not keep a reference to them.
    Routine AlongWayPoints(Walker walker, std::vector<Vector3> points, float speed, bool follow) {
        const WayPoints way(std::move(points));
        switch (walker) {
            case Walker::Hero:
                return PlayerCharacterActions::MovePlayerCharacter(runner, way, speed, follow);
            case Walker::Girl:
                return GirlCharacterActions::MoveGirlCharacter(runner, way, speed, follow);
            case Walker::Cat:
                return CatActions::MoveCat(runner, way, speed, follow);
        }
        return CatActions::MoveCat(nullptr, way, speed, follow);
    }
    // The cat has no navigation walk: its transform form walks straight.
    Routine ToTransform(Walker walker, const Transform* target, float speed, bool follow) {
        switch (walker) {
            case Walker::Hero:
                return PlayerCharacterActions::MovePlayerCharacter(runner, target, speed, follow);
            case Walker::Girl:
                return GirlCharacterActions::MoveGirlCharacter(runner, target, speed, follow);
            case Walker::Cat:
                return CatActions::MoveCat(runner, target, speed, follow);
        }
        return CatActions::MoveCat(nullptr, target, speed, follow);
    }
    // Makes a new object on each call. The loops destroy theirs at the end of a round, so marks
    // don't pile up in the scene.
    Transform* Mark(Vector3 position) {
        Transform* mark = GameObject::Create("Mark")->transform();
        mark->SetPosition(position);
        return mark;
    }

    // The walk is recognised by the type of the active state. With no active state the cast gives
    // null, which counts as not walking.
    bool CatWalks() const { return dynamic_cast<const MoveAnimationState*>(cat->ActiveAnimationState()); }
    // Any animation from the idle list will do, so a test doesn't depend on which one was picked.
    // A walk that is still playing rules idling out.
    bool GirlIdles() const {
        const auto& idles = GirlCharacter::_idleAnimations;
        return !girl->ActiveWalkAnimation() &&
               std::find(idles.begin(), idles.end(), girl->CurrentFullBodyAnimation()) != idles.end();
    }
    // Stands still: no walking direction and, for the girl and the cat, no walk playing.
    bool Stands(Walker walker) const {
        switch (walker) {
            case Walker::Hero:
                return hero->_direction == Vector3::zero();
            case Walker::Girl:
                return girl->_direction == Vector3::zero() && GirlIdles();
            case Walker::Cat:
                return !CatWalks();
        }
        return false;
    }
};

TEST_F(CastActionsTest, AWalkWithinReachOfEveryPointEndsInItsFirstStepStanding) {
    struct Case {
        Walker walker;
        Vector3 offset;  // of the way points from where the walker stands
    };
    // The offsets are short on the ground: 0.3 for the first two and about 0.36 for the cat. The
    // last two add a height of 3 or -2, which must not count.
    const Case cases[] = {
        {Walker::Hero, {0.3f, 0, 0}},
        {Walker::Girl, {0, 0, -0.3f}},
        {Walker::Cat, {0.3f, 0, 0.2f}},
        // Walkers on the floor reach a point on the ground plane, whatever its height.
        {Walker::Hero, {0.2f, 3, 0}},
        {Walker::Girl, {0, -2, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.walker) << " offset y " << c.offset.y);
        Component* character = Character(c.walker);
        const Vector3 at = character->transform()->position();
        // Each walker is first set moving, so that standing afterwards shows that the walk stopped
        // it and not that it never moved.
        if (c.walker == Walker::Hero) hero->SetDirection({1, 0});
        if (c.walker == Walker::Girl) girl->SetMoveAnimation(true);
        if (c.walker == Walker::Cat) cat->RunMoveAnimation();

        // The first point is the walker's own place and the second is within reach, so both are
        // passed before the routine waits for a frame.
        RoutineHandle walk = Start(AlongWayPoints(c.walker, {at, at + c.offset}, 2, false));
        EXPECT_TRUE(walk.IsDone()) << "no frame waited";
        EXPECT_TRUE(Stands(c.walker));
        // Exact equality: a point within reach counts as reached, and the walker is not pulled
        // onto it.
        EXPECT_EQ(character->transform()->position(), at);
    }
}

TEST_F(CastActionsTest, AWayPointAtAnotherHeightDoesNotHoldTheWalk) {
    // The point is 2 above the floor. If height counted, the distance could not fall below 2 for a
    // hero on the floor, and the walk could not arrive by walking.
    RoutineHandle walk = Start(AlongWayPoints(Walker::Hero, {{-4, 2, 2}}, 2, false));
    EXPECT_GT(FramesUntilDone(walk, 3), 0);
    EXPECT_LT(Vector3::Distance(Spot(hero), {-4, 0, 2}), 0.45f);
    EXPECT_TRUE(Stands(Walker::Hero));
}

TEST_F(CastActionsTest, TheCameraFollowsOnlyWhenAskedAndGetsBackWhatItHad) {
    struct Case {
        Walker walker;
        bool wayPoints;
        bool follow;
        // The camera's target during the walk: the walker, or the one it had.
        bool targetsWalker;
    };
    // Every walker is tried with both forms of walk, with and without follow. Only the hero's
    // way-point walk with follow switches the camera on but keeps its target.
    const Case cases[] = {
        // The hero's way-point walk leaves the target alone: the camera may be on the girl.
        {Walker::Hero, true, true, false},   {Walker::Girl, true, true, true},
        {Walker::Cat, true, true, true},     {Walker::Hero, false, true, true},
        {Walker::Girl, false, true, true},   {Walker::Cat, false, true, true},
        {Walker::Hero, true, false, false},  {Walker::Girl, true, false, false},
        {Walker::Cat, true, false, false},   {Walker::Hero, false, false, false},
        {Walker::Girl, false, false, false}, {Walker::Cat, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.walker) << (c.wayPoints ? " way points" : " to a point")
                                        << (c.follow ? " with follow" : " without follow"));
        Component* character = Character(c.walker);
        // A walker stays where its last round ended, so the goal is taken from its present place.
        const Vector3 to = character->transform()->position() + Vector3(0, 0, 2);
        // As in a scene: the runner has the follow off.
        camera->SetEnabled(false);
        // A target that is no walker shows both changes: the switch to the walker during the walk
        // and the return afterwards.
        camera->SetTarget(elsewhere);
        Transform* target = Mark(to);
        RoutineHandle walk = Start(c.wayPoints ? AlongWayPoints(c.walker, {to}, 2, c.follow)
                                               : ToTransform(c.walker, target, 2, c.follow));
        // Two units at speed 2 take about a second, so after five frames of a thirtieth the walk
        // is still under way.
        Frames(5);
        ASSERT_FALSE(walk.IsDone());
        EXPECT_EQ(camera->enabled(), c.follow);
        EXPECT_EQ(camera->Target(), c.targetsWalker ? character->transform() : elsewhere);
        ASSERT_GT(FramesUntilDone(walk, 5), 0);
        EXPECT_LT(Vector3::Distance(Spot(character), {to.x, 0, to.z}), 0.5f);
        // Follow is off again in every case: a walk that switched it on restores the state it
        // found, and the others had nothing to undo.
        EXPECT_FALSE(camera->enabled());
        EXPECT_EQ(camera->Target(), elsewhere);
        Destroy(target->gameObject());
    }
}

TEST_F(CastActionsTest, AWalkAtSpeedZeroGoesAtTheWalkersOwnSpeedAndPutsNothingBack) {
    struct Case {
        float speed;
        float velocityDuring;
        float velocityAfter;  // the walker's own speed was set to 3 during the walk
    };
    // At 0 or -1 the walk uses the walker's own 5 and saves nothing, so the 3 set on the way
    // stays. At 2 the walk sets 2 and puts back the 5 it found at its start, which overwrites the
    // 3.
    const Case cases[] = {{0, 5, 3}, {-1, 5, 3}, {2, 2, 5}};
    for (Walker walker : {Walker::Hero, Walker::Girl}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << NameOf(walker) << " at speed " << c.speed);
            // The cast is unchecked, so the loop may only hold walkers that are BaseCharacters.
            auto* character = static_cast<BaseCharacter*>(Character(walker));
            character->SetDefaultVelocity(5);
            const Vector3 from = Spot(character);
            RoutineHandle walk = Start(AlongWayPoints(walker, {from + Vector3(0, 0, 6)}, c.speed, false));
            Seconds(0.5f);
            EXPECT_EQ(character->DefaultVelocity(), c.velocityDuring);
            // Half a second covers 2.5 units at speed 5 and 1 unit at speed 2. The tolerance of
            // 0.3 keeps the two apart, and the goal, 6 units away, is not reached yet.
            EXPECT_NEAR(Vector3::Distance(Spot(character), from), c.velocityDuring * 0.5f, 0.3f);
            // A new value in mid-walk tells a restored speed from an untouched one. Without it,
            // both would end at 5.
            character->SetDefaultVelocity(3);
            ASSERT_GT(FramesUntilDone(walk, 5), 0);
            EXPECT_EQ(character->DefaultVelocity(), c.velocityAfter);
            // Speed and place go back so that each case starts alike; otherwise three walks of 6
            // units would carry the walker 18 units away.
            character->SetDefaultVelocity(5);
            Place(character, from);
            Frames(1);
        }
    }
}

TEST_F(CastActionsTest, AWalkToATransformGoesWhereItStoodAtTheCall) {
    for (Walker walker : {Walker::Hero, Walker::Girl, Walker::Cat}) {
        SCOPED_TRACE(NameOf(walker));
        Component* character = Character(walker);
        const Vector3 to = Spot(character) + Vector3(1.5f, 0, 1.5f);
        Transform* target = Mark(to);
        // The routine is built before the mark moves and started after. A walk that read the mark
        // in its first step would end 5 units further on, far outside the 0.5 allowed below.
        Routine routine = ToTransform(walker, target, 2, false);
        target->SetPosition(to + Vector3(0, 0, 5));
        ASSERT_GT(FramesUntilDone(Start(std::move(routine)), 5), 0);
        EXPECT_LT(Vector3::Distance(Spot(character), to), 0.5f);
        Destroy(target->gameObject());
    }
}

TEST_F(CastActionsTest, TheCatArrivingCallsBackOnceAfterItsIdleHasStarted) {
    int calls = 0;
    bool idleFirst = false;
    // The callback looks at the cat at the very moment it is called. If it ran before the change
    // of animation, it would still see the walk and leave idleFirst false.
    RoutineHandle walk = Start(CatActions::Move(cat, {4, 0, 2}, 2, [&] {
        ++calls;
        idleFirst = !CatWalks();
    }));
    EXPECT_TRUE(CatWalks());
    ASSERT_GT(FramesUntilDone(walk), 0);
    // A second more after the arrival, so that a repeated call would be counted.
    Seconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(idleFirst);
}

TEST_F(CastActionsTest, ABlockedSteeringWalkIsPutOnItsPointWithAWarning) {
    // A wall across the hero's way: 4 units at speed 2 are 2 s, so it is put there after 3 x 2 + 2 s.
    Slab(GameObject::Create("Walls"), "Wall", {-4, 1, 2}, {6, 2, 0.4f});
    // Capturing begins before the walk does, so the count of zero below covers the walk from its
    // first step.
    LogCapture log;
    RoutineHandle walk = Start(AlongWayPoints(Walker::Hero, {{-4, 0, 4}}, 2, false));
    // The two waits lie on either side of the 8 s limit: at 7.8 s the walk must still be trying,
    // and at 8.2 s it must have given up.
    Seconds(7.8f);
    EXPECT_FALSE(walk.IsDone());
    // The wall stands at z 2, between the hero's start and the point at z 4, so a smaller z means
    // that the hero has not got through.
    EXPECT_LT(hero->transform()->position().z, 2) << "the wall holds the hero";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    Seconds(0.4f);
    EXPECT_TRUE(walk.IsDone());
    // Much tighter than the 0.45 or 0.5 allowed for a walked arrival, because here the hero is
    // placed on the point itself.
    EXPECT_LT(Vector3::Distance(Spot(hero), {-4, 0, 4}), 0.01f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "blocked"), 1);
    EXPECT_TRUE(Stands(Walker::Hero));
}

// The runner stopping the scene half-way: the walker stands where it is, its speed is its own again,
// and the camera has the follow and target that the runner found before the scene.
TEST_F(CastActionsTest, AWalkStoppedByTheRunnerPutsBackWhatItChanged) {
    struct Case {
        Walker walker;
        bool wayPoints;
    };
    // Both forms of walk for each walker, all with follow on, so that there is a camera change to
    // undo in each round.
    const Case cases[] = {{Walker::Hero, true},  {Walker::Girl, true},  {Walker::Cat, true},
                          {Walker::Hero, false}, {Walker::Girl, false}, {Walker::Cat, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.walker) << (c.wayPoints ? " way points" : " to a point"));
        Component* character = Character(c.walker);
        // Only a BaseCharacter has a speed to check. For another walker the cast gives null and
        // the step is left out, here and after the stop.
        if (auto* walker = dynamic_cast<BaseCharacter*>(character)) walker->SetDefaultVelocity(5);
        // Follow is on before the scene, unlike in the tests above. The runner switches it off for
        // the scene, so finding it on at the end takes the runner's restore as well as the walk's.
        camera->SetEnabled(true);
        camera->SetTarget(elsewhere);
        const Vector3 to = Spot(character) + Vector3(0, 0, 6);
        Transform* target = Mark(to);
        int calls = 0;
        runner->RunScenario(
            c.wayPoints ? AlongWayPoints(c.walker, {to}, 2, true) : ToTransform(c.walker, target, 2, true),
            [&] { ++calls; });
        // Six units at speed 2 take 3 s, so after one second the walk is about a third done.
        Seconds(1);
        ASSERT_TRUE(runner->IsRunning());
        EXPECT_TRUE(camera->enabled());
        runner->StopCurrentScenario();
        // Stopping a scene also calls its end callback, and does so before StopCurrentScenario
        // returns.
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(Stands(c.walker));
        if (auto* walker = dynamic_cast<BaseCharacter*>(character)) {
            EXPECT_EQ(walker->DefaultVelocity(), 5);
        }
        EXPECT_TRUE(camera->enabled());
        EXPECT_EQ(camera->Target(), elsewhere);
        const Vector3 stoppedAt = Spot(character);
        Seconds(1);
        // A walk that was still running would cover about 2 units in this second; 0.05 leaves room
        // only for settling.
        EXPECT_LT(Vector3::Distance(Spot(character), stoppedAt), 0.05f) << "it does not walk on";
        // Where the walker has a navigation agent, the agent itself must have dropped its path
        // too. Without one, GetComponent gives null and there is nothing to check.
        if (auto* agent = character->GetComponent<Home::Navigation::NavMeshCharacterAgent>()) {
            EXPECT_FALSE(agent->IsMoving());
        }
        Destroy(target->gameObject());
    }
}

TEST_F(CastActionsTest, AWalkerGoneMidWalkEndsItsWalkAndTheCameraIsPutBack) {
    struct Case {
        Walker walker;
        bool wayPoints;
    };
    // Each walker appears only once, because its round destroys it.
    const Case cases[] = {{Walker::Hero, false}, {Walker::Girl, true}, {Walker::Cat, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.walker));
        Component* character = Character(c.walker);
        camera->SetEnabled(false);
        camera->SetTarget(elsewhere);
        // The mark is an object of its own, so it outlives the walker and only the walker's loss
        // can end the walk.
        Transform* target = Mark(Spot(character) + Vector3(0, 0, 6));
        RoutineHandle walk = Start(c.wayPoints ? AlongWayPoints(c.walker, {target->position()}, 2, true)
                                               : ToTransform(c.walker, target, 2, true));
        Seconds(0.5f);
        ASSERT_FALSE(walk.IsDone());
        Destroy(character->gameObject());
        // The walk has to be stepped again before it can notice that its walker is gone. It must
        // then still put the camera back.
        Frames(2);
        EXPECT_TRUE(walk.IsDone());
        EXPECT_FALSE(camera->enabled());
        EXPECT_EQ(camera->Target(), elsewhere);
        Destroy(target->gameObject());
    }
}

TEST_F(CastActionsTest, EveryTurnRunsAtThreeHundredDegreesASecondAndEndsOnItsRotation) {
    // Turning by 90 degrees about y makes a walker face along +x, so the rotation and the
    // direction used below ask for the same turn.
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    for (Walker walker : {Walker::Hero, Walker::Girl, Walker::Cat}) {
        for (bool byDirection : {false, true}) {
            SCOPED_TRACE(testing::Message() << NameOf(walker) << (byDirection ? " to a direction" : ""));
            Transform* transform = Character(walker)->transform();
            // Back to no rotation before each turn. Otherwise the second form would begin at its
            // goal and take no time.
            transform->SetLocalRotation(Quaternion::identity());
            // The lambda is called on the spot, so that turn gets its routine from whichever
            // branch applies.
            Routine turn = [&] {
                const Vector3 right{1, 0, 0};
                switch (walker) {
                    case Walker::Hero:
                        return byDirection ? PlayerCharacterActions::RotatePlayerCharacter(runner, right)
                                           : PlayerCharacterActions::RotatePlayerCharacter(runner, quarter);
                    case Walker::Girl:
                        return byDirection ? GirlCharacterActions::RotateGirlCharacter(runner, right)
                                           : GirlCharacterActions::RotateGirlCharacter(runner, quarter);
                    // The cat leaves the switch for the shared return below, which also gives the
                    // lambda a result on every path.
                    case Walker::Cat:
                        break;
                }
                return byDirection ? CatActions::RotateCat(runner, right)
                                   : CatActions::RotateCat(runner, quarter);
            }();
            int frames = FramesUntilDone(Start(std::move(turn)));
            // 90 degrees take 0.3 s: nine frames of a thirtieth.
            EXPECT_GE(frames, 9);
            // One frame more is allowed, for the step that finds the turn complete.
            EXPECT_LE(frames, 10);
            EXPECT_LT(Quaternion::Angle(transform->localRotation(), quarter), 0.01f);
        }
    }
}

TEST_F(CastActionsTest, PlacementsAndSwitchesActAtOnce) {
    const Vector3 spot{2, 0, -3};
    const Quaternion facing = Quaternion::Euler(0, -90, 0);
    Transform* mark = Mark(spot);
    // The calls mix the forms on purpose: the hero is placed by a mark and turned by a direction,
    // the girl and the cat by a point and a rotation. The direction (-1, 0, 0) is the same as -90
    // degrees about y, so all three must end facing the same way.
    PlayerCharacterActions::SetPlayerCharacterPosition(runner, mark);
    PlayerCharacterActions::SetPlayerCharacterRotation(runner, Vector3(-1, 0, 0));
    GirlCharacterActions::SetGirlCharacterPosition(runner, spot + Vector3(1, 0, 0));
    GirlCharacterActions::SetGirlCharacterRotation(runner, facing);
    CatActions::SetCatPosition(runner, spot + Vector3(2, 0, 0));
    CatActions::SetCatRotation(runner, facing);
    // No frame has run since the calls, so the new places must show at once. The spots are one
    // unit apart, which would reveal a call that moved the wrong character.
    EXPECT_EQ(hero->transform()->position(), spot);
    EXPECT_EQ(girl->transform()->position(), spot + Vector3(1, 0, 0));
    EXPECT_EQ(cat->transform()->position(), spot + Vector3(2, 0, 0));
    for (Component* character : {Character(Walker::Hero), Character(Walker::Girl), Character(Walker::Cat)})
        EXPECT_LT(Quaternion::Angle(character->transform()->localRotation(), facing), 0.01f);
    // Placing and turning the girl must not leave a walk playing.
    EXPECT_TRUE(GirlIdles());

    PlayerCharacterActions::SetPlayerCharacterPhysicsActive(runner, false);
    GirlCharacterActions::SetGirlCharacterPhysicsActive(runner, false);
    EXPECT_FALSE(hero->Rigidbody()->detectCollisions());
    // For the girl, switching physics off also makes the body kinematic. Switching it on again
    // must undo both.
    EXPECT_FALSE(girl->Rigidbody()->detectCollisions());
    EXPECT_TRUE(girl->Rigidbody()->isKinematic());
    GirlCharacterActions::SetGirlCharacterPhysicsActive(runner, true);
    EXPECT_TRUE(girl->Rigidbody()->detectCollisions());
    EXPECT_FALSE(girl->Rigidbody()->isKinematic());

    PlayerCharacterActions::SetPlayerCharacterAnimation(
        runner, BaseCharacter::FullBodyAnimationType::Action_Desire_To_Pee);
    EXPECT_EQ(hero->CurrentFullBodyAnimation(), BaseCharacter::FullBodyAnimationType::Action_Desire_To_Pee);
    // Nothing to act on without a runner.
    PlayerCharacterActions::SetPlayerCharacterPosition(nullptr, Vector3(9, 0, 9));
    // The hero is still where the mark put it, so the call without a runner moved nothing.
    EXPECT_EQ(hero->transform()->position(), spot);
    // Even without a runner the call returns a routine that can be started, and it ends in its
    // first step.
    EXPECT_TRUE(Start(PlayerCharacterActions::MovePlayerCharacter(nullptr, spot, 2, true)).IsDone());
}

}  // namespace
