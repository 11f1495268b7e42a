/*
 * Checks the box that a level's floor spans and the lookup of the level's one basement. BuildFloor
 * turns a list of pieces into box meshes, under the basement's object or loose in the scene, and
 * CalculateSceneBounds joins those that are shown and belong to it. That box starts as a point at
 * the origin and only grows, so it contains the origin even when the floor lies elsewhere or is
 * missing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level/Basement.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/BoxMesh.h"

using namespace engine;

namespace {

// A piece of floor: a box mesh of `size` centred on its object at `position`.
struct Piece {
    Vector3 position;
    Vector3 size;
    bool underBasement = true;
    bool active = true;
    bool rendererEnabled = true;
};

class BasementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder makes nothing, so each test starts in an empty level where no basement can
        // be found yet.
        SceneManager::RegisterBuilder("Level", [](Scene) {});
        SceneManager::LoadScene("Level");
    }

    Basement* BuildFloor(const std::vector<Piece>& pieces) {
        GameObject* floor = GameObject::Create("Floor");
        auto* basement = floor->AddComponent<Basement>();
        for (const Piece& piece : pieces) {
            GameObject* tile = GameObject::Create("Tile", piece.underBasement ? floor->transform() : nullptr);
            // A world position; the floor object stays at the origin, so it is the local one as
            // well.
            tile->transform()->SetPosition(piece.position);
            tile->AddComponent<MeshFilter>()->SetSharedMesh(testing_support::BoxMesh(piece.size));
            tile->AddComponent<MeshRenderer>()->SetEnabled(piece.rendererEnabled);
            tile->SetActive(piece.active);
        }
        return basement;
    }

    // A member, so that the engine is already constructed when SetUp loads the scene.
    Engine game;
};

TEST_F(BasementTest, TheBoundsGrowFromTheOriginOverTheShownFloorBelowTheBasement) {
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        Vector3 min, max;
    };
    // In the first row the box covers x 15 - 5 to 15 + 5, yet the lower bound is 0 because the
    // origin counts too. In the row with hidden pieces only the tile from x -5 to -3 remains, and
    // the origin stretches it to 0.
    const Case cases[] = {
        {"a floor from x 10 to 20", {{{15, 0, 0}, {10, 0.2f, 4}}}, {0, -0.1f, -2}, {20, 0.1f, 2}},
        {"a floor round the origin", {{{0, -0.1f, 0}, {20, 0.2f, 10}}}, {-10, -0.2f, -5}, {10, 0, 5}},
        {"two rooms", {{{-4, 0, 0}, {2, 0, 2}}, {{6, 0, 3}, {2, 0, 2}}}, {-5, 0, -1}, {7, 0, 4}},
        // Hidden pieces and meshes elsewhere in the level are not the floor.
        {"hidden and foreign pieces",
         {{{-4, 0, 0}, {2, 0, 2}},
          {{30, 0, 0}, {2, 0, 2}, true, false},
          {{0, 0, 30}, {2, 0, 2}, true, true, false},
          {{0, 0, -30}, {2, 0, 2}, false}},
         {-5, 0, -1},
         {0, 0, 1}},
        {"no floor at all", {}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Floors of earlier rows are still in the scene, so this also relies on a basement
        // measuring nothing but its own children.
        Bounds bounds = BuildFloor(row.pieces)->CalculateSceneBounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.min()[axis], row.min[axis], 1e-5f) << axis;
            EXPECT_NEAR(bounds.max()[axis], row.max[axis], 1e-5f) << axis;
        }
        EXPECT_TRUE(bounds.Contains(Vector3::zero()));
    }
}

TEST_F(BasementTest, TheLevelsBasementIsFoundOnceAndReadsNullWhenGone) {
    EXPECT_EQ(Basement::Instance(), nullptr);
    Basement* basement = BuildFloor({});
    EXPECT_EQ(Basement::Instance(), basement);
    Destroy(basement->gameObject());
    game.Tick(0.02f);
    EXPECT_EQ(Basement::Instance(), nullptr);
}

}  // namespace
