/*
 * Tests path finding over a mesh built from colliders. The fixture registers an empty scene and a
 * house of two rooms, loads the empty one, and leaves the tests to load others. Paths and points
 * are then asked for through NavMesh or through an agent. Obstacles change the mesh only on an
 * engine tick, so the tests tick between changing one and expecting a new answer. The agent's
 * radius keeps walkable ground in from the rims, so room A's edge at 3 counts as 2.6.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/content/ContentLibrary.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

constexpr int kIgnoredLayer = 8;

// The box is centred on the object, so a center at y -0.1 with a height of 0.2 puts the top at y
// 0, level with the quads.
GameObject* Slab(const std::string& name, Transform* parent, Vector3 center, Vector3 size) {
    auto* object = GameObject::Create(name);
    object->transform()->SetParent(parent);
    object->transform()->SetPosition(center);
    object->AddComponent<BoxCollider>()->SetSize(size);
    return object;
}

// A square of two triangles at height 0, facing up or down.
GameObject* Quad(const std::string& name, Transform* parent, Vector3 center, float side, bool facingUp) {
    auto* object = GameObject::Create(name);
    object->transform()->SetParent(parent);
    object->transform()->SetPosition(center);
    float h = side / 2;
    // Swapping the last two indices of each triangle reverses its winding, which turns the face
    // over without moving a corner.
    std::vector<int> triangles =
        facingUp ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 2, 1, 0, 3, 2};
    object->AddComponent<MeshCollider>()->SetMesh({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}},
                                                  triangles);
    return object;
}

float Length(const std::vector<Vector3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

// Room A (x -3..3) and room B (x 7..13, a triangle mesh), joined by a walkway 1.6 wide; an island at
// z 20 that nothing reaches; and pieces that must not count as ground.
class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::RegisterBuilder("Rooms", [](Scene) {
            auto* root = GameObject::Create("House");
            Transform* house = root->transform();
            Slab("RoomA", house, {0, -0.1f, 0}, {6, 0.2f, 6});
            Quad("RoomB", house, {10, 0, 0}, 6, true);
            Slab("Walkway", house, {5, -0.1f, 0}, {4, 0.2f, 1.6f});
            Slab("Island", house, {0, -0.1f, 20}, {4, 0.2f, 4});
            Quad("Underside", house, {0, 0, 30}, 4, false);
            Slab("Zone", house, {0, -0.1f, 40}, {4, 0.2f, 4})
                ->GetComponent<BoxCollider>()
                ->SetIsTrigger(true);
            Slab("Crate", house, {0, -0.1f, 50}, {4, 0.2f, 4})
                ->AddComponent<Rigidbody>()
                ->SetUseGravity(false);
            Slab("Ignored", house, {0, -0.1f, 60}, {4, 0.2f, 4})->SetLayer(kIgnoredLayer);
            // 1u << 8 is 256, and its complement has every bit set but that one, so the surface
            // takes colliders of all other layers.
            root->AddComponent<NavMeshSurface>()->SetLayerMask(~(1u << kIgnoredLayer));
        });
        SceneManager::LoadScene("Main");
    }

    // Checks on the way that the return value agrees with the status: a partial path must count as
    // found too, and only an invalid one as not found.
    static NavMeshPath Path(Vector3 from, Vector3 to) {
        NavMeshPath path;
        bool found = NavMesh::CalculatePath(from, to, path);
        EXPECT_EQ(found, path.status() != NavMeshPathStatus::Invalid);
        return path;
    }

    // As a member it is built before SetUp uses SceneManager, and each test gets its own, since
    // gtest makes a new fixture object per test.
    Engine engine;
};

TEST_F(NavigationTest, APathCrossesTheWalkwayBetweenTheRooms) {
    SceneManager::LoadScene("Rooms");
    Vector3 from{-2, 0, 2}, to{12, 0, -2};
    NavMeshPath path = Path(from, to);
    ASSERT_EQ(path.status(), NavMeshPathStatus::Complete);
    const auto& corners = path.corners();
    // The straight line leaves the walkway, so the path bends at both of its ends.
    ASSERT_GE(corners.size(), 4u);
    EXPECT_LT(Vector3::Distance(corners.front(), from), 0.1f);
    EXPECT_LT(Vector3::Distance(corners.back(), to), 0.1f);
    for (Vector3 corner : corners) {
        EXPECT_NEAR(corner.y, 0, 0.1f);
        // The walkway spans z -0.8 to 0.8, so a corner on it may lie at most 0.5 from the middle
        // line, which is 0.3 clear of the edge.
        if (corner.x > 3.2f && corner.x < 6.8f) {
            EXPECT_LE(std::fabs(corner.z), 0.8f - 0.3f);
        }
    }
    // The direct distance is the root of 14 x 14 + 4 x 4, about 14.56, so a path of 15.56 or more
    // counts as a detour.
    EXPECT_GT(Length(corners), Vector3::Distance(from, to));
    EXPECT_LT(Length(corners), Vector3::Distance(from, to) + 1.0f);
}

TEST_F(NavigationTest, AnUnreachableTargetGivesAPartialPathToTheNearestPoint) {
    SceneManager::LoadScene("Rooms");
    NavMeshPath path = Path({0, 0, 0}, {0, 0, 20});
    ASSERT_EQ(path.status(), NavMeshPathStatus::Partial);
    // Room A's edge nearest the island, kept the agent's radius in from the rim.
    EXPECT_LT(Vector3::Distance(path.corners().back(), {0, 0, 2.6f}), 0.3f);
}

TEST_F(NavigationTest, WithoutAMeshEveryPathIsInvalidAndNothingIsFound) {
    // Only the empty scene from SetUp is loaded here, so even a search distance of 100 has nothing
    // to find.
    NavMeshPath path = Path({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
    EXPECT_TRUE(path.corners().empty());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 100));
}

TEST_F(NavigationTest, SamplingFindsOnlyWalkableGroundWithinTheDistance) {
    SceneManager::LoadScene("Rooms");
    // From (0, 0, 10) room A's walkable edge at z 2.6 is 7.4 away, so a search of 1 fails and one
    // of 10 succeeds. A negative distance or a NaN source finds nothing, while an infinite
    // distance from x 1e6 still lands on room B's edge, its rim at 13 less the radius.
    struct Case {
        Vector3 source;
        float maxDistance;
        bool found;
        Vector3 position;
    } cases[] = {
        {{1, 0.5f, 1}, 1, true, {1, 0, 1}}, {{11, 0.2f, 1}, 1, true, {11, 0, 1}},  // the mesh floor
        {{0, 0, 10}, 1, false, {}},         {{0, 0, 10}, 10, true, {0, 0, 2.6f}},
        {{0, 0, 30}, 0.5f, false, {}},  // a face turned down
        {{0, 0, 40}, 0.5f, false, {}},  // a trigger
        {{0, 0, 50}, 0.5f, false, {}},  // a body
        {{0, 0, 60}, 0.5f, false, {}},  // a layer the surface leaves out
        {{0, 0, 0}, -1, false, {}},         {{1e6f, 0, 0}, INFINITY, true, {12.6f, 0, 0}},
        {{NAN, 0, 0}, 10, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.x << "," << c.source.y << "," << c.source.z);
        NavMeshHit hit;
        ASSERT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_LT(Vector3::Distance(hit.position, c.position), 0.3f);
            EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.source), 1e-4f);
        }
    }
}

TEST_F(NavigationTest, ACarvingObstacleReroutesThePathFromTheNextUpdateUntilItIsRemoved) {
    SceneManager::LoadScene("Rooms");
    Vector3 from{-2, 0, 0}, to{2, 0, 0};
    // Two corners mean a straight line: just the start and the end.
    ASSERT_EQ(Path(from, to).corners().size(), 2u);

    auto* obstacle = GameObject::Create("Table")->AddComponent<NavMeshObstacle>();
    obstacle->transform()->SetPosition({0, 0.5f, 0});
    obstacle->SetSize({1, 1, 2});
    obstacle->SetCarving(true);
    // Carving waits for the next tick, so the path is still straight here.
    EXPECT_EQ(Path(from, to).corners().size(), 2u);
    engine.Tick(0.02f);

    NavMeshPath around = Path(from, to);
    ASSERT_EQ(around.status(), NavMeshPathStatus::Complete);
    ASSERT_GE(around.corners().size(), 3u);
    // Around the box, the agent's radius clear of it.
    for (Vector3 corner : around.corners()) {
        // The box reaches z 1, half its size of 2. Adding the radius of 0.4 and allowing 0.1 of
        // slack, a corner beside it must be at least 1.3 out.
        if (std::fabs(corner.x) < 0.5f) {
            EXPECT_GE(std::fabs(corner.z), 1.0f + 0.4f - 0.1f);
        }
    }

    // Gone at the end of this frame, uncarved by the next one.
    Destroy(obstacle->gameObject());
    engine.Tick(0.02f);
    engine.Tick(0.02f);
    EXPECT_EQ(Path(from, to).corners().size(), 2u);
}

TEST_F(NavigationTest, AnObstacleAcrossTheWalkwayLeavesOnlyAPartialPath) {
    SceneManager::LoadScene("Rooms");
    auto* obstacle = GameObject::Create("Gate")->AddComponent<NavMeshObstacle>();
    obstacle->transform()->SetPosition({5, 0.5f, 0});
    obstacle->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    // Turned by 30 degrees, the gate reaches z 0.8 x 0.87 + 0.1 x 0.5, about 0.74, just short of
    // the walkway's edge at 0.8. The gap left is far narrower than the agent, so the way is still
    // closed.
    obstacle->SetSize({0.2f, 1, 1.6f});
    obstacle->SetCarving(true);
    engine.Tick(0.02f);
    EXPECT_EQ(Path({0, 0, 0}, {10, 0, 0}).status(), NavMeshPathStatus::Partial);

    obstacle->SetCarving(false);
    engine.Tick(0.02f);
    EXPECT_EQ(Path({0, 0, 0}, {10, 0, 0}).status(), NavMeshPathStatus::Complete);
}

TEST_F(NavigationTest, ALongObstacleIsCarvedOverItsWholeLength) {
    SceneManager::RegisterBuilder("Hall", [](Scene) {
        auto* root = GameObject::Create("Hall");
        Slab("Floor", root->transform(), {0, -0.1f, 0}, {20, 0.2f, 20});
        root->AddComponent<NavMeshSurface>();
    });
    SceneManager::LoadScene("Hall");
    auto* wall = GameObject::Create("Screen")->AddComponent<NavMeshObstacle>();
    wall->transform()->SetPosition({0, 0.5f, 0});
    // The screen covers z -8 to 8 of a floor running from -10 to 10, which leaves a way round at
    // either end.
    wall->SetSize({0.2f, 1, 16});
    wall->SetCarving(true);
    engine.Tick(0.02f);
    NavMeshPath path = Path({-5, 0, 0}, {5, 0, 0});
    ASSERT_EQ(path.status(), NavMeshPathStatus::Complete);
    // Across the middle only past one of its ends.
    for (std::size_t i = 1; i < path.corners().size(); ++i) {
        Vector3 a = path.corners()[i - 1], b = path.corners()[i];
        // Differing signs mean the segment crosses x 0, and also keep b.x - a.x from being zero.
        // The line below finds z at the crossing: from x -1, z 8.5 to x 1, z 9.5 the fraction is 1
        // / 2 and z is 9.
        if ((a.x < 0) != (b.x < 0)) {
            EXPECT_GE(std::fabs(a.z + (b.z - a.z) * (-a.x / (b.x - a.x))), 8.0f);
        }
    }
}

TEST_F(NavigationTest, TheMeshGoesWithItsScene) {
    Scene rooms = SceneManager::LoadScene("Rooms");
    ASSERT_EQ(Path({0, 0, 0}, {10, 0, 0}).status(), NavMeshPathStatus::Complete);
    SceneManager::UnloadSceneAsync(rooms);
    engine.Tick(0.02f);
    EXPECT_EQ(Path({0, 0, 0}, {10, 0, 0}).status(), NavMeshPathStatus::Invalid);
}

TEST_F(NavigationTest, ASceneFileBuildsItsMeshAndCarvesItsObstaclesWhenItHasLoaded) {
    testing_support::TempFolder content;
    std::filesystem::create_directories(content.Path() / "scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the folder is mounted.
    std::ofstream(content.Path() / "scenes" / "Flat.json") << R"({"objects": [
        {"name": "Flat", "components": [{"type": "NavMeshSurface", "fields": {"layerMask": 1}}],
         "children": [{"name": "Floor", "position": [0, -0.1, 0],
                       "components": [{"type": "BoxCollider", "fields": {"size": [6, 0.2, 6]}}]}]},
        {"name": "Chest", "position": [0, 0.5, 0],
         "components": [{"type": "NavMeshObstacle", "fields": {"carving": true, "size": [1, 1, 2]}},
                        {"type": "NavMeshAgent", "fields": {"speed": 2, "obstacleAvoidanceType": 0}}]}]})";
    ASSERT_TRUE(ContentLibrary::Mount(content.Path()));
    SceneManager::LoadSceneAsync("Flat");
    engine.Tick(0.02f);
    NavMeshHit hit;
    // The floor runs from -3 to 3, so this point is clear of its rim. The chest covers x -0.5 to
    // 0.5 and z -1 to 1, so from its middle a search of 0.2 can't get out.
    EXPECT_TRUE(NavMesh::SamplePosition({2, 0, 2}, hit, 0.2f));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.2f)) << "under the chest";
    auto* agent = FindObjectOfType<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->speed(), 2);
    EXPECT_EQ(agent->obstacleAvoidanceType(), ObstacleAvoidanceType::None);
}

TEST_F(NavigationTest, AnAgentFindsPathsFromWhereItStandsOnlyWhileEnabled) {
    SceneManager::LoadScene("Rooms");
    auto* agent = GameObject::Create("Girl")->AddComponent<NavMeshAgent>();
    agent->transform()->SetPosition({-1, 0.3f, 1});
    EXPECT_TRUE(agent->Warp({-1, 0.3f, 1}));
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {-1, 0, 1}), 0.1f);
    EXPECT_FALSE(agent->Warp({0, 0, 100}));

    // Not following the transform, it stays where it was put until enabled again.
    agent->SetUpdatePosition(false);
    agent->transform()->SetPosition({12, 0, 0});
    NavMeshPath path;
    ASSERT_TRUE(agent->CalculatePath({1, 0, 1}, path));
    EXPECT_LT(Vector3::Distance(path.corners().front(), {-1, 0, 1}), 0.1f);
    // Switching it off and on makes the agent take its place from the transform again, now at x
    // 12.
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->CalculatePath({1, 0, 1}, path));
    EXPECT_LT(Vector3::Distance(path.corners().front(), {12, 0, 0}), 0.1f);

    EXPECT_TRUE(agent->SetPath(path));
    EXPECT_EQ(agent->path().corners(), path.corners());
    // A default-made path is refused, and the agent keeps the one it had.
    EXPECT_FALSE(agent->SetPath(NavMeshPath{}));
    EXPECT_EQ(agent->path().corners(), path.corners());

    // Capturing starts here so that the count covers the query on the disabled agent. That query
    // must also reset the path passed in, which still holds the corners found before.
    LogCapture log;
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->CalculatePath({1, 0, 1}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
    EXPECT_EQ(log.Count(LogLevel::Warning, "not enabled"), 1);
}

}  // namespace
