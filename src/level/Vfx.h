#pragma once
// A short visual effect with an optional sound: a pooled product of VfxFactory, chosen by template
// index (0 is the explosion). Create takes one from the factory, plays it where it is wanted and gives
// it back after its lifetime; owners of a fixed effect (a fire cell, the extinguisher) hold a Vfx of
// their own and only play and stop it.
#include "foundation/factories/TypedFactoryProduct.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/audio/AudioSource.h"
#include "platform/json/Members.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

class Vfx : public TypedFactoryProduct {
public:
    Vfx() = default;
    // A copy (made from a template) has not yet subscribed to its own return.
    Vfx(const Vfx& other)
        : TypedFactoryProduct(other),
          _lifetime(other._lifetime),
          _particleSystem(other._particleSystem),
          _playOnEnable(other._playOnEnable),
          _audioSource(other._audioSource) {}

    // Set in the template. Seconds until an effect made by Create goes back to the pool; negative: it
    // stays until someone gives it back or destroys it.
    float _lifetime = 1;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    // Plays every time the effect is enabled, also when it is taken again from the pool.
    bool _playOnEnable = false;
    engine::Ref<engine::AudioSource> _audioSource;

    // An effect of template `index` from the scene's factory, at `position` and local `scale`, played
    // and timed by its lifetime. Null, logged, when there is no factory or no such template.
    static Vfx* Create(int index, engine::Vector3 position, engine::Vector3 scale);
    static Vfx* CreateExplosion(engine::Vector3 position) {
        return CreateExplosion(position, engine::Vector3::one());
    }
    static Vfx* CreateExplosion(engine::Vector3 position, engine::Vector3 scale) {
        return Create(0, position, scale);
    }

    // Restarts the particles (this system and the ones below it) and plays the sound.
    void Play();
    // Ends the emission; particles already out live out their lives and the sound plays on.
    void Stop();
    // Carries the effect along with `body`'s velocity over its lifetime.
    void SetVelocity(engine::Rigidbody* body);

    void Awake() override;
    void OnEnable() override;

    static void Describe(engine::json::Members<Vfx>& m);

private:
    void OnReturned();

    engine::Subscription _returned;
};
