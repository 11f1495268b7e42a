#pragma once
// A water stream whose particles land on the paint camera's collider: while enabled it puts that
// collider first in its particle system's trigger list and plays the spill sound for every particle
// that hits something. Water containers show and hide it.
#include "level/ParticleCollisionEvent.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/ParticleSystem.h"

class PaintVfx : public engine::Behaviour {
public:
    PaintVfx() = default;
    // A copy (from a template, a container's stream) has the authored links and listens to nothing yet.
    PaintVfx(const PaintVfx& other)
        : engine::Behaviour(other),
          _particleSystem(other._particleSystem),
          _particleCollisionEvent(other._particleCollisionEvent) {}

    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<ParticleCollisionEvent> _particleCollisionEvent;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<PaintVfx>& m);

private:
    engine::Subscription _collision;
};
