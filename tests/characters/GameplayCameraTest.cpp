#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "characters/GameplayCamera.h"
#include "foundation/CheatMenu.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "level/Basement.h"
#include "level/PaintCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "support/BoxMesh.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A power of two, so that the half seconds of the zooms are whole frames.
constexpr float kFrame = 1.0f / 64;
constexpr float kBaseSize = 7;
// 45 degrees down from 10 units up: the camera centres the floor point 10 units ahead of it.
const Vector3 kCameraStart{0, 10, -10};
// The size that frames a 20 x 10 floor on a portrait phone: sqrt(500) x 0.5 x 1920 / 1080.
const float kPortraitFrame20x10 = 19.876f;

// Two weeks of five days, each week with its background colour.
constexpr const char* kSettings = R"({"_daysPerWeek": 5, "_backgroundColorSettings": {"_colors": [
    {"r": 255, "g": 0, "b": 0, "a": 255}, {"r": 0, "g": 0, "b": 255, "a": 255}]}})";

// Where the camera stands to centre a floor point: it keeps its angle and distance.
Vector3 Over(Vector3 floorPoint) {
    return floorPoint + kCameraStart;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Level {
    // The floor's size on x and z; none for a level without a basement.
    std::optional<Vector2> basementSize;
    Vector3 basementCenter{};
    float zoomFactor = 1;
    bool zoomOutOnWin = false;
    // The size of a paint camera over (4, _, 5); none for a level without one.
    std::optional<float> paintCameraSize{};
};

class GameplayCameraTest : public ::testing::Test {
protected:
    GameplayCameraTest() : _savedSettings(GameSettings::Instance()) {
        DataFolder::Set(folder.Path());
        SettingsOverrideGate::Pass();
        GameDataManager::ResetInstance();
        GameSettings settings;
        std::string error;
        EXPECT_TRUE(GameSettings::ReadAsset(kSettings, settings, &error)) << error;
        GameSettings::Instance() = settings;
    }
    ~GameplayCameraTest() override {
        CheatMenu::UseDebugColor = false;
        CheatMenu::DebugColor = Color::white();
        CheatMenu::CameraColor = Color::white();
        GameSettings::Instance() = _savedSettings;
        GameDataManager::ResetInstance();
        SettingsOverrideGate::Reset();
        KeyValueStore::CloseCurrent();
    }

    // A level as its scene file makes it: the floor, the hero with his arrow at `heroAt`, and the
    // camera, which frames the floor when it wakes with the scene.
    GameplayCamera* Build(const Level& level = {}, Vector3 heroAt = {}) {
        SceneManager::RegisterBuilder("Level", [this, level, heroAt](Scene) {
            if (level.basementSize) {
                GameObject* floor = GameObject::Create("Floor");
                floor->transform()->SetPosition(level.basementCenter);
                floor->AddComponent<Basement>();
                Vector3 size{level.basementSize->x, 0.2f, level.basementSize->y};
                floor->AddComponent<MeshFilter>()->SetSharedMesh(testing_support::BoxMesh(size));
                floor->AddComponent<MeshRenderer>();
            }
            if (level.paintCameraSize) {
                GameObject* over = GameObject::Create("PaintCamera");
                over->SetActive(false);
                over->transform()->SetPositionAndRotation({4, 10, 5}, Quaternion::Euler(90, 0, 0));
                auto* paintCamera = over->AddComponent<Camera>();
                paintCamera->SetOrthographic(true);
                paintCamera->SetOrthographicSize(*level.paintCameraSize);
                over->AddComponent<PaintCamera>()->_camera = paintCamera;
                over->SetActive(true);
            }
            hero = GameObject::Create("Hero")->transform();
            hero->SetPosition(heroAt);
            arrow = GameObject::Create("Arrow", hero)->transform();
            GameObject* object = GameObject::Create("GameplayCamera");
            object->transform()->SetPositionAndRotation(kCameraStart, Quaternion::Euler(45, 0, 0));
            camera = object->AddComponent<Camera>();
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(kBaseSize);
            gameplay = object->AddComponent<GameplayCamera>();
            gameplay->_camera = camera;
            gameplay->_zoomFactor = level.zoomFactor;
            gameplay->_completeSceneActionZoomOut = level.zoomOutOnWin;
        });
        // One level at a time, as the game has it: the cases of a table each start afresh.
        SceneManager::LoadScene("Level", LoadSceneMode::Single);
        return gameplay;
    }

    // What the hero does when he is made.
    void Follow() {
        gameplay->SetTarget(hero);
        gameplay->SetArrow(arrow);
    }

    void Seconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame) game.Tick(kFrame);
    }

    Vector3 Position() const { return gameplay->transform()->position(); }
    float Size() const { return camera->orthographicSize(); }

    testing_support::TempFolder folder;
    Engine game;
    LogCapture log;
    Transform* hero = nullptr;
    Transform* arrow = nullptr;
    Camera* camera = nullptr;
    GameplayCamera* gameplay = nullptr;

