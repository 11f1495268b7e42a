#pragma once
// The home cat and the girl as their prefabs have them (the cat's animator "Cat", its handler and the
// controller on one object; the girl's body, capsule, motor and wander AI on hers, her animator "Girl"
// on its child), each with an emoji component that records what it was asked to show, on a scene that
// ticks at 30 frames a second.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "characters/AIModule.h"
#include "characters/AnimationControllerHandler.h"
#include "characters/CatController.h"
#include "characters/CharacterMotor.h"
#include "characters/GirlCharacter.h"
#include "characters/ObjectHomeEmoji.h"
#include "foundation/Helpers.h"
#include "platform/Engine.h"
#include "platform/LayerMask.h"
#include "platform/Random.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace test {

// Keeps every list it is asked to pick from; shows nothing.
class RecordingEmoji : public ObjectHomeEmoji {
public:
    void CreateReaction(const std::vector<int>* reactionTypes) override {
        shown.push_back(reactionTypes ? *reactionTypes : _homeEmoji);
    }
    std::vector<std::vector<int>> shown;
};

class HomeCharacterScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;

    void SetUp() override {
        const char* content = std::getenv("HOUSEDAYS_CONTENT");
        ASSERT_NE(content, nullptr);
        ASSERT_TRUE(engine::ContentLibrary::Mount(content));
        engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Main");
        Seed(1);
    }

    static void Seed(std::uint64_t seed) {
        engine::Random::InitState(seed);
        Helpers::Random().Seed(seed);
    }

    // Built inactive and woken once its fields are set, as a loaded prefab would be.
    CatController* MakeCat(engine::Vector3 position = {}) {
        engine::GameObject* object = engine::GameObject::Create("Cat");
        object->transform()->SetPosition(position);
        object->SetActive(false);
        object->AddComponent<engine::Animator>()->_controller = "Cat";
        handler = object->AddComponent<AnimationControllerHandler>();
        emoji = object->AddComponent<RecordingEmoji>();
        auto* cat = object->AddComponent<CatController>();
        cat->_animationHandler = handler;
        entered = handler->onStateEnter.Subscribe(
            [this](const engine::AnimatorStateInfo& state, int) { states.push_back(state.nameHash); });
        object->SetActive(true);
        return cat;
    }

    GirlCharacter* MakeGirl(engine::Vector3 position = {}) {
        engine::GameObject* object = engine::GameObject::Create("Girl");
        object->transform()->SetPosition(position);
        object->SetLayer(engine::LayerMask::NameToLayer("Character"));
        object->SetActive(false);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0, 0.85f, 0});
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.7f);
        auto* motor = object->AddComponent<CharacterMotor>();
        motor->_rigidbody = body;
        motor->_capsuleCollider = capsule;
        engine::GameObject* model = engine::GameObject::Create("Model", object->transform());
        auto* animator = model->AddComponent<engine::Animator>();
        animator->_controller = "Girl";
        girlEmoji = object->AddComponent<RecordingEmoji>();
        object->AddComponent<AIModule>();
        auto* girl = object->AddComponent<GirlCharacter>();
        girl->_characterType = CharacterType::Girl;
        girl->_characterController = motor;
        girl->animator = animator;
        object->SetActive(true);
        return girl;
    }

    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Tick(kFrame);
    }

    // How many times the animator entered `name` since the cat was made.
    int Entries(const std::string& name) const {
        int hash = engine::Animator::StringToHash(name);
        return static_cast<int>(std::count(states.begin(), states.end(), hash));
    }

    engine::Engine engine;
    AnimationControllerHandler* handler = nullptr;
    RecordingEmoji* emoji = nullptr;
    RecordingEmoji* girlEmoji = nullptr;
    std::vector<int> states;
    engine::Subscription entered;
};

}  // namespace test
