#pragma once
// A level for bystanders, with saved progress in a folder of its own: a floor, the level session they
// register with (whose cheer the test can raise), the emoji pool with emoji 0 to 6, bystanders built as their
// prefab has them (kinematic body, capsule, motor, the "NPC" animator on the child "Model" with a hand and an
// anchor), seats, the hero, and the extinguisher it may carry. Frames are 0.02 s, one physics step each.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "characters/CharacterScene.h"
#include "characters/NPC.h"
#include "characters/ObjectReaction.h"
#include "characters/ObjectReactionFactory.h"
#include "characters/PlayerCharacter.h"
#include "characters/SitPlace.h"
#include "foundation/GameDataManager.h"
#include "foundation/Helpers.h"
#include "foundation/SettingsOverrideGate.h"
#include "level/FireExtinguisher.h"
#include "level/GameState.h"
#include "platform/Log.h"
#include "platform/physics/Collision.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "support/FakeStick.h"
#include "support/InterfaceTestKit.h"
#include "support/TempFolder.h"

namespace test {

constexpr float kStep = 0.02f;

// The session with the cheer of a won level at hand.
class CheeringSession : public GameState {
public:
    void Cheer() { _somethingPositive = true; }
};

class NPCScene : public CharacterScene {
protected:
    void SetUp() override {
        CharacterScene::SetUp();
        // The hero dresses from the saved progress.
        engine::DataFolder::Set(folder.Path());
        SettingsOverrideGate::Pass();
        GameDataManager::ResetInstance();
        // Runs and picks repeat from run to run (a run may draw no direction at all, 1 in 441).
        Helpers::Random().Seed(7);
        Floor();
        {
            // Without the main scene's HUD, splash and music the session says what it misses.
            engine::LogCapture quiet;
            session = engine::GameObject::Create("Session")->AddComponent<CheeringSession>();
        }
        BuildEmoji();
    }
    void TearDown() override {
        GameDataManager::ResetInstance();
        SettingsOverrideGate::Reset();
        engine::KeyValueStore::CloseCurrent();
    }

    template <class T = NPC>
    T* Bystander(const std::string& name, engine::Vector3 position = {},
                 const std::function<void(std::type_identity_t<T>&)>& authored = {}) {
        engine::GameObject* object = Object(name, position);
        object->SetActive(false);
        object->SetTag("NPC");
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetMass(60);
        body->SetIsKinematic(true);
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0, 0.9f, 0});
        capsule->SetRadius(0.35f);
        capsule->SetHeight(1.8f);
        auto* motor = object->AddComponent<CharacterMotor>();
        motor->_rigidbody = body;
        motor->_capsuleCollider = capsule;
        engine::GameObject* model = engine::GameObject::Create("Model", object->transform());
        auto* animator = model->AddComponent<engine::Animator>();
        animator->_controller = "NPC";
        model->AddComponent<CharacterFootSteps>();
        auto* hand = engine::GameObject::Create("Hand", model->transform());
        hand->transform()->SetLocalPosition({0.25f, 1, 0.35f});
        auto* anchor = engine::GameObject::Create("Anchor", model->transform());
        anchor->transform()->SetLocalPosition({0, 1, 0.45f});
        T* npc = object->AddComponent<T>();
        npc->_rigidbody = body;
        npc->_characterController = motor;
        npc->animator = animator;
        npc->_hand = hand->transform();
        npc->_achor = anchor->transform();
        if (authored) authored(*npc);
        object->SetActive(true);
        return npc;
    }

    // A bench, upright unless tipped, with sitting places local to it and the characters listed to sit at
    // its start. It has no trigger volume: the tests say who walks into it.
    static SitPlace* Seat(const std::string& name, engine::Vector3 position,
                          std::vector<engine::Vector3> places,
                          const std::vector<BaseCharacter*>& listed = {}) {
        engine::GameObject* object = Object(name, position);
        object->SetActive(false);
        auto* seat = object->AddComponent<SitPlace>();
        seat->_sitPositions = std::move(places);
        for (BaseCharacter* character : listed) seat->_characters.emplace_back(character);
        object->SetActive(true);
        return seat;
    }

    // The hero, tagged as the level's hero, standing still.
    PlayerCharacter* Hero(engine::Vector3 position) {
        // A hero without the take registry and the gameplay camera says so.
        engine::LogCapture quiet;
        PlayerCharacter* hero = MakeCharacter<PlayerCharacter>("Hero", position);
        hero->gameObject()->SetTag("Player");
        return hero;
    }

    static FireExtinguisher* Extinguisher(engine::Vector3 position = {0, 0.2f, -20}) {
        engine::GameObject* object = Object("Extinguisher", position);
        object->SetActive(false);
        object->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.4f, 0.2f});
        object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto* extinguisher = object->AddComponent<FireExtinguisher>();
        object->SetActive(true);
        return extinguisher;
    }

    FakeStick* Stick() { return engine::GameObject::Create("Joystick")->AddComponent<FakeStick>(); }

    // The hero's body touching the bystander's, as physics reports it.
    static void Touch(NPC* npc, BaseCharacter* hero) {
        npc->OnCollisionEnter(engine::Collision(hero->GetComponent<engine::CapsuleCollider>(),
                                                hero->GetComponent<engine::Rigidbody>()));
    }

    // The emoji rising over the bystander's body now, -1 for none.
    int EmojiOver(const NPC* npc) const {
        for (engine::Transform* child : emojiArea->children()) {
            auto* reaction = child->gameObject()->GetComponent<ObjectReaction>();
            if (reaction && child->gameObject()->activeSelf() &&
                reaction->ObjectTransform() == npc->AnimatorTransform())
                return reaction->TypeIndex();
        }
        return -1;
    }

    static float Travelled(const NPC* npc, engine::Vector3 from) {
        return engine::Vector3::Distance(npc->transform()->position(), from);
    }

    testing_support::TempFolder folder;
    engine::Ref<CheeringSession> session;
    engine::RectTransform* emojiArea = nullptr;

private:
    void BuildEmoji() {
        using namespace testing_support;
        engine::Canvas* canvas = CreateCanvas("HUD", 0);
        emojiArea = CreateRect("Emoji", canvas->transform());
        auto* factory = emojiArea->gameObject()->AddComponent<ObjectReactionFactory>();
        std::vector<ObjectReaction*> templates;
        for (int index = 0; index <= 6; ++index) {
            engine::GameObject* root = engine.BuildPrefab([index] {
                engine::RectTransform* rect = CreateRect("Emoji" + std::to_string(index), nullptr, {80, 80});
                auto* reaction = rect->gameObject()->AddComponent<ObjectReaction>();
                reaction->SetTypeIndex(index);
                reaction->_image = rect->gameObject()->AddComponent<engine::Image>();
                return rect->gameObject();
            });
            templates.push_back(root->GetComponent<ObjectReaction>());
        }
        factory->SetTemplates(templates);
    }
};

}  // namespace test
