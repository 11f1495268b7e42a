/*
 * Ties a water stream to the spill sound and the paint camera's collider on enabling; disabling
 * drops only the sound subscription.
 */
#include "level/PaintVfx.h"

#include "level/PaintCamera.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "services/SoundPlayer.h"

HOUSEDAYS_COMPONENT(PaintVfx);

void PaintVfx::Describe(engine::json::Members<PaintVfx>& m) {
    m.Field("_particleSystem", &PaintVfx::_particleSystem)
        .Field("_particleCollisionEvent", &PaintVfx::_particleCollisionEvent);
}

void PaintVfx::OnEnable() {
    if (_particleCollisionEvent) {
        _collision = _particleCollisionEvent->ParticleCollision.Subscribe([](engine::GameObject*) {
            if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->WaterSpill();
        });
    }
    PaintCamera* paint = PaintCamera::Instance();
    // Looked up at each enabling, so the stream gets the current camera's collider; without a
    // camera the trigger slot is left alone.
    if (paint && _particleSystem) _particleSystem->SetTriggerCollider(0, paint->Collider());
}

void PaintVfx::OnDisable() {
    _collision.Reset();
}
