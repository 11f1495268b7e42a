/*
 * The helpers build on one another: Object places a bare game object, Floor, Box and Ball put a
 * collider on one, and Body adds a rigidbody to the object of a component already made. A test
 * arranges its scene with them, then calls Steps to let the physics run.
 */
#pragma once
// A test fixture with an empty scene and helpers that make bodies, colliders and a floor, stepped
// one fixed step per tick.
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace test {

class PhysicsScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder adds nothing, so bodies meet only what the test itself creates.
        engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Main");
    }

    void Steps(int count) {
        // Fifty steps of 0.02 s make one second.
        for (int i = 0; i < count; ++i) engine.Tick(0.02f);
    }

    static engine::GameObject* Object(const std::string& name, engine::Vector3 position) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        return object;
    }
    // A static box whose top face is at height 0.
    static engine::BoxCollider* Floor() {
        // The centre lies half the 0.2 thickness below zero, which puts the top at 0; a default
        // ball resting on it has its centre at 0.5.
        auto* box = Object("floor", {0, -0.1f, 0})->AddComponent<engine::BoxCollider>();
        box->SetSize({40, 0.2f, 40});
        return box;
    }
    static engine::BoxCollider* Box(const std::string& name, engine::Vector3 position,
                                    engine::Vector3 size = engine::Vector3::one()) {
        auto* box = Object(name, position)->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    static engine::SphereCollider* Ball(const std::string& name, engine::Vector3 position,
                                        float radius = 0.5f) {
        auto* ball = Object(name, position)->AddComponent<engine::SphereCollider>();
        ball->SetRadius(radius);
        return ball;
    }
    static engine::Rigidbody* Body(engine::Component* on, float mass = 1.0f, bool gravity = true) {
        auto* body = on->gameObject()->AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        body->SetUseGravity(gravity);
        return body;
    }

    engine::Engine engine;
};

}  // namespace test
