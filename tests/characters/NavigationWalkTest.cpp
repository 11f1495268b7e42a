/*
 * Runs walks along paths and compares where the character stands after frames of chosen length.
 * Walks start either on the walker itself, through MoveTo with a path generator, or through the
 * controller's coroutine, which adds a callback at the end and the switch for a kinematic body. A
 * fake generator hands out fixed corners, so positions can be worked out by hand; the simple one
 * asks the scene's mesh, and the external one first cuts furniture out of it. Cases in a loop
 * share one scene, so each destroys its objects and runs a frame before the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "characters/ExternalObstaclesPathGenerator.h"
#include "characters/HomeNavigationScene.h"
#include "characters/NavMeshObstacleCreator.h"
#include "characters/SimplePathGenerator.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/routines/Coroutines.h"
#include "support/FakeHomeServices.h"
#include "support/FakePathGenerator.h"

using engine::Vector3;
using Home::Navigation::NavMeshCharacterAgent;

namespace {

class NavigationWalkTest : public test::HomeNavigationScene {
protected:
    // Shared because MoveTo takes its generator as a shared pointer. Its corners depend on the
    // wall and the floor of the scene, so tests using it compare with the path found and not with
    // numbers written down.
    std::shared_ptr<Home::Navigation::IPathGenerator> simple =
        std::make_shared<Home::Navigation::SimplePathGenerator>();
};

// The tolerance holds for each axis separately, not for the distance. A failure is reported at
// these lines, so in the loops it is the trace that names the case.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(NavigationWalkTest, AWalkRoundTheWallTakesItsLengthOverTheSpeedAtAnyFrameRate) {
    for (float framesPerSecond : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(framesPerSecond);
        FakeNavigationAgent* character = MakeWalker({-5, 0, 0});
        NavMeshCharacterAgent* walker = WalkerOf(character);
        walker->MoveTo(simple, {5, 0, 0}, 3);
        ASSERT_TRUE(walker->IsMoving());
        // A copy, because the length and the last corner are still needed once the walk is over.
        // The count asserted next also guarantees that back() has an element to return.
        const std::vector<Vector3> corners = walker->Agent()->path().corners();
        ASSERT_GE(corners.size(), 4u);  // round the end of the wall
        float frame = 1 / framesPerSecond;
        int frames = FramesUntilStanding(walker, frame);
        float expected = Length(corners) / 3;
        // The walk ends in the first frame that reaches its time, so the frames add up to that
        // time or at most one frame more. For a length of 12.05 at speed 3 the time is 4.017 s; at
        // 30 frames a second that is 121 frames, 4.033 s.
        EXPECT_GE(frames * frame, expected - 1e-3f);
        EXPECT_LT(frames * frame, expected + frame);
        ExpectNear(PositionOf(character), corners.back());
        // The first stop belongs to the start of the walk, which stands the character before
        // moving it; the last marks the arrival.
        EXPECT_EQ(character->calls, (std::vector<std::string>{"stop", "move", "stop"}));
        engine::Destroy(character->gameObject());
        engine.Tick(frame);
    }
}

// Segments of 1 s at speed 3, frames of 0.4 s: the third frame ends 0.2 s into the second segment.
TEST_F(NavigationWalkTest, AFrameOverACornerGoesOnByTheTimeLeftAndEqualCornersAreSkipped) {
    struct Case {
        const char* name;
        std::vector<Vector3> corners;
    } cases[] = {
        {"plain corner", {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}}},
        {"two equal corners", {{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeNavigationAgent* character = MakeWalker({0, 0, 0});
        NavMeshCharacterAgent* walker = WalkerOf(character);
        walker->MoveTo(std::make_shared<FakePathGenerator>(c.corners), {3, 0, 3}, 3);
        // Positions at 0.4, 0.8, 1.2, 1.6 and 2.0 s. At 1.2 s the first segment has used 1 s and
        // the other 0.2 s go into the second: 0.2 times 3 is z = 0.6. A frame that stopped at the
        // corner would leave z at 0. The doubled corner must cost no time, so both cases share
        // these numbers.
        std::vector<Vector3> expected = {{1.2f, 0, 0}, {2.4f, 0, 0}, {3, 0, 0.6f}, {3, 0, 1.8f}, {3, 0, 3}};
        for (Vector3 position : expected) {
            engine.Tick(0.4f);
            ExpectNear(PositionOf(character), position);
        }
        EXPECT_FALSE(walker->IsMoving());
        EXPECT_EQ(walker->Direction(), Vector3::zero());
        engine::Destroy(character->gameObject());
        engine.Tick(0.1f);
    }
}

TEST_F(NavigationWalkTest, NoSpeedWalksAtTheCharactersOwn) {
    for (float defaultVelocity : {5.0f, 4.0f}) {  // the girl's and the cat's
        SCOPED_TRACE(defaultVelocity);
        FakeNavigationAgent* character = MakeWalker({0, 0, 0}, defaultVelocity);
        NavMeshCharacterAgent* walker = WalkerOf(character);
        // The target is left at zero because the fake generator answers with its own corners. The
        // segment of 20 units is longer than one second's walk at either speed, so the position
        // after the tick shows the speed directly.
        walker->MoveTo(std::make_shared<FakePathGenerator>(std::vector<Vector3>{{0, 0, 0}, {20, 0, 0}}), {},
                       0);
        engine.Tick(1);
        ExpectNear(PositionOf(character), {defaultVelocity, 0, 0});
        EXPECT_FLOAT_EQ(walker->Agent()->speed(), defaultVelocity);
        engine::Destroy(character->gameObject());
        engine.Tick(0.1f);
    }
}

TEST_F(NavigationWalkTest, ASecondWalkStopsTheFirstAndStandsTheCharacterBeforeItBegins) {
    FakeNavigationAgent* character = MakeWalker({0, 0, 0});
    NavMeshCharacterAgent* walker = WalkerOf(character);
    walker->MoveTo(std::make_shared<FakePathGenerator>(std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}}), {}, 2);
    engine.Tick(1);
    // Drops the calls of the first walk, so that what follows belongs to the second request. They
    // are compared before a frame runs: the stop and the move both happen inside MoveTo.
    character->calls.clear();
    walker->MoveTo(std::make_shared<FakePathGenerator>(std::vector<Vector3>{{2, 0, 0}, {2, 0, 10}}), {}, 2);
    EXPECT_EQ(character->calls, (std::vector<std::string>{"stop", "move"}));
    engine.Tick(1);
    // One second at speed 2 along z. If the first walk were still running it would go on pulling
    // the character along x, away from 2.
    ExpectNear(PositionOf(character), {2, 0, 2});
}

// A walker of the controller's walk is stopped from outside by a walk of its own: the first one ends
// and does not fight the second for the character.
TEST_F(NavigationWalkTest, AWalkOfItsOwnEndsTheControllersWalkOfTheSameCharacter) {
    FakeNavigationAgent* character = MakeWalker({-5, 0, 0});
    NavMeshCharacterAgent* walker = WalkerOf(character);
    int arrived = 0;
    engine::RoutineHandle walk = engine::StartCoroutine(
        controller, controller->MoveCharacterToCoroutine(character, {5, 0, 0}, 3, [&arrived] { ++arrived; }));
    engine.Tick(0.5f);
    // This walk begins at its own first corner, (-4, 0, -1), wherever the controller's walk had
    // brought the character by then.
    walker->MoveTo(std::make_shared<FakePathGenerator>(std::vector<Vector3>{{-4, 0, -1}, {-4, 0, -6}}), {},
                   1);
    engine.Tick(0.1f);
    EXPECT_TRUE(walk.IsDone());
    // The callback runs once even though the character did not reach the controller's target: it
    // tells that the walk is over, not that it succeeded.
    EXPECT_EQ(arrived, 1);
    engine.Tick(1);
    // The ticks of 0.1 and 1 s add up to 1.1 units at speed 1, from z = -1 to -2.1.
    ExpectNear(PositionOf(character), {-4, 0, -2.1f});
}

// The controller's switch makes a body kinematic for the walk only; one kinematic from the start
// stays so, and a character without a body walks all the same.
TEST_F(NavigationWalkTest, TheBodyIsKinematicWhileTheControllerWalksItWhenAsked) {
    struct Case {
        const char* name;
        bool body;
        bool enableKinematicWhenMove;
        bool kinematicAtCreation;
        bool kinematicWhileWalking;
    } cases[] = {
        {"switched", true, true, false, true},
        {"kinematic from the start", true, true, true, true},
        {"switch off", true, false, false, false},
        {"no body", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller is shared by all the cases, so the switch is set anew in each.
        controller->_enableKinematicWhenMove = c.enableKinematicWhenMove;
        engine::GameObject* object = Object("Walker", {-5, 0, 0});
        object->AddComponent<FakeNavigationAgent>();
        engine::Rigidbody* body = nullptr;
        if (c.body) {
            body = object->AddComponent<engine::Rigidbody>();
            body->SetUseGravity(false);
            body->SetIsKinematic(c.kinematicAtCreation);
        }
        auto* character = object->GetComponent<FakeNavigationAgent>();
        engine::StartCoroutine(controller,
                               controller->MoveCharacterToCoroutine(character, {-5, 0, 3}, 3, {}));
        NavMeshCharacterAgent* walker = WalkerOf(character);
        // No frame has run yet: the coroutine gets as far as starting the walk within
        // StartCoroutine, and the body's state can be checked at once.
        ASSERT_TRUE(walker->IsMoving());
        if (body) {
            EXPECT_EQ(body->isKinematic(), c.kinematicWhileWalking);
        }
        EXPECT_GE(FramesUntilStanding(walker, 0.02f), 0);
        ExpectNear(PositionOf(character), {-5, 0, 3}, 0.15f);
        if (body) {
            // The body gets back the state it had before the walk, which is not simply
            // non-kinematic: the second case has to stay kinematic.
            EXPECT_EQ(body->isKinematic(), c.kinematicAtCreation);
        }
        engine::Destroy(object);
        engine.Tick(0.02f);
    }
}

TEST_F(NavigationWalkTest, WithoutAWayTheWalkEndsAtOnceAndCallsBack) {
    FakeNavigationAgent* character = MakeWalker({-5, 0, 0});
    character->calls.clear();
    int arrived = 0;
    engine::RoutineHandle walk = engine::StartCoroutine(
        controller,
        controller->MoveCharacterToCoroutine(character, {0, 0, 500}, 3, [&arrived] { ++arrived; }));
    // Done without a single tick, so a caller waiting for the callback is not left hanging when no
    // path exists.
    EXPECT_TRUE(walk.IsDone());
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(character->calls, (std::vector<std::string>{"stop", "stop"}));  // the request, the end
    EXPECT_FALSE(WalkerOf(character)->IsMoving());
    EXPECT_FALSE(WalkerOf(character)->Agent()->enabled());
}

TEST_F(NavigationWalkTest, AWayThatOnlyGetsNearIsWalkedToItsEnd) {
    FakeNavigationAgent* character = MakeWalker({0, 0, 0});
    NavMeshCharacterAgent* walker = WalkerOf(character);
    walker->MoveTo(simple, {0, 0, 30}, 3);  // the island
    ASSERT_EQ(walker->Agent()->path().status(), engine::NavMeshPathStatus::Partial);
    // Taken before the walk, as the place to arrive at: the character ends where the partial path
    // ends and not at the target it was given.
    Vector3 end = walker->Agent()->path().corners().back();
    EXPECT_GT(end.z, 9);
    EXPECT_GE(FramesUntilStanding(walker, 1 / 60.0f), 0);
    ExpectNear(PositionOf(character), end);
}

TEST_F(NavigationWalkTest, FurnitureInTheWayIsCutOutOfTheMeshForTheNextPath) {
    // Spans x from -1 to 1 and z from 6 to 8, right across the straight line at z = 7 between
    // start and target.
    engine::BoxCollider* crate = Box("Crate", {0, 0.5f, 7}, {2, 1, 2});
    crate->gameObject()->SetLayer(kFurnitureLayer);
    // The entrance door stands in the way as well, and is walked through.
    engine::BoxCollider* doorway = Box("EntranceDoor", {-3, 1, 7}, {0.2f, 2, 2});
    doorway->gameObject()->SetLayer(kFurnitureLayer);
    auto* home = Object("HomeLevelObjects", {})->AddComponent<FakeHomeLevelObjects>();
    home->entranceDoor = doorway->gameObject()->AddComponent<Door>();
    engine::Transform* obstacles = Object("Obstacles", {})->transform();
    auto external =
        std::make_shared<Home::Navigation::ExternalObstaclesPathGenerator>(obstacles, 1u << kFurnitureLayer);

    FakeNavigationAgent* character = MakeWalker({-5, 0, 7});
    engine::NavMeshAgent* agent = WalkerOf(character)->Agent();
    // No walk is started here, so the agent is switched on by hand for the generators to use.
    agent->SetEnabled(true);
    // Asked before the external generator has run: two corners, start and target, show that a
    // collider alone does not change the mesh.
    std::optional<engine::NavMeshPath> straight = simple->GeneratePath(*agent, {5, 0, 7});
    ASSERT_TRUE(straight);
    EXPECT_EQ(straight->corners().size(), 2u);

    std::optional<engine::NavMeshPath> around = external->GeneratePath(*agent, {5, 0, 7});
    ASSERT_TRUE(around);
    EXPECT_GT(around->corners().size(), 2u);
    const std::vector<Vector3>& corners = around->corners();
    // The first and last corners lie on z = 7 and are left out. Those between must clear the
    // crate's half depth of 1 and keep more than 0.2 beyond it for the walker.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) EXPECT_GT(std::fabs(corners[i].z - 7), 1.2f);
    // One obstacle for two boxes on the furniture layer: the crate is cut out, the door is not.
    ASSERT_EQ(obstacles->childCount(), 1);
    EXPECT_EQ(obstacles->GetChild(0)->gameObject()->name(), "Crate");

    // Every path sees the cut now, until the generator drops it.
    engine.Tick(0.1f);
    EXPECT_GT(simple->GeneratePath(*agent, {5, 0, 7})->corners().size(), 2u);
    // The order matters: the obstacle goes at the end of one frame and the mesh closes in the
    // next, so a path asked for after a single tick could still go round.
    external->ResetObstacles();
    engine.Tick(0.1f);  // destroyed at the end of the frame, uncut at the next
    engine.Tick(0.1f);
    EXPECT_EQ(obstacles->childCount(), 0);
    EXPECT_EQ(simple->GeneratePath(*agent, {5, 0, 7})->corners().size(), 2u);
}

TEST_F(NavigationWalkTest, BoxesGivenToTheObstacleCreatorAreCutBeforeTheFirstFrame) {
    struct Case {
        const char* name;
        int boxes;
    } cases[] = {{"one box on its own object", 1}, {"two boxes, each on a child", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* furniture = Object("Sofa", {0, 0.5f, 7});
        furniture->SetLayer(kFurnitureLayer);
        for (int i = 0; i < c.boxes; ++i) {
            auto* box = furniture->AddComponent<engine::BoxCollider>();
            box->SetSize({2, 1, 2});
            // The second box is shifted by 0.5 along z, so the two overlap without being the same.
            // Both lie across the line at z = 7.
            box->SetCenter({0, 0, i * 0.5f});
        }
        // Added after the boxes, so they are already on the object for it to find.
        furniture->AddComponent<Home::Navigation::NavMeshObstacleCreator>();
        FakeNavigationAgent* character = MakeWalker({-5, 0, 7});
        engine::NavMeshAgent* agent = WalkerOf(character)->Agent();
        agent->SetEnabled(true);
        engine.Tick(0.1f);
        EXPECT_GT(simple->GeneratePath(*agent, {5, 0, 7})->corners().size(), 2u);
        int obstacles =
            static_cast<int>(furniture->GetComponentsInChildren<engine::NavMeshObstacle>().size());
        EXPECT_EQ(obstacles, c.boxes);
        // A single box gets its obstacle on the furniture itself and adds no child; two boxes get
        // a child each. The count above covers both layouts, since the search includes the object
        // as well as its children.
        EXPECT_EQ(furniture->transform()->childCount(), c.boxes == 1 ? 0 : c.boxes);
        engine::Destroy(furniture);
        engine::Destroy(character->gameObject());
        engine.Tick(0.1f);
    }
}

}  // namespace
