/*
 * Checks the small free-standing helpers: random picks, angle and axis arithmetic, vector setters,
 * colours, the ends of a path and the step from a world point to interface coordinates. Random
 * draws come in two kinds: the seeded pick depends on its arguments alone, while the others use
 * the shared generator behind Helpers::Random(), which a test reseeds when it needs the same draws
 * twice. The tests that make game objects keep an engine::Engine alive around them, and the screen
 * tests build their canvas, button and cameras in a fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "foundation/Colors.h"
#include "foundation/Helpers.h"
#include "foundation/IGameplayCamera.h"
#include "foundation/IInterfaceCamera.h"
#include "foundation/WayPoints.h"
#include "foundation/WayPointsBehaviour.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Slot values start at 100, so a pick less 100 is its position, and 0, the answer for an empty
// list, can never be mistaken for a slot. Slots(3) is {100, 101, 102}.
std::vector<int> Slots(int count) {
    std::vector<int> slots(static_cast<std::size_t>(count));
    std::iota(slots.begin(), slots.end(), 100);
    return slots;
}

// Saved progress picks the level to repeat with these draws: they must stay the same forever.
TEST(HelpersTest, TheSeededPickIsFixedForever) {
    struct Case {
        int count;
        std::vector<int> seeds;
        std::vector<int> expected;
    };
    // The expected numbers line up with these seeds: with 20 slots, the eighth seed, 42, picks
    // position 0, which is the value 100. Zero and a negative seed are covered as well.
    std::vector<int> seeds{0, 1, 2, 3, 4, 5, 10, 42, 99, -1};
    for (const auto& c : std::vector<Case>{{2, seeds, {1, 1, 1, 1, 0, 1, 1, 0, 0, 1}},
                                           {3, seeds, {0, 1, 0, 1, 0, 0, 0, 2, 0, 2}},
                                           {7, seeds, {4, 4, 0, 5, 3, 1, 3, 4, 6, 6}},
                                           {20, seeds, {15, 11, 7, 15, 0, 17, 9, 0, 8, 3}}}) {
        std::vector<int> picks;
        for (int seed : c.seeds) picks.push_back(Helpers::GetRandomWithSeed(Slots(c.count), seed) - 100);
        EXPECT_EQ(picks, c.expected) << c.count << " slots";
    }
    // Nothing else moves the seeded draw: the shared generator is not involved.
    Helpers::Random().Seed(1234);
    // The same seeded pick is taken before and after five draws from the shared generator and must
    // not change.
    int before = Helpers::GetRandomWithSeed(Slots(20), 42);
    for (int i = 0; i < 5; ++i) Helpers::GetRandom(Slots(20));
    EXPECT_EQ(Helpers::GetRandomWithSeed(Slots(20), 42), before);
    // An empty list gives the element type's empty value instead of failing.
    EXPECT_EQ(Helpers::GetRandomWithSeed(std::vector<int>{}, 42), 0);
}

TEST(HelpersTest, RandomPicksGiveTheEmptyValueForAnEmptyList) {
    // Starts at 7 so that the -1 checked below must have been written by the call.
    int index = 7;
    EXPECT_EQ(Helpers::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(Helpers::GetRandom(std::vector<Vector3>{}, &index), Vector3::zero());
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(Helpers::GetRandom(std::vector<int>{}, 3).empty());

    std::vector<int> list{5, 6, 7};
    int picked = Helpers::GetRandom(list, &index);
    // Stops the test before a negative index is cast to std::size_t, where it would become a huge
    // subscript.
    ASSERT_GE(index, 0);
    EXPECT_EQ(picked, list[static_cast<std::size_t>(index)]);
}

TEST(HelpersTest, PickingMoreThanThereAreGivesEachElementOnce) {
    std::vector<int> list{1, 2, 3};
    // Asking for five of three gives the three, each once. They come in random order, hence the
    // sort before comparing.
    std::vector<int> picked = Helpers::GetRandom(list, 5);
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, list);
    EXPECT_EQ(Helpers::GetRandom(list, 2).size(), 2u);
    // A negative count is treated as none.
    EXPECT_TRUE(Helpers::GetRandom(list, -1).empty());
}

TEST(HelpersTest, FixAngleTurnsWholeTurnsOff) {
    struct Case {
        float angle, expected;
    };
    // Results lie in [-180, 180] and both ends stay as they are: 540 - 360 is 180, -540 + 360 is
    // -180, 181 - 360 is -179. Near 3.6e7 floats are 4 apart; both large inputs are multiples of 4
    // and of 360, so they are held exactly and come down to 0.
    for (auto c : std::vector<Case>{{540, 180},
                                    {-190, 170},
                                    {180, 180},
                                    {-180, -180},
                                    {181, -179},
                                    {720, 0},
                                    {-540, -180},
                                    {10.5f, 10.5f},
                                    {3.6e7f, 0.0f},
                                    {-3.6e7f - 360.0f * 4, 0.0f}}) {
        EXPECT_NEAR(Helpers::FixAngle(c.angle), c.expected, 1e-3f) << c.angle;
    }
    // A broken value must not hang the caller.
    EXPECT_TRUE(std::isinf(Helpers::FixAngle(std::numeric_limits<float>::infinity())));
    // NaN is unequal to itself, so it has to be tested with isnan and not by comparing.
    EXPECT_TRUE(std::isnan(Helpers::FixAngle(std::numeric_limits<float>::quiet_NaN())));
    // At this size taking 360 off a float leaves it unchanged, so repeated subtraction would never
    // end. The exact result means little here; it only has to be in range.
    EXPECT_LE(std::fabs(Helpers::FixAngle(3.0e38f)), 180.0f);
}

TEST(HelpersTest, ClosestAxisPrefersTheEarlierOnATieAndNeedsAPositiveDot) {
    // For (1, 0, 1) both dot products are equal and the first axis wins; for (0.2, 0, 1) the
    // second is larger. (-1, 0, 0) gives -1 and 0, and (0, 1, 0) gives 0 twice, so neither finds
    // an axis and the result is zero.
    std::vector<Vector3> axes{{1, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(Helpers::ClosestAxis2D({1, 0, 1}, axes), Vector3(1, 0, 0));
    EXPECT_EQ(Helpers::ClosestAxis2D({0.2f, 0, 1}, axes), Vector3(0, 0, 1));
    EXPECT_EQ(Helpers::ClosestAxis2D({-1, 0, 0}, axes), Vector3::zero());
    EXPECT_EQ(Helpers::ClosestAxis2D({0, 1, 0}, axes), Vector3::zero());
    EXPECT_EQ(Helpers::ClosestAxis2D({1, 0, 0}, {}), Vector3::zero());
}

TEST(HelpersTest, RandomFlatDirectionsAreUnitLengthUnlessBothDrawsAreZero) {
    // With the seed fixed, the 2000 directions and the number of zero ones are the same on every
    // run.
    Helpers::Random().Seed(8);
    // Each component has 21 possible values, -10 to 10, and 2000 / 441 is about 4.5 zero pairs, so
    // a limit of 20 leaves ample room.
    int zeros = 0;
    for (int i = 0; i < 2000; ++i) {
        Vector3 direction = Helpers::RandomDirectionXZ();
        EXPECT_EQ(direction.y, 0.0f);
        if (direction == Vector3::zero()) {
            ++zeros;
        } else {
            EXPECT_NEAR(direction.magnitude(), 1.0f, 1e-5f);
        }
    }
    // One draw pair in 441 is (0, 0); the directions are whole-number ones.
    EXPECT_LT(zeros, 20);
    // Replays the helper's draws by hand: x first, then z, with the upper bound 11 left out of the
    // range. Seeding with 8 again gives the helper the same pair, so swapping its two draws would
    // fail the comparison.
    Helpers::Random().Seed(8);
    float x = static_cast<float>(Helpers::Random().Range(-10, 11));
    float z = static_cast<float>(Helpers::Random().Range(-10, 11));
    Helpers::Random().Seed(8);
    EXPECT_TRUE(engine::Approximately(Helpers::RandomDirectionXZ(), Vector3(x, 0, z).normalized()));
}

TEST(HelpersTest, SettersReplaceOneComponent) {
    EXPECT_EQ(Helpers::SetX(Vector3(1, 2, 3), 9), Vector3(9, 2, 3));
    EXPECT_EQ(Helpers::SetY(Vector3(1, 2, 3), 9), Vector3(1, 9, 3));
    EXPECT_EQ(Helpers::SetZ(Vector3(1, 2, 3), 9), Vector3(1, 2, 9));
    EXPECT_EQ(Helpers::SetX(Vector2(1, 2), 9), Vector2(9, 2));
    EXPECT_EQ(Helpers::SetY(Vector2(1, 2), 9), Vector2(1, 9));
}

TEST(HelpersTest, ColoursHaveTheirValues) {
    EXPECT_EQ(Colors::ShadowVisibleColor(), engine::Color(0.059f, 0.024f, 0.102f, 0.698f));
    // The two shadow colours may differ only in alpha, so fading from one to the other does not
    // shift the hue.
    EXPECT_EQ(Colors::ShadowInvisibleColor(), Colors::ShadowVisibleColor().WithAlpha(0));
    EXPECT_EQ(Colors::TransparentWhite, engine::Color(1, 1, 1, 0));
    EXPECT_EQ(Colors::TransparentBlack, engine::Color(0, 0, 0, 0));
}

TEST(HelpersTest, WayPointsGiveTheirEnds) {
    WayPoints way(std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 5}});
    EXPECT_EQ(WayPointsExtensions::GetFirstPoint(way), Vector3(1, 0, 0));
    EXPECT_EQ(WayPointsExtensions::GetLastPoint(way), Vector3(3, 0, 5));
    std::vector<Vector3> source{{4, 4, 4}};
    WayPoints copied(source);
    // Clearing the source shows that the path holds its own copy of the points.
    source.clear();
    EXPECT_EQ(WayPointsExtensions::GetLastPoint(copied), Vector3(4, 4, 4));

    // Opened just before the empty path is used, so the single error counted belongs to it. The
    // caller still gets a usable point, zero.
    engine::LogCapture log;
    WayPoints empty(std::vector<Vector3>{});
    EXPECT_EQ(WayPointsExtensions::GetLastPoint(empty), Vector3::zero());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(HelpersTest, AFreshlyPlacedPathIsAStraightWalk) {
    engine::Engine engine;
    auto* path = engine::GameObject::Create("path")->AddComponent<WayPointsBehaviour>();
    EXPECT_TRUE(path->Points().empty());
    // Adding the component leaves the path empty; the two default points, eight units apart on the
    // x axis, come from Reset().
    path->Reset();
    EXPECT_EQ(path->Points(), (std::vector<Vector3>{{-4, 0, 0}, {4, 0, 0}}));
    // The helpers take the interface, so a scene component works with them just as a plain
    // WayPoints does.
    const IWayPoints& way = *path;
    EXPECT_EQ(WayPointsExtensions::GetFirstPoint(way), Vector3(-4, 0, 0));
}

// One template plays both cameras' parts: Role is the interface to implement, and being a
// Behaviour lets the holder sit on a game object. The camera is set after AddComponent, so a new
// holder has none yet.
template <class Role>
class CameraHolder : public engine::Behaviour, public Role {
public:
    engine::Ref<engine::Camera> _camera;
    // Inside this class Camera names the method, so the type has to be written as engine::Camera.
    engine::Camera* Camera() const override { return _camera.get(); }
};
using GameplayCameraHolder = CameraHolder<IGameplayCamera>;
using InterfaceCameraHolder = CameraHolder<IInterfaceCamera>;

class WorldToScreenPointTest : public ::testing::Test {
protected:
    // The scene is loaded before the objects are made. The 1000 by 500 resolution gives the aspect
    // of 2 that the numbers in these tests rest on.
    void SetUp() override {
        engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Main");
        engine::Screen::SetResolution(1000, 500);
        canvas = engine::GameObject::Create<engine::RectTransform>("canvas")->AddComponent<engine::Canvas>();
        button = static_cast<engine::RectTransform*>(
            engine::GameObject::Create<engine::RectTransform>("button", canvas->transform())->transform());
        // With both anchors at the parent's lower left corner, the anchored position is measured
        // from that corner.
        button->SetAnchorMin({0, 0});
        button->SetAnchorMax({0, 0});
        button->SetAnchoredPosition({100, 100});  // 100 pixels from the left and the bottom
    }

    // A perspective camera at the origin looking along +z: 90 degrees high, so 10 ahead it sees
    // x in [-20, 20] and y in [-10, 10]. This point lands on the screen at (130, 90), which is
    // (30, -10) from the button's centre.
    GameplayCameraHolder* AddGameplayCamera() {
        auto* object = engine::GameObject::Create("gameplay camera");
        auto* camera = object->AddComponent<engine::Camera>();
        // Half of 90 degrees has a tangent of 1, so 10 ahead the view reaches 10 up and down, and
        // twice that sideways.
        camera->SetFieldOfView(90);
        auto* holder = object->AddComponent<GameplayCameraHolder>();
        holder->_camera = camera;
        return holder;
    }
    // Across, (-14.8 + 20) / 40 * 1000 is 130; up, (-6.4 + 10) / 20 * 500 is 90. Less the button's
    // (100, 100) that leaves (30, -10).
    const Vector3 worldPoint{-14.8f, -6.4f, 10.0f};

    // Built together with the fixture, so it exists before SetUp loads a scene or makes an object.
    engine::Engine engine;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* button = nullptr;
};

TEST_F(WorldToScreenPointTest, NeedsTheGameplayCamera) {
    // A value no correct result would give, to show that a failed call leaves the output
    // untouched.
    Vector2 local(7, 7);
    EXPECT_FALSE(Helpers::WorldToScreenPoint(worldPoint, button, local));
    EXPECT_EQ(local, Vector2(7, 7));

    auto* gameplay = AddGameplayCamera();
    EXPECT_TRUE(Helpers::WorldToScreenPoint(worldPoint, button, local));
    engine::Destroy(gameplay->gameObject());
    // Runs a frame so that the destroyed camera is really gone before the helper is asked again.
    engine.Tick(0.02f);
    EXPECT_FALSE(Helpers::WorldToScreenPoint(worldPoint, button, local));
}

TEST_F(WorldToScreenPointTest, OnAScreenCanvasPixelsAreInterfaceUnits) {
    AddGameplayCamera();
    Vector2 local;
    ASSERT_TRUE(Helpers::WorldToScreenPoint(worldPoint, button, local));
    EXPECT_NEAR(local.x, 30, 1e-2f);
    EXPECT_NEAR(local.y, -10, 1e-2f);
}

TEST_F(WorldToScreenPointTest, GoesThroughTheInterfaceCameraIntoACameraCanvas) {
    AddGameplayCamera();
    auto* object = engine::GameObject::Create("interface camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetFieldOfView(90);
    // Placed away from the gameplay camera, so mixing up the two would not go unnoticed.
    camera->transform()->SetPosition({0, 0, -100});
    object->AddComponent<InterfaceCameraHolder>()->_camera = camera;
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // At 50 ahead this camera sees 100 units of height for 500 pixels, so one pixel covers 0.2
    // world units on the canvas. The answer must still be in the button's own units, the same (30,
    // -10) as on a plain screen canvas.
    canvas->SetPlaneDistance(50);

    Vector2 local;
    ASSERT_TRUE(Helpers::WorldToScreenPoint(worldPoint, button, local));
    EXPECT_NEAR(local.x, 30, 1e-2f);
    EXPECT_NEAR(local.y, -10, 1e-2f);
}

}  // namespace
