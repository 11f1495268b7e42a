#pragma once
// The part of the home that floating scenario buttons need: the session's touch switch, the gameplay
// camera looking at the origin, the home interface's overlay canvas with its touch blocker and the
// overlay root above it, the home registry and the scenario runner.
#include <gtest/gtest.h>

#include <cstdlib>

#include "characters/GameplayCamera.h"
#include "foundation/SavedProgressFixture.h"
#include "home/HomeLevelObjects.h"
#include "home/ScenariosManager.h"
#include "level/GameState.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/content/ContentLibrary.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "support/InterfaceTestKit.h"

namespace testing_support {

class ScenarioButtonFixture : public SavedProgressFixture {
protected:
    void SetUp() override {
        const char* content = std::getenv("HOUSEDAYS_CONTENT");
        ASSERT_NE(content, nullptr);
        ASSERT_TRUE(engine::ContentLibrary::Mount(content));

        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        {
            // The session wakes without its splash, music and HUD, which these tests do not need.
            engine::LogCapture quiet;
            engine::GameObject* sessionObject = engine::GameObject::Create("Session");
            sessionObject->SetActive(false);
            session = sessionObject->AddComponent<GameState>();
            session->_eventSystem = events.get();
            sessionObject->SetActive(true);
        }

        // Straight down its view the camera sees the origin, in the middle of the screen.
        engine::GameObject* cameraObject = engine::GameObject::Create("GameplayCamera");
        cameraObject->SetActive(false);
        cameraObject->transform()->SetPositionAndRotation({0, 10, -10}, engine::Quaternion::Euler(45, 0, 0));
        view = cameraObject->AddComponent<engine::Camera>();
        camera = cameraObject->AddComponent<GameplayCamera>();
        camera->_camera = view.get();
        cameraObject->SetActive(true);

        canvas = CreateCanvas("HomeScreen", 10);
        blocker = FullRect("OverlayTouchBlocker", canvas->transform());
        blocker->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
        blocker->gameObject()->SetActive(false);
        overlayRoot = FullRect("OverlayRoot", canvas->transform());

        engine::GameObject* registryObject = engine::GameObject::Create("HomeLevelObjects");
        registryObject->SetActive(false);
        levelObjects = registryObject->AddComponent<HomeLevelObjects>();
        runner = engine::GameObject::Create("ScenariosManager")->AddComponent<ScenariosManager>();
        runner->_levelObjects = levelObjects.get();
        levelObjects->_scenariosManager = runner.get();
        levelObjects->_overlayRoot = overlayRoot.get();
        levelObjects->_overlayTouchBlocker = blocker->gameObject();
        registryObject->SetActive(true);
    }

    static engine::RectTransform* FullRect(const std::string& name, engine::Transform* parent) {
        engine::RectTransform* rect = CreateRect(name, parent, {0, 0});
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        return rect;
    }

    void Frames(int count) { testing_support::Frames(*game, count); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::Ref<engine::EventSystem> events;
    engine::Ref<GameState> session;
    engine::Ref<engine::Camera> view;
    engine::Ref<GameplayCamera> camera;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> blocker;
    engine::Ref<engine::RectTransform> overlayRoot;
    engine::Ref<HomeLevelObjects> levelObjects;
    engine::Ref<ScenariosManager> runner;
};

}  // namespace testing_support
