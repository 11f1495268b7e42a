/*
 * Runs bursts of particles on tweens. Spawn takes each particle from a pool, or copies the
 * template when the pool has none, and starts its scatter, wait and flight, with a spin and a
 * shrink running beside them. The flight is tagged with the caller's owner, the spin and the
 * shrink with the particle itself. Killing the owner's tweens therefore ends only the flight, and
 * its kill callback goes through ReturnToPool, which stops the other two.
 */
#include "home/UnlockRoomPointsVFX.h"

#include <cmath>
#include <numbers>

#include "foundation/Helpers.h"
#include "foundation/TweenPresets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/FillAndTurnTweens.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

HOUSEDAYS_COMPONENT(UnlockRoomPointsVFX);

void UnlockRoomPointsVFX::Describe(engine::json::Members<UnlockRoomPointsVFX>& m) {
    m.Field("_vfxParticleTemplate", &UnlockRoomPointsVFX::_vfxParticleTemplate);
}

std::vector<std::string> UnlockRoomPointsVFX::RequiredReferences() {
    return {"_vfxParticleTemplate"};
}

engine::GameObject* UnlockRoomPointsVFX::GetParticle(engine::Transform* parent) {
    engine::GameObject* particle = nullptr;
    // A pooled handle whose object has been destroyed reads as null and is dropped, until a live
    // one turns up or the pool is empty.
    while (!particle && !_particles.empty()) {
        particle = _particles.back().get();
        _particles.pop_back();
    }
    if (particle) {
        particle->SetActive(true);
        particle->transform()->SetParent(parent, false);
    } else {
        particle = engine::Instantiate(*_vfxParticleTemplate, parent);
        particle->SetActive(true);
    }
    // A reused particle still has the turn and the scale its last flight left it with, down to
    // 0.5.
    particle->transform()->SetLocalScale(engine::Vector3::one());
    particle->transform()->SetLocalRotation(engine::Quaternion::identity());
    return particle;
}

void UnlockRoomPointsVFX::ReturnToPool(engine::GameObject* particle) {
    // A particle lands once, or has its flight killed once; whichever comes first returns it.
    if (!particle || !particle->activeSelf()) return;
    // The spin loops without end and is not part of the flight, so it has to be stopped here or it
    // would go on turning the pooled object.
    engine::Tweens::Kill(particle);
    particle->SetActive(false);
    _particles.push_back(particle);
}

engine::Sequence UnlockRoomPointsVFX::Spawn(int count, engine::Vector3 spawnPosition,
                                            engine::Vector3 targetPosition, engine::Transform* parent,
                                            const engine::Object* tweenOwner) {
    engine::Sequence burst = engine::Tweens::NewSequence();
    burst.SetTarget(tweenOwner);
    // With nothing to send, the sequence goes back empty, without the 0.1 s slot.
    if (count <= 0) return burst;
    if (!_vfxParticleTemplate) {
        engine::Log::Error("The room point effect has no particle template.");
        return burst;
    }

    engine::Vector3 start = spawnPosition;
    engine::Vector2 local;
    auto* area = dynamic_cast<engine::RectTransform*>(transform()->parent());
    if (area && Helpers::WorldToScreenPoint(spawnPosition, area, local)) start = {local.x, local.y, 0};

    engine::Ref<UnlockRoomPointsVFX> self = this;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* particle = GetParticle(parent);
        engine::Transform* body = particle->transform();
        body->SetLocalPosition(start);
        body->SetLocalRotation(engine::Quaternion::Euler(0, engine::Random::Range(0.0f, 360.0f), 0));
        if (body->childCount() > 0)
            body->GetChild(0)->SetLocalRotation(
                engine::Quaternion::Euler(0, 0, engine::Random::Range(-10.0f, 10.0f)));

        float radius = engine::Random::Range(200.0f, 300.0f);
        float angle = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        engine::Vector3 offset{radius * std::sin(angle), radius * std::cos(angle), 0};
        // A particle scattered to the right gets side -1, any other gets 1.
        float side = offset.x > 0 ? -1.0f : 1.0f;
        // The first particle waits 0 s after its scatter, the tenth 9 * 0.06 = 0.54 s.
        float wait = static_cast<float>(i) * Delay;

        // The callback runs in a later frame, when this component or the particle may be gone, so
        // it holds handles to both.
        engine::Ref<engine::GameObject> held = particle;
        auto land = [self, held] {
            if (self) self->ReturnToPool(held.get());
        };
        engine::Sequence flight = engine::Tweens::NewSequence();
        flight.SetTarget(tweenOwner);
        flight.Append(engine::DOLocalMove(body, start + offset, 0.2f).SetEase(engine::Ease::OutExpo));
        flight.AppendInterval(wait);
        flight.Append(
            TweenPresets::DOFlyTo(body, targetPosition, 0.7f, side).SetEase(engine::Ease::InOutQuad));
        flight.AppendCallback(land);
        // Killed on the way (a new point kills the bar's tweens): back to the pool all the same.
        flight.OnKill(land);

        engine::Vector3 turned = body->localEulerAngles() + engine::Vector3{0, 360, 0};
        engine::DOLocalRotateBeyond360(body, turned, 1.0f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetTarget(particle);

        float scale = engine::Random::Range(1.6f, 2.0f);
        body->SetLocalScale({scale, scale, scale});
        // The delay is the 0.2 s scatter plus the wait, and the shrink lasts 0.7 s like the
        // flight, so the particle reaches 0.5 just as it lands.
        engine::DOScale(body, 0.5f, 0.7f)
            .SetDelay(wait + 0.2f)
            .SetEase(engine::Ease::InSine)
            .SetTarget(particle);
    }
    burst.AppendInterval(0.1f);
    return burst;
}
