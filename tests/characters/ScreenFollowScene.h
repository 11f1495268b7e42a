#pragma once
// A screen canvas with a full-screen rectangle for pooled pictures that follow world points, and a
// gameplay camera at the origin looking along +z: a point ahead lands in the middle of the screen,
// one above it higher up.
#include <gtest/gtest.h>

#include "foundation/IGameplayCamera.h"
#include "platform/Engine.h"
#include "platform/ui/Camera.h"
#include "support/InterfaceTestKit.h"

namespace test {

class FakeGameplayCamera : public engine::Behaviour, public IGameplayCamera {
public:
    engine::Camera* Camera() const override { return camera.get(); }
    engine::Ref<engine::Camera> camera;
};

class ScreenFollowScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Main");
        engine::Canvas* canvas = testing_support::CreateCanvas("HUD", 0);
        area = testing_support::CreateRect("Factories", canvas->transform());
        area->SetAnchorMin({0, 0});
        area->SetAnchorMax({1, 1});
        area->SetSizeDelta({0, 0});
        auto* cameraObject = engine::GameObject::Create("GameplayCamera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetFieldOfView(90);
        cameraObject->AddComponent<FakeGameplayCamera>()->camera = camera;
    }

    void Frames(int count = 1, float seconds = testing_support::kFrame) {
        testing_support::Frames(engine, count, seconds);
    }

    engine::Engine engine;
    engine::RectTransform* area = nullptr;
};

}  // namespace test
