#pragma once
// A floor and characters built as the prefabs have them: body, upright capsule, motor and the
// character on one object, the animator (the hero's controller) on its child "Model". Carryable boxes
// to hand them.
#include <cstdlib>
#include <string>

#include "characters/BaseCharacter.h"
#include "characters/CharacterFootSteps.h"
#include "characters/CharacterMotor.h"
#include "level/PortableObject.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "support/PhysicsScene.h"

namespace test {

class CharacterScene : public PhysicsScene {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        const char* content = std::getenv("HOUSEDAYS_CONTENT");
        ASSERT_NE(content, nullptr);
        ASSERT_TRUE(engine::ContentLibrary::Mount(content));
    }

    // Built inactive and woken once its fields are set, as a loaded file would be.
    template <class TCharacter = BaseCharacter>
    static TCharacter* MakeCharacter(const std::string& name, engine::Vector3 position = {},
                                     CharacterType type = CharacterType::Hero) {
        engine::GameObject* object = Object(name, position);
        object->SetActive(false);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetMass(60);
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0, 1, 0});
        capsule->SetRadius(0.4f);
        auto* motor = object->AddComponent<CharacterMotor>();
        motor->_rigidbody = body;
        motor->_capsuleCollider = capsule;
        engine::GameObject* model = engine::GameObject::Create("Model", object->transform());
        auto* animator = model->AddComponent<engine::Animator>();
        animator->_controller = "Hero";
        // Takes the walk's foot events.
        model->AddComponent<CharacterFootSteps>();
        auto* character = object->AddComponent<TCharacter>();
        character->_characterType = type;
        character->_characterController = motor;
        character->animator = animator;
        object->SetActive(true);
        return character;
    }

    // A unit box that can be carried, resting on the floor unless placed higher.
    static PortableObject* MakeBox(const std::string& name, engine::Vector3 position) {
        engine::BoxCollider* box = Box(name, position);
        Body(box, 2.0f);
        return box->gameObject()->AddComponent<PortableObject>();
    }
};

}  // namespace test
