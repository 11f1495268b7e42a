#pragma once
// On the extinguisher's foam particles: a burning fire cell that the foam hits goes out.
#include "platform/Component.h"
#include "platform/json/Members.h"

class FireExtinguisherFoam : public engine::Behaviour {
public:
    void OnParticleCollision(engine::GameObject* other) override;

    static void Describe(engine::json::Members<FireExtinguisherFoam>&) {}
};
