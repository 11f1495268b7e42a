/*
 * Casts rays and balls and tests overlaps against a small fixed scene, then checks which colliders
 * come back, in what order and at what distance. The fixture stacks three boxes on the y axis; the
 * casts start at y = 10, and layer mask, trigger rule and range choose what counts. No test body
 * ticks the engine, so a query has to work from the colliders' present state.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/LayerMask.h"
#include "platform/Log.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "support/PhysicsScene.h"

using namespace engine;

namespace {

// A layer of the tests' own, named as the game names its layers.
constexpr int kShelves = 30;

// Three boxes stacked below a ray from above: a trigger on top, a shelf on layer 8, the floor.
class PhysicsQueryTest : public test::PhysicsScene {
protected:
    // The base goes first, since the boxes are made in the scene it sets up. The shelf spans 1.9
    // to 2.1 in height and the sensor 3.5 to 4.5, both from -1 to 1 in x and z; the expected
    // distances come from these numbers.
    void SetUp() override {
        PhysicsScene::SetUp();
        LayerMask::SetLayerName(kShelves, "Shelves");
        floor = Floor();
        shelf = Box("shelf", {0, 2, 0}, {2, 0.2f, 2});
        shelf->gameObject()->SetLayer(kShelves);
        sensor = Box("sensor", {0, 4, 0}, {2, 1, 2});
        sensor->SetIsTrigger(true);
    }

    BoxCollider* floor = nullptr;
    BoxCollider* shelf = nullptr;
    BoxCollider* sensor = nullptr;
};

// Peels the stack from the top: the sensor at 10 - 4.5 = 5.5, the shelf once triggers are ignored,
// and the floor once the shelf's layer is masked out as well.
TEST_F(PhysicsQueryTest, RaycastFindsTheNearestColliderThatTheMaskAndTriggerRuleLetThrough) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider(), sensor);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_TRUE(Approximately(hit.normal, Vector3::up(), 1e-3f));

    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit, Physics::Infinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider(), shelf);
    EXPECT_TRUE(Approximately(hit.point, {0, 2.1f, 0}, 1e-3f));

    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit, Physics::Infinity, ~(1u << kShelves),
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider(), floor);

    // A ray of length 7 ends at y = 3, short of the floor, which is the one collider these filters
    // leave.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit, 7.0f, ~(1u << kShelves),
                                  QueryTriggerInteraction::Ignore));
    // The call below names no trigger rule, so this shared setting decides and the sensor is
    // skipped.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider(), shelf);
}

// A mask narrows the list, and a direction of zero length gives an empty list.
TEST_F(PhysicsQueryTest, RaycastAllListsEveryHitNearestFirst) {
    auto hits = Physics::RaycastAll({0, 10, 0}, Vector3::down());
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider(), sensor);
    EXPECT_EQ(hits[1].collider(), shelf);
    EXPECT_EQ(hits[2].collider(), floor);
    EXPECT_EQ(Physics::RaycastAll({0, 10, 0}, Vector3::down(), 100, LayerMask::GetMask({"Shelves"})).size(),
              1u);
    EXPECT_TRUE(Physics::RaycastAll({0, 10, 0}, Vector3::zero()).empty());
}

// The cart stands at x = 5, clear of the stack. The ray meets the handle, centred at height 1 + 2
// = 3, first. The hit names the handle's collider, but its transform is that of the cart, which
// holds the body.
TEST_F(PhysicsQueryTest, HitsOnAPartOfABodyNameThePartAndTheBody) {
    auto* cart = Object("cart", {5, 1, 0});
    auto* body = cart->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* handle = GameObject::Create("handle", cart->transform());
    handle->transform()->SetLocalPosition({0, 2, 0});
    handle->SetLayer(kShelves);
    auto* part = handle->AddComponent<BoxCollider>();
    cart->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider(), part);
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_EQ(hit.transform(), cart->transform());
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, Vector3::down(), hit, Physics::Infinity, ~(1u << kShelves)));
    EXPECT_EQ(hit.collider(), cart->GetComponent<BoxCollider>());
}

// The distance is how far the ball's centre travels: it stops at 2.1 + 0.5 = 2.6, so 10 - 2.6 =
// 7.4, while the hit point lies on the shelf's surface.
TEST_F(PhysicsQueryTest, SphereCastStopsWhereTheBallFirstTouches) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0.5f, 10, 0}, 0.5f, Vector3::down(), hit, 9.0f, 1u << kShelves));
    EXPECT_EQ(hit.collider(), shelf);
    EXPECT_NEAR(hit.distance, 7.4f, 1e-3f);
    EXPECT_TRUE(Approximately(hit.point, {0.5f, 2.1f, 0}, 1e-3f));
    // Beside the shelf a ray misses, a ball still catches its edge (rounded by a few centimetres).
    EXPECT_FALSE(Physics::Raycast({1.3f, 10, 0}, Vector3::down(), hit, 9.0f, 1u << kShelves));
    // The centre passes 0.3 from the edge at x = 1, which is less than the radius of 0.5.
    ASSERT_TRUE(Physics::SphereCast({1.3f, 10, 0}, 0.5f, Vector3::down(), hit, 9.0f, 1u << kShelves));
    EXPECT_TRUE(Approximately(hit.point, {1.0f, 2.1f, 0}, 0.05f));
}

TEST_F(PhysicsQueryTest, OverlapsFillTheCallersBufferByMaskAndTriggerRule) {
    std::array<Ref<Collider>, 8> buffer;
    // A box from 1.5 to 4.5 high reaches the shelf and the sensor, not the floor.
    int count = Physics::OverlapBoxNonAlloc({0, 3, 0}, {0.5f, 1.5f, 0.5f}, buffer);
    ASSERT_EQ(count, 2);
    // The order of overlaps is left open, so both are accepted.
    EXPECT_TRUE((buffer[0] == shelf && buffer[1] == sensor) || (buffer[0] == sensor && buffer[1] == shelf));
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 3, 0}, {0.5f, 1.5f, 0.5f}, buffer, Quaternion::identity(),
                                          Physics::AllLayers, QueryTriggerInteraction::Ignore),
              1);
    EXPECT_EQ(buffer[0], shelf);
    // Two colliders overlap but the span has room for one, so the count is cut to what fits.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 3, 0}, {0.5f, 1.5f, 0.5f}, std::span(buffer).first(1)), 1);
    // Turned a quarter about z, the same box lies flat between the shelf and the sensor.
    EXPECT_TRUE(Physics::OverlapBox({0, 2.9f, 0}, {0.5f, 1.5f, 0.5f}, Quaternion::Euler(0, 0, 90)).empty());
    // A ball of radius 0.45 reaches down to 2.05, into the shelf; one of 0.35 stops at 2.15, just
    // above the shelf's top at 2.1.
    auto touching = Physics::OverlapSphere({0, 2.5f, 0}, 0.45f, 1u << kShelves);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0], shelf);
    EXPECT_TRUE(Physics::OverlapSphere({0, 2.5f, 0}, 0.35f).empty());
}

TEST_F(PhysicsQueryTest, QueriesSeeCollidersAsTheyAreNow) {
    shelf->transform()->SetPosition({0, 6, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit, Physics::Infinity, 1u << kShelves));
    EXPECT_NEAR(hit.point.y, 6.1f, 1e-3f);
    shelf->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit, Physics::Infinity, 1u << kShelves));
}

TEST_F(PhysicsQueryTest, AMeshColliderIsHitOnItsTriangles) {
    auto* ramp = Object("ramp", {10, 0, 0})->AddComponent<MeshCollider>();
    // One triangle sloping up towards +x, from height 0 at x = 9 to height 2 at x = 11.
    ASSERT_TRUE(ramp->SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 2, 0}}, {0, 1, 2}));
    RaycastHit hit;
    // x = 10 is halfway along the slope, so the hit is at height 1. The mask 1u lets through layer
    // 0 alone.
    ASSERT_TRUE(Physics::Raycast({10, 10, 0}, Vector3::down(), hit, Physics::Infinity, 1u));
    EXPECT_EQ(hit.collider(), ramp);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    LogCapture log;
    // Indices 1 and 2 name vertices that a list of one does not have, so the mesh is refused with
    // one logged error.
    EXPECT_FALSE(ramp->SetMesh({{0, 0, 0}}, {0, 1, 2}));
    EXPECT_EQ(log.Count(LogLevel::Error, "triangles"), 1);
}

}  // namespace
