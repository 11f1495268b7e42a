/*
 * Builds a complete stage in SetUp and gives tests the means to run routines on it and measure
 * them in frames. The order of the build matters: the floor comes before its navigation surface,
 * the characters and the registry before the cat is shown, and the cast is read from the registry
 * only after a frame has run. Tests then start a routine with Start, advance time with Seconds or
 * FramesUntilDone, and compare floor positions through Spot.
 */
#pragma once
// The home's cast ready for scripted scenes: the hero and the girl from their templates and the
// selected cat, on a floor with its navigation mesh, the registry with the runner and the navigation,
// and a gameplay camera that follows a stand-in target while no scene runs.
#include <vector>

#include "HomeSceneFixture.h"
#include "characters/AnimationControllerHandler.h"
#include "characters/CatController.h"
#include "characters/GameplayCamera.h"
#include "characters/GirlCharacter.h"
#include "characters/NavigationController.h"
#include "characters/PlayerCharacter.h"
#include "home/HomeLevelObjects.h"
#include "home/ScenariosManager.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/Camera.h"

namespace testing_support {

// The pointers below stay null until SetUp has run, so a derived SetUp must call this one before
// it uses them.
class ScenarioCastFixture : public HomeSceneFixture {
protected:
    static constexpr float kFrame = 1.0f / 30;

    void SetUp() override {
        HomeSceneFixture::SetUp();
        engine::GameObject* house = engine::GameObject::Create("House");
        // Centred 0.1 below zero and 0.2 thick, the slab has its top at height 0, where the cast
        // is placed; it reaches 20 units each way from the origin.
        Slab(house, "Floor", {0, -0.1f, 0}, {40, 0.2f, 40});
        house->AddComponent<engine::NavMeshSurface>();
        navigation = engine::GameObject::Create("NavigationController")
                         ->AddComponent<Home::Navigation::NavigationController>();
        camera = MakeCamera();
        elsewhere = engine::GameObject::Create("Elsewhere")->transform();
        // The target is none of the cast, so placing or walking a character does not in itself
        // move what the camera follows.
        camera->SetTarget(elsewhere);

        MakeHome({CharacterType::Hero, CharacterType::Girl});
        levelObjects = engine::GameObject::Create("HomeLevelObjects")->AddComponent<HomeLevelObjects>();
        levelObjects->_navigationController = navigation;
        runner = engine::GameObject::Create("ScenariosManager")->AddComponent<ScenariosManager>();
        runner->_levelObjects = levelObjects;
        // Registry and runner point at each other, so this second link has to wait until both
        // exist.
        levelObjects->_scenariosManager = runner;

        // The cat's components go onto the part before the variant is paid for, selected and shown
        // by UpdateProducts; the registry is asked for the cat after that.
        MakeCat(MakePart("cat_1")->gameObject());
        PayAndSelect("cat_1");
        home->HousePartsHandler().UpdateProducts();
        Frames(1);
        hero = levelObjects->PlayerCharacter();
        girl = levelObjects->GirlCharacter();
        cat = levelObjects->Cat();
        // A missing member of the cast ends the setup here, before Place would go through a null
        // pointer.
        ASSERT_TRUE(hero && girl && cat);
        Place(hero, {-4, 0, 0});
        Place(girl, {0, 0, 0});
        Place(cat, {4, 0, 0});
        Frames(1);
    }

    static engine::BoxCollider* Slab(engine::GameObject* parent, const char* name, engine::Vector3 center,
                                     engine::Vector3 size) {
        engine::GameObject* object = engine::GameObject::Create(name, parent->transform());
        object->transform()->SetPosition(center);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // The cat of the cat set's variant, with its animator.
    static void MakeCat(engine::GameObject* part) {
        // The part is switched off while its components are added, so that they wake with their
        // fields set, and then returns to the state it came in.
        const bool active = part->activeSelf();
        part->SetActive(false);
        part->AddComponent<engine::Animator>()->_controller = "Cat";
        // The right side of an assignment is evaluated first, so the handler is added before the
        // controller that refers to it.
        part->AddComponent<CatController>()->_animationHandler =
            part->AddComponent<AnimationControllerHandler>();
        part->SetActive(active);
    }

    // 45 degrees down, as the home scene has it.
    static GameplayCamera* MakeCamera() {
        engine::GameObject* object = engine::GameObject::Create("GameplayCamera");
        object->SetActive(false);
        // Ten units up and ten back at 45 degrees, the view's centre line meets the floor at the
        // origin.
        object->transform()->SetPositionAndRotation({0, 10, -10}, engine::Quaternion::Euler(45, 0, 0));
        auto* view = object->AddComponent<engine::Camera>();
        view->SetOrthographic(true);
        auto* gameplay = object->AddComponent<GameplayCamera>();
        gameplay->_camera = view;
        object->SetActive(true);
        return gameplay;
    }

    // Sets the position outright, without walking or navigation.
    static void Place(engine::Component* character, engine::Vector3 position) {
        character->transform()->SetPosition(position);
    }
    // Drops the height, so that a character at {1, 0.05, 2} compares equal to the floor point {1,
    // 0, 2}.
    static engine::Vector3 Spot(const engine::Component* character) {
        engine::Vector3 at = character->transform()->position();
        return {at.x, 0, at.z};
    }

    // Runs the routine on a component of its own, outside any scene of the runner.
    engine::RoutineHandle Start(engine::Routine routine) {
        // Made on the first call and shared by later ones, so several routines can run side by
        // side on it.
        if (!driver) driver = engine::GameObject::Create("Driver")->AddComponent<engine::Behaviour>();
        return engine::StartCoroutine(driver, std::move(routine));
    }
    // Rounds to the nearest frame: 1/30 is not exact in binary, and plain truncation could lose a
    // frame. 0.5 seconds gives 15 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Frames until the handle ends; -1 when it still runs after `limit` seconds.
    int FramesUntilDone(const engine::RoutineHandle& handle, float limit = 30) {
        for (int frames = 0; frames * kFrame < limit; ++frames) {
            // Checked before the tick, so a routine that ended in its first step gives 0, and a
            // result of n means n ticks.
            if (handle.IsDone()) return frames;
            game->Tick(kFrame);
        }
        return -1;
    }

    Home::Navigation::NavigationController* navigation = nullptr;
    GameplayCamera* camera = nullptr;
    engine::Transform* elsewhere = nullptr;
    HomeLevelObjects* levelObjects = nullptr;
    ScenariosManager* runner = nullptr;
    PlayerCharacter* hero = nullptr;
    GirlCharacter* girl = nullptr;
    CatController* cat = nullptr;
    engine::Behaviour* driver = nullptr;
};

}  // namespace testing_support
