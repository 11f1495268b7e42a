/*
 * Builds the scene in which tutorial components run against hand-made partners. SetUp makes the
 * HUD, the stick, the arrow pool, the camera, the highlighter and the hero; a test then adds its
 * tutorial on an inactive object, fills its fields and starts it with Wake or StartLevel. From
 * there Frames moves time and Offer feeds the hero's event, while Arrows, Highlighted, FunnelSteps
 * and Locks turn the state that results into values a test can compare. The data folder and the
 * tracked calls are static, so SetUp sets them anew for each test.
 */
#pragma once
// A level scene for tutorials: a HUD that keeps the tutorial text and its delay, a stick that keeps
// its locks and demonstration flags (and, like the real one, raises a zero direction whenever its
// motion lock is set), a hint arrow pool, a world highlighter, a hero that the test makes offer and
// take objects, and portable objects. Funnel steps land in the SDK stand-in's record. Frames are
// 0.1 s of real and game time.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "foundation/IGameplayCamera.h"
#include "level/HintArrow.h"
#include "level/HintArrowFactory.h"
#include "level/HintArrowRig.h"
#include "level/JoystickServices.h"
#include "level/PortableObject.h"
#include "level/PortableObjectInteractionTutorial.h"
#include "level/PortableObjectReciever.h"
#include "level/TutorialHighlighter.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Camera.h"
#include "support/FakeHUD.h"
#include "support/FakeHero.h"
#include "support/InterfaceTestKit.h"
#include "support/PhysicsScene.h"
#include "support/TempFolder.h"

namespace tutorials {

// 0.1 has no exact binary form, so a check near a deadline needs a frame of room on either side.
constexpr float kFrame = 0.1f;

class TutorialHUD : public FakeHUD {
public:
    void SetTutorialText(const std::string& text, float autohideAfterDelay) override {
        FakeHUD::SetTutorialText(text, autohideAfterDelay);
        lastDelay = autohideAfterDelay;
    }
    using FakeHUD::SetTutorialText;
    // Stays 0 until the first text is set, so a 0 alone does not tell a text with no delay from no
    // text at all.
    float lastDelay = 0;
};

class TutorialStick : public engine::Behaviour, public JoystickServices {
public:
    bool lockMotion = false;
    bool lockDrop = false;
    bool alwaysVisible = false;
    bool animation = false;
    int demonstrations = 0;

    bool Pressed() const override { return false; }
    bool LockMotion() const override { return lockMotion; }
    // Raises on each call, also when the value is false or unchanged. The flag is written first,
    // so a listener that reads LockMotion sees the new value.
    void SetLockMotion(bool value) override {
        lockMotion = value;
        DirectionUpdated.Raise(engine::Vector2::zero());
    }
    bool LockDrop() const override { return lockDrop; }
    void SetLockDrop(bool value) override { lockDrop = value; }
    bool IsStickAlwaysVisible() const override { return alwaysVisible; }
    void SetIsStickAlwaysVisible(bool value) override { alwaysVisible = value; }
    bool IsStickTutorialAnimationActive() const override { return animation; }
    void SetIsStickTutorialAnimationActive(bool value) override { animation = value; }
    // Turns both flags on and counts the call; nothing in the stick turns them off again, so that
    // is left to whoever calls the setters.
    void ShowTutorial() override {
        alwaysVisible = true;
        animation = true;
        ++demonstrations;
    }
    void PlayerTakeObject() override {}
    PlayerCharacterServices* CurrentPlayer() const override { return nullptr; }
    void SetCurrentPlayer(PlayerCharacterServices*) override {}
    bool IsTouchHold() const override { return false; }
    void InterruptTouch() override {}

    // Raises a push forward without looking at lockMotion, so a test can send movement even while
    // the motion is locked.
    void Move() { DirectionUpdated.Raise({0, 1}); }
};

using Hero = FakeHeroOf<>;

class TutorialCamera : public engine::Behaviour, public IGameplayCamera {
public:
    engine::Camera* Camera() const override { return camera.get(); }
    engine::Ref<engine::Camera> camera;
};

class TutorialScene : public test::PhysicsScene {
protected:
    void SetUp() override {
        test::PhysicsScene::SetUp();
        // The folder setting outlives the test, so the old value is kept for TearDown to put back.
        _previousDataFolder = engine::DataFolder::Get();
        engine::DataFolder::Set(data.Path());
        // The record is shared by all tests; without this FunnelSteps would also return the steps
        // of earlier ones.
        engine::SdkStandIn::ClearTrackedCalls();
        hud = engine::GameObject::Create("HUD")->AddComponent<TutorialHUD>();
        stick = engine::GameObject::Create("Joystick")->AddComponent<TutorialStick>();
        arrowFactory = testing_support::BuildHintArrowFactory(engine);
        auto* view = Object("GameplayCamera", {0, 10, -10});
        // Since C++17 the right side of an assignment is evaluated first, so the engine camera is
        // added before the TutorialCamera that points to it.
        view->AddComponent<TutorialCamera>()->camera = view->AddComponent<engine::Camera>();
        BuildHighlighter();
        hero = Holder("Hero", {0, 0.5f, 0});
    }
    // Runs before the fixture's members are destroyed, so the engine no longer points at the
    // temporary folder when `data` goes.
    void TearDown() override { engine::DataFolder::Set(_previousDataFolder); }