private:
    GameSettings _savedSettings;
};

TEST_F(GameplayCameraTest, ItTakesTheColourOfTheSavedWeekUnlessTheCheatColourIsOn) {
    struct Case {
        int levelIndex;
        bool useDebugColor;
        Color background;
        Color levelColor;
    };
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    for (const Case& row :
         {Case{0, false, red, red}, Case{5, false, blue, blue}, Case{7, true, green, blue}}) {
        SCOPED_TRACE(row.levelIndex);
        GameStatistics::Instance().SetLevelIndex(row.levelIndex);
        CheatMenu::UseDebugColor = row.useDebugColor;
        CheatMenu::DebugColor = green;
        Build();
        EXPECT_EQ(camera->backgroundColor(), row.background);
        // The cheat panel restores the level's own colour from here.
        EXPECT_EQ(CheatMenu::CameraColor, row.levelColor);
    }
}

TEST_F(GameplayCameraTest, ItStandsAlongItsViewFromTheFloorPointItCentres) {
    Build();
    EXPECT_NEAR(gameplay->Distance(), 10 * std::sqrt(2.0f), 1e-4f);
    ExpectNear(gameplay->GetCameraPositionForPoint({3, 0, 4}), {3, 10, -6});
    EXPECT_FALSE(gameplay->FollowPaused());
    EXPECT_FLOAT_EQ(gameplay->OrthographicSize(), kBaseSize);
}

