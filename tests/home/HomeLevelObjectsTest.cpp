// The home scene's registry: the first one found is the current one and switches the level colliders
// on, a second stays inert; the overlay blocker is the touch switch; the door points hang off the door.
#include <gtest/gtest.h>

#include "home/HomeLevelObjects.h"
#include "level/Door.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"

using namespace engine;

namespace {

class HomeLevelObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
    }

    // A registry over colliders that the scene keeps switched off, as the file has them.
    HomeLevelObjects* Make(const char* name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        auto* levelObjects = object->AddComponent<HomeLevelObjects>();
        levelObjects->_levelColliders = GameObject::Create(std::string(name) + "Colliders");
        levelObjects->_levelColliders->SetActive(false);
        object->SetActive(true);
        return levelObjects;
    }

    Engine engine;
};

TEST_F(HomeLevelObjectsTest, TheFirstRegistryIsCurrentAndSwitchesTheCollidersOnASecondStaysInert) {
    HomeLevelObjects* first = Make("First");
    HomeLevelObjects* second = Make("Second");
    EXPECT_EQ(HomeLevelObjects::Current(), first);
    EXPECT_TRUE(first->LevelColliders()->activeSelf());
    EXPECT_FALSE(second->LevelColliders()->activeSelf());

    // Once the first is gone the next read finds the other.
    engine::Destroy(first->gameObject());
    engine.Tick(0.02f);
    EXPECT_EQ(HomeLevelObjects::Current(), second);
}

TEST_F(HomeLevelObjectsTest, TheHudTakesTouchExactlyWhileTheOverlayBlockerIsHidden) {
    HomeLevelObjects* levelObjects = Make("Home");
    levelObjects->_overlayTouchBlocker = GameObject::Create("OverlayTouchBlocker");
    levelObjects->_overlayTouchBlocker->SetActive(false);
    EXPECT_TRUE(levelObjects->IsLevelHudTouchEnabled());
    levelObjects->SetIsLevelHudTouchEnabled(false);
    EXPECT_TRUE(levelObjects->_overlayTouchBlocker->activeSelf());
    EXPECT_FALSE(levelObjects->IsLevelHudTouchEnabled());
    levelObjects->SetIsLevelHudTouchEnabled(true);
    EXPECT_TRUE(levelObjects->IsLevelHudTouchEnabled());
}

TEST_F(HomeLevelObjectsTest, TheDoorPointsLieAlongXFromTheFrontDoor) {
    HomeLevelObjects* levelObjects = Make("Home");
    EXPECT_EQ(levelObjects->EntranceDoorPoint(), Vector3::zero());
    GameObject* door = GameObject::Create("EntranceDoor");
    door->transform()->SetPosition({4, 0, -2});
    levelObjects->_entranceDoor = door->AddComponent<Door>();
    EXPECT_EQ(levelObjects->EntranceDoorPoint(), (Vector3{4.2f, 0, -2}));
    EXPECT_EQ(levelObjects->EntranceDoorInsidePoint(), (Vector3{5, 0, -2}));
    EXPECT_EQ(levelObjects->EntranceDoorOutsidePoint(), (Vector3{2.9f, 0, -2}));
}

}  // namespace
