#pragma once
// The home cat as its prefab has it (animator "Cat" from the content, its handler and the controller
// on one object), with an emoji component that records what it was asked to show, on a scene that
// ticks at 30 frames a second.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "characters/AnimationControllerHandler.h"
#include "characters/CatController.h"
#include "characters/ObjectHomeEmoji.h"
#include "foundation/Helpers.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentLibrary.h"

namespace test {

// Keeps every list it is asked to pick from; shows nothing.
class RecordingEmoji : public ObjectHomeEmoji {
public:
    void CreateReaction(const std::vector<int>* reactionTypes) override {
        shown.push_back(reactionTypes ? *reactionTypes : _homeEmoji);
    }
    std::vector<std::vector<int>> shown;
};

class CatScene : public ::testing::Test {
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
    std::vector<int> states;
    engine::Subscription entered;
};

}  // namespace test