TEST_F(GameplayCameraTest, ZoomingOutFramesTheBasementOrKeepsTheCamerasOwnView) {
    struct Case {
        const char* name;
        Level level;
        float size;
        Vector3 center;
        bool warned;
    };
    const Case cases[] = {
        {"a 20 x 10 floor", {Vector2(20, 10)}, kPortraitFrame20x10, {0, 0, 0}, false},
        {"twice the zoom factor", {Vector2(20, 10), {}, 2}, 2 * kPortraitFrame20x10, {0, 0, 0}, false},
        // x 10 to 20 and z 8 to 12 grow from the origin to 20 x 12, centred at (10, 6).
        {"a floor off the origin",
         {Vector2(10, 4), {15, 0, 10}},
         23.3238f * 0.5f * 1920 / 1080,
         {10, 0, 6},
         false},
        // Without a floor the frame stays what it was: a size of zero would break every projection.
        {"no basement", {}, kBaseSize, {0, 0, 0}, false},
        // A paint camera of size 6 on a portrait phone: 6 x sqrt 2 x 1920 / 1080.
        {"no basement but a paint camera", {{}, {}, 1, false, 6.0f}, 15.0849f, {4, 0, 5}, false},
        {"a basement before the paint camera",
         {Vector2(20, 10), {}, 1, false, 6.0f},
         kPortraitFrame20x10,
         {0, 0, 0},
         false},
        {"a basement that spans nothing", {Vector2(0, 0)}, kBaseSize, {0, 0, 0}, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        log.Clear();
        Build(row.level, {3, 0, 3});
        Follow();
        // Off towards the hero first: the zoom-out frame does not depend on where the camera is.
        gameplay->_smoothSpeed = 2;
        Seconds(1);
        gameplay->PauseFollowAndZoomOut();
        Seconds(0.5f);
        EXPECT_NEAR(Size(), row.size, 1e-3f);
        ExpectNear(Position(), Over(row.center));
        EXPECT_TRUE(gameplay->FollowPaused());
        // A zoom leaves the size the camera comes back to.
        EXPECT_FLOAT_EQ(gameplay->OrthographicSize(), kBaseSize);
        EXPECT_GT(camera->WorldToScreenPoint({1, 0, 1}).x, 0);
        EXPECT_EQ(log.Count(LogLevel::Warning, "frames nothing"), row.warned ? 1 : 0);
    }
}

TEST_F(GameplayCameraTest, AWonLevelFramesTheWholeFloorOrClosesInOnTheHeroInHalfASecondAndStays) {
    struct Case {
        bool zoomOut;
        float size;
        Vector3 position;
    };
    const Vector3 heroAt{2, 0, 3};
    for (const Case& row :
         {Case{true, kPortraitFrame20x10, Over({0, 0, 0})}, Case{false, 0.8f * kBaseSize, Over(heroAt)}}) {
        SCOPED_TRACE(row.zoomOut);
        Level level{Vector2(20, 10)};
        level.zoomOutOnWin = row.zoomOut;
        Build(level, heroAt);
        Follow();
        gameplay->OnCompleteScene();
        Seconds(0.5f - kFrame);
        EXPECT_GT(std::fabs(Size() - row.size), 1e-3f);
        Seconds(kFrame);
        EXPECT_NEAR(Size(), row.size, 1e-3f);
        ExpectNear(Position(), row.position);
        hero->SetPosition({-4, 0, 0});
        Seconds(2);
        EXPECT_NEAR(Size(), row.size, 1e-3f);
        ExpectNear(Position(), row.position);
    }
}

TEST_F(GameplayCameraTest, AZoomWaitsItsDelayMovesInHalfASecondAndCallsBackAfterItsWait) {
    Build();
    int calls = 0;
    gameplay->Zoom(0.25f, 0.5f, 3, Over({1, 0, 1}), [&] { ++calls; });
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Size(), kBaseSize);
    ExpectNear(Position(), kCameraStart);
    Seconds(0.5f);
    EXPECT_NEAR(Size(), 3, 1e-4f);
    ExpectNear(Position(), Over({1, 0, 1}));
    Seconds(0.5f - kFrame);
    EXPECT_EQ(calls, 0);
    Seconds(kFrame);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameplayCameraTest, PausesAndResumesThatDoNotApplyChangeNothing) {
    Build({Vector2(20, 10)}, {2, 0, 3});
    Follow();

    // Following: there is nothing to resume.
    gameplay->ResumeFollow(0);
    EXPECT_FALSE(Tweens::IsTweening(gameplay));
    EXPECT_FALSE(gameplay->FollowPaused());

    // Paused: a second pause does not zoom again.
    gameplay->PauseFollowAndZoomIn();
    Seconds(1);
    gameplay->PauseFollowAndZoomOut();
    Seconds(1);
    EXPECT_NEAR(Size(), 0.8f * kBaseSize, 1e-4f);

    // Resuming: a second resume does not start the wait again.
    Vector3 held = Position();
    gameplay->ResumeFollow(1.5f);
    Seconds(0.5f);
    gameplay->ResumeFollow(0);
    Seconds(1 - kFrame);
    ExpectNear(Position(), held);
    EXPECT_NEAR(Size(), 0.8f * kBaseSize, 1e-4f);
    Seconds(0.5f + kFrame);
    EXPECT_FLOAT_EQ(Size(), kBaseSize);
    EXPECT_FALSE(gameplay->FollowPaused());
}

TEST_F(GameplayCameraTest, AResumeAtTheBaseSizeLeavesTheCameraPaused) {
    // Without a floor, zooming out keeps the base size.
    Build({}, {2, 0, 3});
    Follow();
    gameplay->PauseFollowAndZoomOut();
    Seconds(0.5f);
    gameplay->ResumeFollow(0);
    Seconds(1);
    EXPECT_TRUE(gameplay->FollowPaused());
    ExpectNear(Position(), kCameraStart);
}

TEST_F(GameplayCameraTest, AResumeHoldsForItsDelayZoomsBackOnTheTargetThenFollows) {
    const Vector3 heroAt{2, 0, 3};
    Build({Vector2(20, 10)}, heroAt);
    Follow();
    gameplay->PauseFollowAndZoomOut();
    Seconds(0.5f);
    Vector3 framed = Position();

    gameplay->ResumeFollow(1.5f);
    Seconds(1.5f);
    ExpectNear(Position(), framed);
    EXPECT_NEAR(Size(), kPortraitFrame20x10, 1e-3f);
    EXPECT_TRUE(gameplay->FollowPaused());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Size(), kBaseSize);
    ExpectNear(Position(), Over(heroAt));
    EXPECT_FALSE(gameplay->FollowPaused());

    Vector3 before = Position();
    hero->SetPosition({6, 0, 3});
    Seconds(kFrame);
    ExpectNear(Position(), Vector3::Lerp(before, Over({6, 0, 3}), 0.125f * kFrame), 1e-5f);
}

