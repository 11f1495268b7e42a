#pragma once
// A small stage for scenario actions: the session (whose switch is the interface's touch), the home
// registry, the gameplay camera looking down at 45 degrees from 10 units up, and the scenario runner.
// Frames are 1/64 s, exact in binary, so that times land on frames.
#include <gtest/gtest.h>

#include "characters/GameplayCamera.h"
#include "foundation/SavedProgressFixture.h"
#include "home/HomeLevelObjects.h"
#include "home/ScenariosManager.h"
#include "level/GameState.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"

namespace testing_support {

class ScenarioActionsFixture : public SavedProgressFixture {
protected:
    static constexpr float kFrame = 1.0f / 64;

    ScenarioActionsFixture() {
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
        engine::GameObject* cameraObject = engine::GameObject::Create("GameplayCamera");
        cameraObject->SetActive(false);
        cameraObject->transform()->SetPositionAndRotation({0, 10, -10}, engine::Quaternion::Euler(45, 0, 0));
        auto* view = cameraObject->AddComponent<engine::Camera>();
        camera = cameraObject->AddComponent<GameplayCamera>();
        camera->_camera = view;
        cameraObject->SetActive(true);

        engine::GameObject* homeObject = engine::GameObject::Create("HomeLevelObjects");
        homeObject->SetActive(false);
        levelObjects = homeObject->AddComponent<HomeLevelObjects>();
        runner = engine::GameObject::Create("ScenariosManager")->AddComponent<ScenariosManager>();
        runner->_levelObjects = levelObjects.get();
        levelObjects->_scenariosManager = runner.get();
        homeObject->SetActive(true);
        // A first frame, so that actions started outside one read a frame time.
        Frames(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game->Tick(kFrame);
    }
    // Runs the routine on the runner's object, outside any scene; answers how many frames it took
    // (0: it ended in its first step).
    int FramesToEnd(engine::Routine routine, int limit = 10000) {
        engine::RoutineHandle handle = engine::StartCoroutine(runner.get(), std::move(routine));
        int frames = 0;
        for (; handle.IsRunning() && frames < limit; ++frames) game->Tick(kFrame);
        return frames;
    }
    // Where the camera stands to centre a floor point: it keeps its angle and distance.
    static engine::Vector3 Over(engine::Vector3 floorPoint) {
        return floorPoint + engine::Vector3(0, 10, -10);
    }

    engine::Ref<engine::EventSystem> events;
    engine::Ref<GameState> session;
    engine::Ref<GameplayCamera> camera;
    engine::Ref<HomeLevelObjects> levelObjects;
    engine::Ref<ScenariosManager> runner;
};

}  // namespace testing_support
