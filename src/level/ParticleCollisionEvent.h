#pragma once
// Re-raises the particle collisions the engine reports on its own object as an event, so a component
// elsewhere (a water stream's PaintVfx) can hear them.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/json/Members.h"

class ParticleCollisionEvent : public engine::Behaviour {
public:
    // The object a particle hit.
    engine::Event<engine::GameObject*> ParticleCollision;

    void OnParticleCollision(engine::GameObject* other) override;

    static void Describe(engine::json::Members<ParticleCollisionEvent>&) {}
};
