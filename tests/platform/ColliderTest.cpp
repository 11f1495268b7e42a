/*
 * Checks collider geometry, bounds and closest points, against values worked out by hand for
 * shapes that are moved, scaled and turned.
 */
#include <gtest/gtest.h>

#include "support/PhysicsScene.h"

using namespace engine;

namespace {

class ColliderTest : public test::PhysicsScene {};

TEST_F(ColliderTest, BoundsEncloseTheShapeAsPlacedScaledAndTurned) {
    BoxCollider* box = Box("box", {1, 2, 3}, {2, 1, 1});
    box->SetCenter({0, 1, 0});
    box->transform()->SetLocalScale({1, 2, 1});
    box->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Bounds bounds = box->bounds();
    // The centre offset is scaled too: 2 + 1 * 2 = 4. The half sizes (1, 0.5, 0.5) become (1, 1,
    // 0.5) by the scale, and the quarter turn swaps x and z.
    EXPECT_TRUE(Approximately(bounds.center, {1, 4, 3}, 1e-4f));
    EXPECT_TRUE(Approximately(bounds.extents, {0.5f, 1, 1}, 1e-4f));

    auto* capsule = Object("capsule", {0, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3);
    capsule->SetDirection(2);
    // Direction 2 lays the capsule along z. Its height includes the caps, so half of 3 is the full
    // reach.
    EXPECT_TRUE(Approximately(capsule->bounds().extents, {0.5f, 0.5f, 1.5f}, 1e-4f));
}

TEST_F(ColliderTest, TheClosestPointLiesOnTheSurfaceOrIsThePointItselfInside) {
    BoxCollider* box = Box("box", {0, 0, 0}, {2, 2, 2});
    box->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    // Turned by 45 degrees, the box points an edge at the query, at half the diagonal of a 2 by 2
    // square: the square root of 2.
    EXPECT_TRUE(Approximately(box->ClosestPoint({5, 0, 0}), {1.41421f, 0, 0}, 1e-4f));
    EXPECT_EQ(box->ClosestPoint({0.2f, 0.3f, 0}), Vector3(0.2f, 0.3f, 0));

    SphereCollider* ball = Ball("ball", {10, 0, 0}, 1);
    EXPECT_TRUE(Approximately(ball->ClosestPoint({10, 5, 0}), {10, 1, 0}, 1e-5f));

    auto* capsule = Object("capsule", {-10, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3);
    // Beside the straight part it is the radius away from the axis; past the end it is on the cap.
    EXPECT_TRUE(Approximately(capsule->ClosestPoint({-7, 0.5f, 0}), {-9.5f, 0.5f, 0}, 1e-5f));
    EXPECT_TRUE(Approximately(capsule->ClosestPoint({-10, 5, 0}), {-10, 1.5f, 0}, 1e-5f));
}

}  // namespace
