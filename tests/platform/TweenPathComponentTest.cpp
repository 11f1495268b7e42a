/*
 * Drives a path component through a running engine and compares where its object stands with
 * points worked out by hand. The fixture loads an empty scene and puts the component on a fresh
 * object; a test then fills in the public fields, calls Play and moves time on with Frames. The
 * walk starts from the position the object has when it is first played, which is not itself listed
 * among the waypoints. The last test does without the fixture and reads the same fields from a
 * scene file in a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/Engine.h"
#include "platform/content/ContentLibrary.h"
#include "platform/tween/TweenPathComponent.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A walker at the origin; frames of a quarter second, exact in binary.
class TweenPathComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        walker = GameObject::Create("walker")->transform();
        path = walker->gameObject()->AddComponent<TweenPathComponent>();
        path->_duration = 2;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(0.25f);
    }
    Vector3 Position() const { return walker->position(); }

    Engine engine;
    Transform* walker = nullptr;
    TweenPathComponent* path = nullptr;
};

TEST_F(TweenPathComponentTest, AStraightPathReachesEachWaypointAtItsShareOfTheLength) {
    // From the origin the two legs are 4 + 4 = 8 units, walked in 2 s, so a quarter-second frame
    // covers 1 unit. The marks hold only for an even speed.
    path->_waypoints = {{4, 0, 0}, {4, 4, 0}};
    path->Play();
    EXPECT_EQ(path->Duration(), 2);
    // The frames are counted from the previous mark, not from the start: 2, 4, 5 and 8 frames in
    // total.
    struct Mark {
        int frames;
        Vector3 expected;
    };
    for (Mark mark : {Mark{2, {2, 0, 0}}, Mark{2, {4, 0, 0}}, Mark{1, {4, 1, 0}}, Mark{3, {4, 4, 0}}}) {
        Frames(mark.frames);
        EXPECT_TRUE(Approximately(Position(), mark.expected, 1e-3f))
            << Position().x << ", " << Position().y << " after " << mark.frames;
    }
    EXPECT_FALSE(path->IsPlaying());
}

TEST_F(TweenPathComponentTest, ACurvedPathPassesThroughItsWaypointsOffTheStraightLines) {
    path->_waypoints = {{2, 2, 0}, {4, 0, 0}};
    path->_pathType = PathType::CatmullRom;
    path->_duration = 1;
    path->Play();
    float nearest = 100;
    bool offTheLines = false;
    // Sixteen steps of 1/16 s make up the whole second, sampled finely enough to catch the walker
    // close to the middle waypoint.
    for (int frame = 0; frame < 16; ++frame) {
        engine.Tick(1.0f / 16.0f);
        Vector3 at = Position();
        nearest = std::min(nearest, Vector3::Distance(at, {2, 2, 0}));
        // The straight lines have y = x and y = 4 - x; the curve bulges above them.
        offTheLines = offTheLines || at.y > std::min(at.x, 4 - at.x) + 0.05f;
    }
    Frames(1);
    EXPECT_LT(nearest, 0.05f);
    EXPECT_TRUE(offTheLines);
    EXPECT_TRUE(Approximately(Position(), {4, 0, 0}, 1e-3f));
}

TEST_F(TweenPathComponentTest, PlayingAgainStartsOverFromWhereTheFirstWalkBegan) {
    walker->SetPosition({1, 0, 0});
    path->_waypoints = {{5, 0, 0}};
    path->_ease = Ease::InQuad;
    path->Play();
    Frames(4);
    // One second of two is t = 0.5, which InQuad turns into 0.25; a quarter of the 4 units from x
    // = 1 gives x = 2.
    EXPECT_TRUE(Approximately(Position(), {2, 0, 0}, 1e-3f)) << "halfway in time, a quarter of the way";
    path->Play();
    // Play puts the walker back at once, before a frame runs. Had it started over from x = 2, the
    // next halfway mark would be 2.75 instead of 2.
    EXPECT_TRUE(Approximately(Position(), {1, 0, 0}));
    Frames(4);
    EXPECT_TRUE(Approximately(Position(), {2, 0, 0}, 1e-3f));
    Frames(4);
    EXPECT_TRUE(Approximately(Position(), {5, 0, 0}, 1e-3f));
    path->Play();  // after the end too
    EXPECT_TRUE(Approximately(Position(), {1, 0, 0}));
    Frames(8);
    EXPECT_TRUE(Approximately(Position(), {5, 0, 0}, 1e-3f));
    EXPECT_FALSE(path->IsPlaying());
}

TEST_F(TweenPathComponentTest, ARemovedPathStopsMovingItsObject) {
    path->_waypoints = {{4, 0, 0}};
    path->Play();
    Frames(2);
    Destroy(path);
    Frames(1);  // the component goes at the end of this frame
    // Read after the frame in which the component is removed, since it may still move the walker
    // during that frame.
    Vector3 stopped = Position();
    Frames(4);
    EXPECT_TRUE(Approximately(Position(), stopped));
}

TEST(TweenPathSceneTest, APathIsAuthoredInSceneFilesWithItsEaseAndKindByName) {
    testing_support::TempFolder content;
    std::filesystem::create_directories(content.Path() / "scenes");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before Mount reads the folder.
    std::ofstream(content.Path() / "project.json") << R"({"layers": {}})";
    std::ofstream(content.Path() / "scenes" / "Walk.json") << R"({"objects": [
        {"name": "Walker", "components": [{"type": "TweenPathComponent", "fields": {
            "_waypoints": [[0, 0, 2], [2, 0, 2]], "_duration": 3, "_ease": "InOutSine",
            "_pathType": "CatmullRom"}}]}]})";
    Engine engine;
    ASSERT_TRUE(ContentLibrary::Mount(content.Path()));
    ASSERT_TRUE(SceneManager::LoadScene("Walk").IsValid());
    auto* path = FindObjectOfType<TweenPathComponent>();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->_waypoints, (std::vector<Vector3>{{0, 0, 2}, {2, 0, 2}}));
    EXPECT_EQ(path->Duration(), 3);
    EXPECT_EQ(path->_ease, Ease::InOutSine);
    EXPECT_EQ(path->_pathType, PathType::CatmullRom);
}

}  // namespace