    // Ten frames make a second: Frames(25) lets 2.5 s pass.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(kFrame);
    }

    // The tutorial is made inactive, so that it wakes once the test has set its fields.
    template <class T>
    T* Tutorial(engine::Vector3 position = {5, 0.5f, 0}) {
        engine::GameObject* object = Object("Tutorial", position);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    static void Wake(engine::Component* tutorial) { tutorial->gameObject()->SetActive(true); }
    // The day announcer goes and the first frame passes.
    void StartLevel(engine::Component* tutorial) {
        Wake(tutorial);
        // Raised after the wake, so a tutorial that subscribes while waking hears it; the other
        // way round it would miss the event.
        hud->LevelAnnouncerHiden.Raise();
        Frames(1);
    }

    template <class T = PortableObject>
    T* Portable(const std::string& name, engine::Vector3 position) {
        engine::GameObject* object = Object(name, position);
        // Inactive while it is put together, so the portable component wakes with its collider,
        // body and hand tutorial already beside it.
        object->SetActive(false);
        object->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        // Without gravity the object stays at the height the test gave it, with no floor needed.
        object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        object->AddComponent<PortableObjectInteractionTutorial>();
        T* portable = object->AddComponent<T>();
        object->SetActive(true);
        return portable;
    }
    template <class T = Hero>
    T* Holder(const std::string& name, engine::Vector3 position) {
        // Unlike Portable, the object is active all along, so T is added last, when its collider
        // and body are already there.
        engine::GameObject* object = Object(name, position);
        object->AddComponent<engine::CapsuleCollider>();
        // A kinematic body is not moved by gravity or by contacts, so the holder stands where it
        // was put.
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return object->AddComponent<T>();
    }
    // Only the event is raised: the distance between hero and object plays no part, so an object
    // can be offered from anywhere.
    void Offer(PortableObject* object) { hero->PlayerHasPortableObjectNear.Raise(object); }
    // Meant for objects built by Portable, which adds the component that is read here.
    static bool HandShown(PortableObject* object) {
        return object->GetComponent<PortableObjectInteractionTutorial>()->IsActive();
    }

    // Where the arrows in use point, in the order they were taken.
    std::vector<engine::Vector3> Arrows() const {
        std::vector<engine::Vector3> points;
        for (engine::Transform* child : arrowFactory->transform()->children()) {
            // Inactive children are arrows waiting in the pool. Each active child is taken to
            // carry a HintArrow.
            if (!child->gameObject()->activeSelf()) continue;
            points.push_back(child->gameObject()->GetComponent<HintArrow>()->WorldPosition());
        }
        return points;
    }
    bool Highlighted() const { return highlighter->_image->enabled(); }
    // The funnel steps sent so far.
    static std::vector<int> FunnelSteps() {
        std::vector<int> steps;
        for (const engine::TrackedCall& call : engine::SdkStandIn::TrackedCalls()) {
            // Other events and steps without arguments are skipped; a repeated step is kept, so
            // sending one twice shows. std::get throws if the first argument is not an int.
            if (call.event == "tutor_step" && !call.args.empty())
                steps.push_back(std::get<int>(call.args[0]));
        }
        return steps;
    }
    // What the tutorial asks of the stick, as one line.
    std::string Locks() const {
        // The first part is there in either case, so the line is never empty: an untouched stick
        // gives "walks", one that is locked and demonstrating gives "motion locked, shown, demo".
        std::string locks;
        locks += stick->lockMotion ? "motion locked" : "walks";
        locks += stick->lockDrop ? ", drop locked" : "";
        locks += stick->alwaysVisible ? ", shown" : "";
        locks += stick->animation ? ", demo" : "";
        return locks;
    }

    testing_support::TempFolder data;
    TutorialHUD* hud = nullptr;
    TutorialStick* stick = nullptr;
    HintArrowFactory* arrowFactory = nullptr;
    TutorialHighlighter* highlighter = nullptr;
    Hero* hero = nullptr;

private:
    void BuildHighlighter() {
        using namespace testing_support;
        engine::Canvas* canvas = CreateCanvas("Overlay", 10);
        engine::RectTransform* shade = CreateRect("Shade", canvas->transform());
        // Kept inactive until _image is set, so that the highlighter has its image when it wakes.
        shade->gameObject()->SetActive(false);
        auto* image = shade->gameObject()->AddComponent<engine::Image>();
        // Highlighted() reads this switch, so it must start off for a test to see the highlighter
        // turn it on.
        image->SetEnabled(false);
        highlighter = shade->gameObject()->AddComponent<TutorialHighlighter>();
        highlighter->_image = image;
        shade->gameObject()->SetActive(true);
    }

    std::filesystem::path _previousDataFolder;
};

}  // namespace tutorials
