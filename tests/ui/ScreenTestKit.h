/*
 * Builds the scene in code rather than from a file: a registered builder creates the objects,
 * wires them through their public fields and leaves references in the struct's members. Those
 * members are set while the builder runs, so a test calls Load before it reads them. The builder
 * captures the struct by pointer, so the struct must stay alive and in place as long as "Main" can
 * be loaded.
 */
#pragma once
// The main scene as screens need it: the event system, the interface camera, the HUD with its transit
// shadow, and the back-key poll.
#include <memory>

#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "services/BackButtonInputHandler.h"
#include "support/InterfaceTestKit.h"
#include "ui/HUDManager.h"
#include "ui/UICamera.h"
#include "ui/UIShadow.h"

namespace testing_support {

struct MainScene {
    engine::Ref<engine::EventSystem> events;
    engine::Ref<UICamera> uiCamera;
    engine::Ref<HUDManager> hud;
    engine::Ref<UIShadow> shadow;
    std::shared_ptr<engine::Material> sharedShadowMaterial;

    // Registers "Main" and loads it.
    void Load() {
        engine::SceneManager::RegisterBuilder("Main", [this](engine::Scene) {
            events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
            // The poll is given the event system created just above, so that one has to exist
            // first.
            engine::GameObject::Create("BackKey")->AddComponent<BackButtonInputHandler>()->_eventSystem =
                events.get();
            auto* cameraObject = engine::GameObject::Create("UICamera");
            auto* camera = cameraObject->AddComponent<engine::Camera>();
            camera->SetFarClipPlane(20000);
            uiCamera = cameraObject->AddComponent<UICamera>();
            uiCamera->_camera = camera;

            engine::Canvas* canvas = CreateCanvas("HUD", 0);
            engine::RectTransform* cover = CreateRect("Shadow", canvas->transform());
            // Corner anchors with no extra size stretch the cover over the whole canvas.
            cover->SetAnchorMin({0, 0});
            cover->SetAnchorMax({1, 1});
            cover->SetSizeDelta({0, 0});
            auto* image = cover->gameObject()->AddComponent<engine::Image>();
            auto material = std::make_shared<engine::Material>("UI/Shadow");
            material->DeclareFloat("_Fade", 0);
            image->SetMaterial(material);
            sharedShadowMaterial = material;
            // The cover starts switched off and hides nothing until something enables the image.
            image->SetEnabled(false);
            shadow = cover->gameObject()->AddComponent<UIShadow>();
            shadow->_shadow = image;
            hud = canvas->gameObject()->AddComponent<HUDManager>();
            hud->_shadow = shadow.get();
        });
        engine::SceneManager::LoadScene("Main");
    }
};

}  // namespace testing_support
