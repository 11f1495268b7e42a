/*
 * Checks a rope that runs between two ends, bends around colliders in its way, holds its length
 * when anchored and pulls on what it bends around. The tests move an end or the box, run Steps,
 * and then read the rope's pieces and wrap points. Bends depend on the path an end took as well as
 * on where it stands, so ends are walked in small moves. A rope with n bends has n + 1 pieces, and
 * the pull at a bend comes from the directions of the two pieces that meet there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/rope/IRopeInteraction.h"
#include "platform/rope/Rope.h"
#include "support/PhysicsScene.h"

using namespace engine;
using Lashline::AnchoringMode;
using Lashline::Rope;

namespace {

// Answers the rope's pull in place of a body, and remembers it.
class PullRecorder : public Behaviour, public Lashline::IRopeInteraction {
public:
    struct Pull {
        Vector3 force, position;
        ForceMode mode;
    };
    // Reports a point at rest, so the rope meets something that does not move with or against it.
    Vector3 GetPointVelocity(Vector3) const override { return {}; }
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) override {
        pulls.push_back({force, position, mode});
    }
    std::vector<Pull> pulls;
};

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A one-metre box at the origin, standing from the floor to 2 m, between ends at x -3 and 3.
class RopeTest : public test::PhysicsScene {
protected:
    // The ends are made and set on the rope before a test runs its first step. With the back end
    // at z -3 the straight line passes the box on its near side: at x 0 it is at z -1.5, while the
    // box begins at -0.5.
    void SetUp() override {
        PhysicsScene::SetUp();
        box = Box("box", {0, 1, 0}, {1, 2, 1});
        front = Object("front", {-3, 0.2f, 0});
        back = Object("back", {3, 1.0f, -3});
        rope = Object("rope", {})->AddComponent<Rope>();
        rope->_frontEnd = front;
        rope->_backEnd = back;
    }

    // Moves the back end one step at a time along z, as a hero walking with the end would.
    void WalkBackTo(float z) {
        Vector3 at = back->transform()->position();
        while (std::fabs(at.z - z) > 1e-4f) {
            // At most 0.05 per step, and less on the last one so that it lands on z without
            // passing it. The walk from -3 to 3 takes about 120 steps. If the end is already at z,
            // no step is run at all.
            at.z += std::clamp(z - at.z, -0.05f, 0.05f);
            back->transform()->SetPosition(at);
            Steps(1);
        }
    }

    // Takes the front point of each piece and then the back point of the last, so neighbouring
    // pieces don't give the same bend twice. Two bends make three pieces and four points.
    std::vector<Vector3> BandPoints() const {
        std::vector<Vector3> points;
        for (const Lashline::RopePiece& piece : rope->Pieces()) points.push_back(piece.FrontBandPoint());
        points.push_back(rope->BackPiece().BackBandPoint());
        return points;
    }

    BoxCollider* box = nullptr;
    GameObject* front = nullptr;
    GameObject* back = nullptr;
    Rope* rope = nullptr;
};

TEST_F(RopeTest, WrapsAroundABoxSwungIntoItAndUnwrapsWhenStraightenedAgain) {
    Steps(1);
    EXPECT_EQ(rope->WrapPointCount(), 0);

    // With the end at z 3 the straight line would pass behind the box: at x 0 it is at z 1.5, and
    // the box ends at 0.5. The two bends are there because the rope was carried into the box on
    // the way.
    WalkBackTo(3);
    // The rope caught the box's two near corners and runs under it.
    ASSERT_EQ(rope->WrapPointCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(rope->GetWrapPoint(i).Parent.get(), box->gameObject());
    // Both bends stand a little outside the corners at x -0.5 and 0.5, z -0.5, and come in order
    // from the front end to the back end.
    EXPECT_LT(rope->GetWrapPoint(0).PositionInWorldSpace().x, -0.5f);
    EXPECT_LT(rope->GetWrapPoint(0).PositionInWorldSpace().z, -0.5f);
    EXPECT_GT(rope->GetWrapPoint(1).PositionInWorldSpace().x, 0.5f);
    EXPECT_LT(rope->GetWrapPoint(1).PositionInWorldSpace().z, -0.5f);

    // Every band point, the ends included, lies at the rope's height; the length sums the pieces.
    std::vector<Vector3> points = BandPoints();
    ASSERT_EQ(points.size(), 4u);
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The ends stand at y 0.2 and 1.0, but the rope is laid out at one height, so its length
        // is a distance in the ground plane.
        EXPECT_FLOAT_EQ(points[i].y, Lashline::WrapPoint::height);
        if (i > 0) sum += Vector3::Distance(points[i - 1], points[i]);
    }
    EXPECT_NEAR(rope->GetRopeLength(), sum, 1e-4f);
    EXPECT_GT(rope->GetRopeLength(), Vector3::Distance(points.front(), points.back()) + 0.1f);

    WalkBackTo(-3);
    EXPECT_EQ(rope->WrapPointCount(), 0);
    // Both points have y 0 because height does not count. Straight again, the rope is as long as
    // the root of 6 * 6 + 3 * 3, about 6.71.
    EXPECT_NEAR(rope->GetRopeLength(), Vector3::Distance({-3, 0, 0}, {3, 0, -3}), 1e-4f);
}

TEST_F(RopeTest, AnEndCarriedOnStraightPastItsBendFreesIt) {
    WalkBackTo(3);
    ASSERT_EQ(rope->WrapPointCount(), 2);
    // Ahead along the piece that comes into the last bend, as a plug sliding home along its cable.
    Vector3 in = rope->GetWrapPoint(0).PositionInWorldSpace();
    Vector3 bend = rope->GetWrapPoint(1).PositionInWorldSpace();
    Vector3 ahead = (bend - in).normalized();
    // A hair to the side the rope turns, as rounding leaves it.
    Vector3 out = rope->BackPiece().BackBandPoint() - bend;
    // The sign of the cross product in the ground plane tells to which side the rope turns at the
    // last bend. The offset below uses (-ahead.z, 0, ahead.x), which lies on the positive side, so
    // multiplying it by side puts the end on the side of the turn.
    float side = ahead.x * out.z - ahead.z * out.x > 0 ? 1.0f : -1.0f;
    // One metre on past the bend, where the rope is straight but for the tiny offset. The last
    // bend must go although its turn is not exactly zero, and the first one stays.
    back->transform()->SetPosition(bend + ahead + Vector3(-ahead.z, 0, ahead.x) * (side * 1e-4f));
    Steps(1);
    EXPECT_EQ(rope->WrapPointCount(), 1);
}

TEST_F(RopeTest, ATurnedBoxIsBentAroundAtItsOwnCorners) {
    // Turned an eighth of a turn, the box shows a corner to the rope where its world bounds have none.
    box->transform()->SetRotation(Quaternion::Euler({0, 45, 0}));
    WalkBackTo(3);
    // Its near corner, then its right one, each stood off along the diagonal.
    ASSERT_EQ(rope->WrapPointCount(), 2);
    // The corner of a one-by-one base is the root of 0.5, about 0.707, from the middle, and the
    // bend stands the wrap distance further out on the same line. At 45 degrees the near corner
    // lies on the z axis and the right one on the x axis.
    float standOff = std::sqrt(0.5f) + rope->_wrapDistance;
    EXPECT_TRUE(Approximately(rope->GetWrapPoint(0).PositionInWorldSpace(), {0, 0.55f, -standOff}, 1e-3f));
    EXPECT_TRUE(Approximately(rope->GetWrapPoint(1).PositionInWorldSpace(), {standOff, 0.55f, 0}, 1e-3f));
}

TEST_F(RopeTest, BendsFollowTheObjectTheyAreAroundAndGoWithIt) {
    WalkBackTo(3);
    ASSERT_EQ(rope->WrapPointCount(), 2);
    Vector3 before = rope->GetWrapPoint(0).PositionInWorldSpace();

    // Just the box moves, by -0.2 in z. The bend must shift by the same amount, so it has to be
    // kept relative to its parent and not as a fixed point in the world.
    box->transform()->SetPosition({0, 1, -0.2f});
    Steps(1);
    ASSERT_EQ(rope->WrapPointCount(), 2);
    EXPECT_TRUE(
        Approximately(rope->GetWrapPoint(0).PositionInWorldSpace(), before + Vector3(0, 0, -0.2f), 1e-4f));

    // With the box gone its bends have no parent, and they must go though neither end has moved.
    Destroy(box->gameObject());
    Steps(2);
    EXPECT_EQ(rope->WrapPointCount(), 0);
}

// What a rope passes straight through.
struct PassedBy {
    const char* what;
    // A plain function pointer, so each case's lambda can capture nothing and gets what it changes
    // as arguments. It runs before the back end is walked across.
    void (*arrange)(BoxCollider& box, GameObject& back, Rope& rope);
};

class RopePassesByTest : public RopeTest, public ::testing::WithParamInterface<PassedBy> {};

TEST_P(RopePassesByTest, LeavesTheRopeStraight) {
    GetParam().arrange(*box, *back, *rope);
    WalkBackTo(3);
    EXPECT_EQ(rope->WrapPointCount(), 0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Obstacles, RopePassesByTest,
                         ::testing::Values(PassedBy{"a box below the rope's height",
                                                    [](BoxCollider& box, GameObject&, Rope&) {
                                                        // Centre 0.25 and height 0.5 put the top at 0.5,
                                                        // just under the rope's height of 0.55.
                                                        box.transform()->SetPosition({0, 0.25f, 0});
                                                        box.SetSize({1, 0.5f, 1});
                                                    }},
                                           PassedBy{"a box above it",
                                                    [](BoxCollider& box, GameObject&, Rope&) {
                                                        // The box is 2 high, so its underside is at 0.6,
                                                        // just over the rope at 0.55.
                                                        box.transform()->SetPosition({0, 1.6f, 0});
                                                    }},
                                           PassedBy{"a box on a layer the rope does not wrap",
                                                    [](BoxCollider& box, GameObject&, Rope& rope) {
                                                        box.gameObject()->SetLayer(9);
                                                        // Every layer but 9, the one the box was just put
                                                        // on.
                                                        rope._wrapLayers = ~(1u << 9);
                                                    }},
                                           PassedBy{"a trigger", [](BoxCollider& box, GameObject&,
                                                                    Rope&) { box.SetIsTrigger(true); }},
                                           PassedBy{"the back end's own collider",
                                                    [](BoxCollider& box, GameObject& back, Rope&) {
                                                        box.transform()->SetParent(back.transform(), false);
                                                        // Places the box between the ends, 1.5 from the back
                                                        // one, and it travels along with that end. When the
                                                        // end passes z 0 the rope runs right through the
                                                        // box, so it is ignored for whose it is and not for
                                                        // where it is.
                                                        box.transform()->SetLocalPosition({-1.5f, 0, 0});
                                                    }}));

TEST_F(RopeTest, StopsBendingAtItsPieceLimitAndSaysSoOnce) {
    LogCapture log;
    // Two pieces allow one bend, but the way around the box needs two, so the second corner runs
    // into the limit.
    rope->_maxPieces = 2;
    WalkBackTo(3);
    EXPECT_EQ(rope->Pieces().size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "bends no further"), 1);
    // Unwraps the rope and wraps it again, which meets the limit a second time. The count must
    // stay at 1, so the warning is not given again after a straight spell.
    WalkBackTo(-3);
    WalkBackTo(3);
    EXPECT_EQ(log.Count(LogLevel::Warning, "bends no further"), 1);
}

TEST_F(RopeTest, AnchoredByOneEndItHoldsItsLengthAndStopsTheFreeEndPullingAway) {
    // Far out of the way, so the rope is one straight piece and its length is the distance between
    // the ends.
    box->transform()->SetPosition({0, 1, 10});
    struct Case {
        AnchoringMode mode;
        bool backIsFree;
    };
    // The free end is the one opposite the anchor. Running both cases guards against a sign or an
    // end mixed up in one direction.
    for (Case c : {Case{AnchoringMode::ByFrontEnd, true}, Case{AnchoringMode::ByBackEnd, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        back->transform()->SetPosition({3, 0, 0});
        front->transform()->SetPosition({-3, 0, 0});
        // Clears the mode of the case before and lets the rope take its new ends, so that
        // anchoring below records a length of 6 and not an older one.
        rope->SetAnchoringMode(AnchoringMode::None);
        Steps(1);
        GameObject* free = c.backIsFree ? back : front;
        auto* body = free->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        // Four units per second straight out along the rope and one sideways. The first part must
        // be stopped, the second must not.
        Vector3 away = c.backIsFree ? Vector3(4, 0, 1) : Vector3(-4, 0, 1);
        body->SetVelocity(away);

        rope->SetAnchoringMode(c.mode);
        EXPECT_NEAR(rope->InitialLength(), 6, 1e-4f);
        // Half a second. Unheld, the end would get about 2 units further out and the rope would be
        // near 8 long.
        Steps(25);
        EXPECT_NEAR(rope->GetRopeLength(), 6, 1e-2f);
        const Lashline::RopePiece& piece = c.backIsFree ? rope->BackPiece() : rope->FrontPiece();
        // Direction() runs from front to back, so it points outward at the back end and has to be
        // turned round for the front one.
        Vector3 outward = c.backIsFree ? piece.Direction() : -piece.Direction();
        EXPECT_NEAR(Vector3::Dot(body->velocity(), outward), 0, 1e-3f);
        // Sideways it still swings.
        EXPECT_GT(std::fabs(body->velocity().z), 0.1f);

        // The same mode again keeps the initial length; freed, the rope pays out.
        rope->SetAnchoringMode(c.mode);
        EXPECT_NEAR(rope->InitialLength(), 6, 1e-4f);
        body->SetVelocity(away);
        rope->SetAnchoringMode(AnchoringMode::None);
        // Ten steps at 4 units per second carry the end about 0.8 out, enough to pass 6.5 once
        // nothing holds the length.
        Steps(10);
        EXPECT_GT(rope->GetRopeLength(), 6.5f);
        // Each case puts a body on a different end. This one has to be gone before the next
        // begins, or it would keep moving an end that should stay put.
        Destroy(body);
        Steps(1);
    }
}

TEST_F(RopeTest, ResetInitialLenghtTakesTheCurrentLength) {
    box->transform()->SetPosition({0, 1, 10});
    back->transform()->SetPosition({3, 0, 0});
    Steps(1);
    rope->ResetInitialLenght();
    EXPECT_NEAR(rope->InitialLength(), 6, 1e-4f);
}

// The front end is placed so that the rope runs over the box's top corners.
class ElasticRopeTest : public RopeTest {
protected:
    void SetUp() override {
        RopeTest::SetUp();
        // Both ends lie at z 0.2, within the box's depth of -0.5 to 0.5 but nearer the far side,
        // so the rope goes around at z above 0.5. Its bends then pull the box towards lower z.
        front->transform()->SetPosition({-3, 0, 0.2f});
        back->transform()->SetPosition({3, 0, 0.2f});
        rope->_elasticModulus = 2;
    }
};

TEST_F(ElasticRopeTest, EachBendPullsWhatItIsAroundTowardsItsNeighbours) {
    auto* recorder = box->gameObject()->AddComponent<PullRecorder>();
    Steps(2);
    ASSERT_EQ(rope->WrapPointCount(), 2);
    // Drops what was recorded while the rope was still settling, so the next step gives exactly
    // one pull for each of the two bends.
    recorder->pulls.clear();
    Steps(1);
    ASSERT_EQ(recorder->pulls.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const PullRecorder::Pull& pull = recorder->pulls[static_cast<std::size_t>(i)];
        const Lashline::RopePiece& in = rope->Pieces()[static_cast<std::size_t>(i)];
        const Lashline::RopePiece& out = rope->Pieces()[static_cast<std::size_t>(i) + 1];
        // The rope pulls the bend along out towards the next point and against in towards the
        // previous one. Added up, that is out - in, times the elastic modulus of 2. For a straight
        // rope the two cancel.
        EXPECT_TRUE(Approximately(pull.force, (out.Direction() - in.Direction()) * 2, 1e-4f));
        EXPECT_TRUE(Approximately(pull.position, rope->GetWrapPoint(i).PositionInWorldSpace()));
        EXPECT_EQ(pull.mode, ForceMode::Impulse);
        // Over the top of the box, the rope pulls it down towards the ends' line.
        EXPECT_LT(pull.force.z, 0);
    }
}

// With no IRopeInteraction on the box, the pull goes to its Rigidbody. Gravity is off, so the
// speed comes from the rope. The box may already have moved and lost a bend, so one is enough
// here.
TEST_F(ElasticRopeTest, WithoutAnInteractionTheBendPushesTheBody) {
    auto* body = Body(box, 1, false);
    Steps(3);
    ASSERT_GE(rope->WrapPointCount(), 1);
    EXPECT_LT(body->velocity().z, 0);
}

TEST_F(ElasticRopeTest, APieceOfNoLengthAddsNoPullAndNoNaN) {
    auto* recorder = box->gameObject()->AddComponent<PullRecorder>();
    // Leaves room for a single bend, so each end's piece leads straight to it and can be shrunk to
    // nothing by moving that end.
    rope->_maxPieces = 2;
    Steps(2);
    ASSERT_EQ(rope->WrapPointCount(), 1);
    Vector3 bend = rope->GetWrapPoint(0).PositionInWorldSpace();

    // The back end on the bend: only the piece from the front still pulls.
    back->transform()->SetPosition(bend);
    Steps(1);
    recorder->pulls.clear();
    Steps(1);
    ASSERT_EQ(rope->WrapPointCount(), 1);
    // A piece without length has no direction, and dividing by its length would give NaN. It must
    // report zero, which then drops out of the sum at the bend.
    EXPECT_EQ(rope->BackPiece().Direction(), Vector3::zero());
    ASSERT_EQ(recorder->pulls.size(), 1u);
    EXPECT_TRUE(IsFinite(recorder->pulls[0].force));
    // The same out - in as with two full pieces, with out at zero: what is left is -in times the
    // modulus of 2.
    EXPECT_TRUE(Approximately(recorder->pulls[0].force, -rope->FrontPiece().Direction() * 2, 1e-4f));

    // Both ends on it: no direction at all, no pull.
    front->transform()->SetPosition(bend);
    // Cleared before the steps this time, not between them: neither of the two may add a pull, the
    // first one after the move included.
    recorder->pulls.clear();
    Steps(2);
    EXPECT_TRUE(recorder->pulls.empty());
    EXPECT_TRUE(std::isfinite(rope->GetRopeLength()));
    EXPECT_NEAR(rope->GetRopeLength(), 0, 1e-4f);
}

}  // namespace
