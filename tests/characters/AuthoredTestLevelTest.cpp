// The test level as authored in the repository's content, played through the day loop: a floor that
// is the level's basement, a delivery zone, its goal and the level's own camera. It is tested here
// because the level's scene holds the characters' components.
#include <gtest/gtest.h>

#include <filesystem>

#include "characters/GameplayCamera.h"
#include "level/Basement.h"
#include "level/ObjectTriggerZone.h"
#include "level/SessionScene.h"
#include "platform/content/ContentLibrary.h"
#include "platform/json/Json.h"
#include "platform/ui/Camera.h"

namespace {

using AuthoredTestLevelTest = testing_session::SessionTest;

TEST_F(AuthoredTestLevelTest, ItPlaysThroughToItsResultUnderItsOwnCamera) {
    ASSERT_TRUE(
        engine::ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
    ASSERT_TRUE(
        engine::json::Populate(R"({"_levels": [{"_scene": "Level_Test"}]})", GameSettings::Instance()));
    StartGame();
    PlayFromHome();
    ASSERT_EQ(ActiveScene(), "Level_Test");
    bool floor = false;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        floor = floor || (root->name() == "Floor" && root->tag() == "Floor");
    EXPECT_TRUE(floor);
    EXPECT_NE(engine::FindObjectOfType<ObjectTriggerZone>(), nullptr);

    // The floor is the basement the camera frames the level by; the camera is the level's main one.
    ASSERT_NE(Basement::Instance(), nullptr);
    EXPECT_EQ(Basement::Instance()->CalculateSceneBounds().size().x, 20);
    GameplayCamera* camera = GameplayCamera::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->scene().name(), "Level_Test");
    EXPECT_EQ(engine::Camera::main(), camera->Camera());

    auto* goal = engine::FindObjectOfType<QuestTrigger>();
    ASSERT_NE(goal, nullptr);
    EXPECT_FLOAT_EQ(goal->_completeSceneDelay, 1.0f);
    session->CompleteScene(goal->_completeSceneDelay);
    Seconds(goal->_completeSceneDelay + 0.1f);
    ASSERT_TRUE(result->IsOpen());
    EXPECT_EQ(result->shown.back().Level(), 1);
}

}  // namespace
