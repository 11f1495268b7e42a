#pragma once
// An emitter of short-lived particles: a start burst and a steady rate over a main cycle (once, or
// looping), particles leaving along its shape's cone at a constant start speed. The engine steps every
// active system once a frame, after the tweens, by the frame's game time, and draws each particle as a
// small square of the start colour. Rules the game relies on:
//   - Play begins a cycle; the first step after it emits the start burst, and the cycle's clock runs
//     from the step after that. Playing a system that is still emitting changes nothing.
//   - A particle ages by each step after the first one that meets it, and dies when its age reaches
//     its lifetime. Emit adds particles at once, playing or not.
//   - Stop ends the emission; particles already out live out their lives unless asked to be cleared.
//     isPlaying stays true from Play until the emission has ended (stopped, or a single cycle run out)
//     and the last particle has died.
//   - A system whose object is deactivated stops and loses its particles; one set to play on awake
//     plays again each time it is enabled.
//   - Directions come from the engine's shared generator, so a run's seed fixes them.
//   - "With children" means the systems on this object and the active objects below it.
//   - With its collision module on, a system runs once per fixed step instead, by the fixed time step,
//     and is drawn once a frame. Each step a particle moves along a ray, and the first solid collider
//     of the module's layers on that ray (static ones included, triggers not) ends it there; every
//     component of the system's object then hears OnParticleCollision with the collider's object, once
//     per particle, after the step.
//   - The trigger module's colliders are ones the collision module hits as well, whatever their layer
//     and whether or not they are triggers (the paint camera's collider that water lands on).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Random.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/render/Material.h"

namespace engine {

class Collider;

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct Particle {
    Vector3 position;  // world
    Vector3 velocity;  // world, per second
    float age = 0;
    float lifetime = 0;
    // Not yet through a step: the step that first meets a particle does not age it.
    bool fresh = true;
};

class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    // A copy takes the settings, not the particles or the play state.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    // Main cycle.
    float duration() const { return _settings.duration; }
    void SetDuration(float seconds);
    bool loop() const { return _settings.loop; }
    void SetLoop(bool value) { _settings.loop = value; }
    bool playOnAwake() const { return _settings.playOnAwake; }
    void SetPlayOnAwake(bool value) { _settings.playOnAwake = value; }
    float startLifetime() const { return _settings.startLifetime; }
    void SetStartLifetime(float seconds);
    // The start speed as a constant, in units per second.
    float startSpeed() const { return _settings.startSpeed; }
    void SetStartSpeed(float speed) { _settings.startSpeed = speed; }
    float startSize() const { return _settings.startSize; }
    void SetStartSize(float size);
    Color startColor() const { return _settings.startColor; }
    void SetStartColor(Color color);
    // A multiple of the world's gravity pulling on the particles.
    float gravityModifier() const { return _settings.gravityModifier; }
    void SetGravityModifier(float value) { _settings.gravityModifier = value; }
    int maxParticles() const { return _settings.maxParticles; }
    void SetMaxParticles(int count);

    // Emission: particles per second while the cycle runs, and a burst at the start of each cycle.
    float rateOverTime() const { return _settings.rateOverTime; }
    void SetRateOverTime(float perSecond);
    int burstCount() const { return _settings.burstCount; }
    void SetBurstCount(int count);

    // Shape: a cone along the shape's forward (+z), turned by its rotation (Euler degrees) within the
    // object, its half-angle in degrees.
    float shapeAngle() const { return _settings.shapeAngle; }
    void SetShapeAngle(float degrees);
    Vector3 shapeRotation() const { return _settings.shapeRotation; }
    void SetShapeRotation(Vector3 degrees) { _settings.shapeRotation = degrees; }

    // Collision module: off by default; it collides with no layer until told.
    bool collisionEnabled() const { return _settings.collisionEnabled; }
    void SetCollisionEnabled(bool value) { _settings.collisionEnabled = value; }
    std::uint32_t collidesWith() const { return _settings.collidesWith; }
    void SetCollidesWith(std::uint32_t layerMask) { _settings.collidesWith = layerMask; }

    // Trigger module: its list of colliders, filled from 0; setting one past the end appends it.
    int triggerColliderCount() const { return static_cast<int>(_triggerColliders.size()); }
    Collider* GetTriggerCollider(int index) const;
    void SetTriggerCollider(int index, Collider* collider);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Adds `count` particles at once (no more than the system holds); ignored on an inactive object.
    void Emit(int count);

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    // The live particles, oldest first.
    const std::vector<Particle>& particles() const { return _particles; }
    // Seconds into the current cycle.
    float time() const { return _time; }

    void OnEnable() override;
    void OnDisable() override;

    // Advances the system by `seconds` of game time; called by the engine, which draws the particles
    // once a frame.
    void Step(float seconds);
    void Draw();

    static void Describe(json::Members<ParticleSystem>& m);

private:
    struct Settings {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::white();
        float gravityModifier = 0;
        int maxParticles = 1000;
        float rateOverTime = 10;
        int burstCount = 0;
        float shapeAngle = 25;
        Vector3 shapeRotation;
        bool collisionEnabled = false;
        std::uint32_t collidesWith = 0;
    };

    std::vector<ParticleSystem*> Family(bool withChildren);
    void EmitNow(int count);
    void RunCycle(float seconds);
    void Reset();
    // The object whose collider the particle's move in this step hit, if any; a hit ends the
    // particle where it hit.
    Ref<GameObject> HitOnTheWay(Vector3 from, Particle& particle);
    void DeliverHits(const std::vector<Ref<GameObject>>& hits);
    // Layer names for files, where a mask would be unreadable.
    std::vector<std::string> CollidesWithNames() const;
    void SetCollidesWithNames(const std::vector<std::string>& names);

    Settings _settings;
    std::vector<Ref<Collider>> _triggerColliders;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    bool _cycleBegun = false;
    float _time = 0;
    // Particles owed by the rate but not yet whole.
    float _rateDebt = 0;
    bool _registered = false;
    MaterialPtr _material;
};

}  // namespace engine