TEST_F(GameplayCameraTest, AZoomThatCutsAResumeShortKeepsThePauseUntilTheNextResume) {
    Build({Vector2(20, 10)}, {2, 0, 3});
    Follow();
    gameplay->PauseFollowAndZoomOut();
    Seconds(0.5f);
    gameplay->ResumeFollow(1);
    Seconds(0.5f);
    gameplay->Zoom(0, 0, 3, Over({1, 0, 1}), {});
    Seconds(0.5f);
    EXPECT_NEAR(Size(), 3, 1e-4f);
    EXPECT_TRUE(gameplay->FollowPaused());

    // Still paused: the hero walks off alone.
    hero->SetPosition({-3, 0, 0});
    Seconds(1);
    ExpectNear(Position(), Over({1, 0, 1}));

    gameplay->ResumeFollow(0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Size(), kBaseSize);
    EXPECT_FALSE(gameplay->FollowPaused());
    Vector3 before = Position();
    hero->SetPosition({5, 0, 0});
    Seconds(kFrame);
    ExpectNear(Position(), Vector3::Lerp(before, Over({5, 0, 0}), 0.125f * kFrame), 1e-5f);
}

TEST_F(GameplayCameraTest, ItClosesItsShareOfTheGapEachFrameOnlyWithATargetAndAnArrow) {
    enum class Setup { TargetAndArrow, NoArrow, NoTarget, TargetDestroyed };
    for (Setup setup : {Setup::TargetAndArrow, Setup::NoArrow, Setup::NoTarget, Setup::TargetDestroyed}) {
        SCOPED_TRACE(static_cast<int>(setup));
        Build({}, {4, 0, 2});
        if (setup != Setup::NoTarget) gameplay->SetTarget(hero);
        if (setup != Setup::NoArrow) gameplay->SetArrow(arrow);
        if (setup == Setup::TargetDestroyed) {
            GameObject* walker = GameObject::Create("Walker");
            gameplay->SetTarget(walker->transform());
            Destroy(walker);
        }
        Seconds(kFrame);
        Vector3 expected = setup == Setup::TargetAndArrow
                               ? Vector3::Lerp(kCameraStart, Over({4, 0, 2}), 0.125f * kFrame)
                               : kCameraStart;
        ExpectNear(Position(), expected, 1e-6f);
        if (setup == Setup::TargetDestroyed) {
            EXPECT_EQ(gameplay->Target(), nullptr);
        }
    }
}

TEST_F(GameplayCameraTest, AFixedCameraJumpsBackToWhereItWasMadeAndFollowsAgainWhenReleased) {
    Build({}, {4, 0, 2});
    Follow();
    gameplay->_smoothSpeed = 2;
    Seconds(1);
    ASSERT_GT(Position().x, 1);

    gameplay->SetFixedCamera(true);
    ExpectNear(Position(), kCameraStart, 1e-6f);
    Seconds(1);
    ExpectNear(Position(), kCameraStart, 1e-6f);

    gameplay->SetFixedCamera(false);
    Seconds(kFrame);
    ExpectNear(Position(), Vector3::Lerp(kCameraStart, Over({4, 0, 2}), 2 * kFrame), 1e-5f);
}

TEST_F(GameplayCameraTest, LevelCodeReachesTheCameraUntilItIsDestroyed) {
    Build({}, {4, 0, 2});
    GameplayCameraServices* services = GameplayCameraServices::Instance();
    ASSERT_EQ(services, static_cast<GameplayCameraServices*>(gameplay));
    EXPECT_EQ(GameplayCamera::Instance(), gameplay);
    EXPECT_EQ(services->Camera(), camera);
    services->SetTarget(hero);
    EXPECT_EQ(gameplay->Target(), hero);

    // The cheat panel's size row applies at once.
    gameplay->SetOrthographicSize(9);
    EXPECT_FLOAT_EQ(Size(), 9);

    Destroy(gameplay->gameObject());
    Seconds(kFrame);
    EXPECT_EQ(GameplayCameraServices::Instance(), nullptr);
    EXPECT_EQ(GameplayCamera::Instance(), nullptr);
}

}  // namespace
