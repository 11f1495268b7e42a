#include "level/Vfx.h"

#include "level/VfxFactory.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/tween/TweenShortcuts.h"

HOUSEDAYS_COMPONENT(Vfx);

void Vfx::Describe(engine::json::Members<Vfx>& m) {
    m.Inherit<TypedFactoryProduct>()
        .Field("_lifetime", &Vfx::_lifetime)
        .Field("_particleSystem", &Vfx::_particleSystem)
        .Field("_playOnEnable", &Vfx::_playOnEnable)
        .Field("_audioSource", &Vfx::_audioSource);
}

Vfx* Vfx::Create(int index, engine::Vector3 position, engine::Vector3 scale) {
    VfxFactory* factory = VfxFactory::Instance();
    if (!factory) {
        engine::Log::Error("An effect was asked for, but the scene has no effect factory.");
        return nullptr;
    }
    Vfx* vfx = factory->Create(index);
    if (!vfx) return nullptr;
    vfx->transform()->SetPosition(position);
    vfx->transform()->SetLocalScale(scale);
    vfx->Play();
    if (vfx->_lifetime >= 0) vfx->DestroyWithDelay(vfx->_lifetime);
    // A reused effect may still carry a move from its last use.
    engine::Tweens::Kill(engine::TweenId(static_cast<const engine::Object*>(vfx)));
    return vfx;
}

void Vfx::Play() {
    if (_particleSystem) {
        _particleSystem->Clear(true);
        _particleSystem->Play(true);
    }
    if (_audioSource) _audioSource->Play();
}

void Vfx::Stop() {
    if (_particleSystem) _particleSystem->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

void Vfx::SetVelocity(engine::Rigidbody* body) {
    // An untimed effect has no time to travel in: moving it by a negative lifetime would throw it
    // backwards at once.
    if (!body || _lifetime < 0) return;
    engine::Vector3 end = transform()->position() + body->velocity() * _lifetime;
    engine::DOMove(transform(), end, _lifetime)
        .SetId(engine::TweenId(static_cast<const engine::Object*>(this)));
}

void Vfx::Awake() {
    _returned = ReturnedToFactory.Subscribe([this](TypedFactoryProduct*) { OnReturned(); });
}

void Vfx::OnEnable() {
    if (_playOnEnable) Play();
}

// A parent chosen when the effect was taken (a frying pan's anchor) no longer holds it once it is back.
void Vfx::OnReturned() {
    if (VfxFactory* factory = VfxFactory::Instance()) transform()->SetParent(factory->transform());
}
