/*
 * Runs particle effects on the CPU: it emits, moves, collides and draws small cubes in world
 * space. A system joins the engine's ParticleSimulation when enabled and leaves it when disabled;
 * the simulation then calls Step and Draw. Play only arms a cycle, and RunCycle does the emitting
 * inside the following steps, while Emit adds particles at once. Collisions found during a step
 * are gathered and told to the object's components as its last act, because those handlers may
 * change or destroy the system.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LayerMask.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Matrix4x4.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/BuiltInMaterials.h"
#include "platform/render/Graphics.h"

namespace engine {
namespace {

// The world's gravity, as physics pulls with it.
constexpr float kGravity = 9.81f;
// How far behind a particle its ray starts.
constexpr float kRaySkin = 0.05f;

// A layer outside the range gives 0, which matches no mask, and is never used as a shift count.
std::uint32_t LayerBit(const GameObject& object) {
    int layer = object.layer();
    return layer >= 0 && layer < LayerMask::kLayerCount ? 1u << layer : 0u;
}

// The active systems of an engine, stepped once a frame after the tweens (after anything the frame's
// updates and tweens set on them) and drawn then; colliding ones step with each fixed step instead.
// Systems that become active during a walk wait for the next; ones switched off leave a gap until it
// ends.
class ParticleSimulation {
public:
    explicit ParticleSimulation(Engine& engine)
        : _step(engine.Phase(FramePhase::Animation).Subscribe([this] { StepFrame(); })),
          _fixedStep(engine.Phase(FramePhase::FixedStep).Subscribe([this] { StepFixed(); })) {}

    // Does not look for duplicates; each system's _registered flag keeps it from being added
    // twice.
    void Add(ParticleSystem* system) { _systems.push_back(system); }
    void Remove(ParticleSystem* system) {
        auto found = std::find(_systems.begin(), _systems.end(), system);
        if (found == _systems.end()) return;
        // Erasing in the middle of a walk would move the later systems down a place, and the next
        // one would be skipped.
        if (_stepping) {
            *found = nullptr;
        } else {
            _systems.erase(found);
        }
    }

    // One unit cube, drawn scaled to each particle's size: a small square seen from any side.
    const MeshPtr& Block() {
        // Made at the first draw and then shared by every system of the engine.
        if (!_block) {
            auto mesh = std::make_shared<Mesh>();
            mesh->name = "Particle";
            mesh->geometry = std::make_shared<MeshGeometry>(*PrimitiveGeometry("Cube"));
            mesh->bounds = mesh->geometry->ComputeBounds();
            _block = std::move(mesh);
        }
        return _block;
    }

private:
    void StepFrame() {
        float seconds = Time::deltaTime();
        Walk([seconds](ParticleSystem& system) {
            if (!system.collisionEnabled()) system.Step(seconds);
        });
        // A second walk, so drawing starts once all the frame's steps are done. It takes in the
        // colliding systems too, which appear where their last fixed step left them.
        Walk([](ParticleSystem& system) { system.Draw(); });
    }
    void StepFixed() {
        float seconds = Time::fixedDeltaTime();
        Walk([seconds](ParticleSystem& system) {
            if (system.collisionEnabled()) system.Step(seconds);
        });
    }

    template <class Visit>
    void Walk(Visit visit) {
        // A visit must not start another walk: the inner one would drop the flag and close the
        // gaps while the outer is still counting.
        _stepping = true;
        std::size_t count = _systems.size();
        // Goes by index because a visit may add a system and make the vector reallocate. The count
        // is taken beforehand, which is what makes newcomers wait.
        for (std::size_t i = 0; i < count && i < _systems.size(); ++i) {
            if (ParticleSystem* system = _systems[i]) visit(*system);
        }
        _stepping = false;
        std::erase(_systems, nullptr);
    }

    std::vector<ParticleSystem*> _systems;
    bool _stepping = false;
    MeshPtr _block;
    // Declared after the list, so the subscriptions are destroyed before the systems their
    // callbacks walk over.
    Subscription _step;
    Subscription _fixedStep;
};

}  // namespace

HOUSEDAYS_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(json::Members<ParticleSystem>& m) {
    m.Property("playOnAwake", &ParticleSystem::playOnAwake, &ParticleSystem::SetPlayOnAwake)
        .Property("duration", &ParticleSystem::duration, &ParticleSystem::SetDuration)
        .Property("looping", &ParticleSystem::loop, &ParticleSystem::SetLoop)
        .Property("startLifetime", &ParticleSystem::startLifetime, &ParticleSystem::SetStartLifetime)
        .Property("startSpeed", &ParticleSystem::startSpeed, &ParticleSystem::SetStartSpeed)
        .Property("startSize", &ParticleSystem::startSize, &ParticleSystem::SetStartSize)
        .Property("startColor", &ParticleSystem::startColor, &ParticleSystem::SetStartColor)
        .Property("gravityModifier", &ParticleSystem::gravityModifier, &ParticleSystem::SetGravityModifier)
        .Property("maxParticles", &ParticleSystem::maxParticles, &ParticleSystem::SetMaxParticles)
        .Property("rateOverTime", &ParticleSystem::rateOverTime, &ParticleSystem::SetRateOverTime)
        .Property("burstCount", &ParticleSystem::burstCount, &ParticleSystem::SetBurstCount)
        .Property("shapeAngle", &ParticleSystem::shapeAngle, &ParticleSystem::SetShapeAngle)
        .Property("shapeRotation", &ParticleSystem::shapeRotation, &ParticleSystem::SetShapeRotation)
        .Property("collisionEnabled", &ParticleSystem::collisionEnabled, &ParticleSystem::SetCollisionEnabled)
        .Property("collidesWith", &ParticleSystem::CollidesWithNames, &ParticleSystem::SetCollidesWithNames);
}

// Files hold layer names while the system holds a bit mask. The names come out in layer order: a
// mask of 5 gives those of layers 0 and 2.
std::vector<std::string> ParticleSystem::CollidesWithNames() const {
    std::vector<std::string> names;
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
        if (_settings.collidesWith & (1u << layer)) names.push_back(LayerMask::LayerToName(layer));
    }
    return names;
}

// Replaces the whole mask. Unknown names are skipped with a warning, repeated ones do no harm, and
// an empty list leaves only the listed trigger colliders to hit.
void ParticleSystem::SetCollidesWithNames(const std::vector<std::string>& names) {
    std::uint32_t mask = 0;
    for (const std::string& name : names) {
        int layer = LayerMask::NameToLayer(name);
        if (layer < 0) {
            Log::Warning("A particle system collides with no layer named \"" + name + "\"");
            continue;
        }
        mask |= 1u << layer;
    }
    _settings.collidesWith = mask;
}

// A copy takes the settings and trigger list only, and starts with no particles and not playing.
// Copying _registered as well would make OnEnable skip adding the copy to the simulation.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), _settings(other._settings), _triggerColliders(other._triggerColliders) {}

Collider* ParticleSystem::GetTriggerCollider(int index) const {
    if (index < 0 || index >= triggerColliderCount()) return nullptr;
    return _triggerColliders[static_cast<std::size_t>(index)].get();
}

// The place just past the end appends, so the list grows without gaps: with two entries, index 2
// adds a third and index 3 is refused.
void ParticleSystem::SetTriggerCollider(int index, Collider* collider) {
    if (index < 0 || index > triggerColliderCount()) {
        Log::Warning("A particle system's trigger list has no place " + std::to_string(index));
        return;
    }
    if (index == triggerColliderCount()) {
        _triggerColliders.emplace_back(collider);
    } else {
        _triggerColliders[static_cast<std::size_t>(index)] = collider;
    }
}

// A system still registered must leave the list, or the simulation would keep a dangling pointer.
// With no engine or no simulation there is no list to leave.
ParticleSystem::~ParticleSystem() {
    if (!_registered || !Engine::HasCurrent()) return;
    if (auto* simulation = Engine::Current().FindService<ParticleSimulation>()) simulation->Remove(this);
}

// Settings from files are clamped to what a system can run with.
void ParticleSystem::SetDuration(float seconds) {
    _settings.duration = std::max(0.0f, seconds);
}
// Copied into each particle as it is emitted, so live particles keep the lifetime they started
// with.
void ParticleSystem::SetStartLifetime(float seconds) {
    _settings.startLifetime = std::max(0.0f, seconds);
}
// Read when drawing, so unlike the lifetime a change also resizes the particles already in the
// air.
void ParticleSystem::SetStartSize(float size) {
    _settings.startSize = std::max(0.0f, size);
}
void ParticleSystem::SetStartColor(Color color) {
    _settings.startColor = color;
    // Draw makes the material again in the new colour. All particles share it, so live ones change
    // colour too.
    _material = nullptr;
}
// Lowering the limit removes nothing: the surplus ages out, and until then EmitNow finds no room.
void ParticleSystem::SetMaxParticles(int count) {
    _settings.maxParticles = std::max(0, count);
}
void ParticleSystem::SetRateOverTime(float perSecond) {
    _settings.rateOverTime = std::max(0.0f, perSecond);
}
void ParticleSystem::SetBurstCount(int count) {
    _settings.burstCount = std::max(0, count);
}
void ParticleSystem::SetShapeAngle(float degrees) {
    _settings.shapeAngle = Mathf::Clamp(degrees, 0.0f, 90.0f);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return GetComponentsInChildren<ParticleSystem>();
}

// Leaves alone a system that is already emitting, so repeated calls do not restart its cycle. One
// that was stopped begins a new cycle and keeps the particles still in flight. Nothing is emitted
// here; the burst comes with the next step.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (system->_emitting || !system->gameObject()->activeInHierarchy()) continue;
        system->_playing = true;
        system->_emitting = true;
        system->_cycleBegun = false;
        system->_time = 0;
        system->_rateDebt = 0;
    }
}

// Without clearing, live particles finish their flight, and Step ends _playing once the last is
// gone.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->_emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system->Reset();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || !gameObject()->activeInHierarchy()) return;
    EmitNow(count);
}

// Registering is kept apart from playing: a system that does not play on awake must still be
// stepped and drawn for a later Play or Emit.
void ParticleSystem::OnEnable() {
    if (!_registered) {
        Engine::Current().Service<ParticleSimulation>().Add(this);
        _registered = true;
    }
    if (_settings.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Reset();
    if (!_registered) return;
    Engine::Current().Service<ParticleSimulation>().Remove(this);
    _registered = false;
}

// The cycle's time and rate debt stay as they are, since Play sets them anew before they are read
// again.
void ParticleSystem::Reset() {
    _particles.clear();
    _playing = false;
    _emitting = false;
}

void ParticleSystem::EmitNow(int count) {
    // With a limit of 100 and 95 alive, a request for 20 emits 5. The other 15 are dropped, not
    // owed to a later step.
    int room = _settings.maxParticles - particleCount();
    count = std::min(count, room);
    if (count <= 0) return;
    Transform* at = transform();
    // The shape's rotation is applied within the object's own. Position and direction are fixed at
    // emission, so particles do not follow the object afterwards.
    Quaternion shape = at->rotation() * Quaternion::Euler(_settings.shapeRotation);
    for (int i = 0; i < count; ++i) {
        // A direction inside the cone: tilted off its axis, then turned about it.
        float tilt = Random::Range(0.0f, _settings.shapeAngle);
        float turn = Random::Range(0.0f, 360.0f);
        Vector3 direction = shape * (Quaternion::AngleAxis(turn, Vector3::forward()) *
                                     (Quaternion::AngleAxis(tilt, Vector3::right()) * Vector3::forward()));
        _particles.push_back({at->position(), direction * _settings.startSpeed, 0, _settings.startLifetime});
    }
}

// The order matters: particles move, the finished ones go, new ones are emitted, and handlers are
// called last, after which no member may be touched.
void ParticleSystem::Step(float seconds) {
    // The change of velocity for this step, applied before moving. At 0.02 s and a modifier of 1
    // it is -0.1962, so a particle at rest falls about 0.0039 units.
    Vector3 pull(0, -kGravity * _settings.gravityModifier * seconds, 0);
    std::vector<Ref<GameObject>> hits;
    for (Particle& particle : _particles) {
        // A particle still marked fresh sits out this step and keeps its starting place; the mark
        // is cleared below for the next one.
        if (particle.fresh) continue;
        particle.age += seconds;
        particle.velocity += pull;
        Vector3 from = particle.position;
        particle.position += particle.velocity * seconds;
        if (!_settings.collisionEnabled) continue;
        if (Ref<GameObject> hit = HitOnTheWay(from, particle)) hits.push_back(std::move(hit));
    }
    // Comes before emitting, so the places set free count as room: with 10 of 10 alive and 3
    // finished, up to 3 new ones fit in this step. Particles that hit something go here too, as
    // their age was set to their lifetime.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting) RunCycle(seconds);
    for (Particle& particle : _particles) particle.fresh = false;
    if (!_emitting && _particles.empty()) _playing = false;
    if (!hits.empty()) DeliverHits(hits);
}

// Checks the stretch covered in this step, not just its end, so a fast particle does not jump
// through a thin wall. On a hit it moves the particle to the hit point, ends its life and returns
// the object.
Ref<GameObject> ParticleSystem::HitOnTheWay(Vector3 from, Particle& particle) {
    Vector3 travel = particle.position - from;
    float length = travel.magnitude();
    // A particle that did not move has no direction, and dividing by its length would be a
    // division by zero.
    if (length <= 0) return {};
    Vector3 direction = travel / length;
    // Rays that start a hair from a surface slip through it, so each starts a little behind the
    // particle; a surface in that margin is one the particle has just reached.
    std::uint32_t mask = _settings.collidesWith;
    // Adds the layers of the listed colliders, so the ray reaches them even when the system does
    // not collide with those layers.
    for (const Ref<Collider>& listed : _triggerColliders) {
        if (listed) mask |= LayerBit(*listed->gameObject());
    }
    auto listedHit = [this](const Collider* collider) {
        return std::any_of(_triggerColliders.begin(), _triggerColliders.end(),
                           [collider](const Ref<Collider>& listed) { return listed.get() == collider; });
    };
    // A travel of 0.1 gives a ray of 0.15 that starts 0.05 behind the old position. Triggers are
    // asked for because listed colliders may be triggers.
    for (const RaycastHit& hit :
         Physics::RaycastAll(from - direction * kRaySkin, direction, length + kRaySkin, mask,
                             QueryTriggerInteraction::Collide)) {
        Collider* collider = hit.collider();
        // The widened mask also lets in colliders nobody asked for. A solid one counts on a chosen
        // layer only, while a listed one always counts; an unlisted trigger is flown through.
        bool solidOfLayers =
            !collider->isTrigger() && (_settings.collidesWith & LayerBit(*collider->gameObject())) != 0;
        if (!solidOfLayers && !listedHit(collider)) continue;
        particle.position = hit.point;
        particle.age = particle.lifetime;
        return collider->gameObject();
    }
    return {};
}

// After the step, so that handlers that stop, clear or destroy this system find it whole.
void ParticleSystem::DeliverHits(const std::vector<Ref<GameObject>>& hits) {
    // Listeners are collected before the first call, so components added by a handler are not
    // told. From then on only local data is used, which lets a handler destroy this system. Each
    // hit is told separately: three particles on one object mean three calls to each listener.
    std::vector<Ref<Component>> listeners;
    for (Component* component : gameObject()->GetComponents<Component>()) listeners.emplace_back(component);
    for (const Ref<GameObject>& other : hits) {
        for (const Ref<Component>& listener : listeners) {
            // A handler before this one may have destroyed the hit object or a listener.
            if (!other) break;
            if (listener && !listener->IsDestroyRequested()) listener->OnParticleCollision(other.get());
        }
    }
}

void ParticleSystem::RunCycle(float seconds) {
    // The first step after Play gives only the burst; rate and time start counting with the step
    // after it.
    if (!_cycleBegun) {
        _cycleBegun = true;
        EmitNow(_settings.burstCount);
        return;
    }
    float duration = _settings.duration;
    // A cycle that does not loop emits only for the time it has left: at 0.9 of 1 second, a step
    // of 0.2 counts as 0.1, which at 50 a second adds 5 particles.
    float running = _settings.loop ? seconds : std::clamp(duration - _time, 0.0f, seconds);
    _rateDebt += _settings.rateOverTime * running;
    // The fraction is carried over. At 10 a second and steps of 0.02 the debt grows by 0.2, so
    // about every fifth step emits one particle, where rounding each step would emit none.
    int owed = static_cast<int>(std::floor(_rateDebt));
    _rateDebt -= static_cast<float>(owed);
    EmitNow(owed);
    _time += seconds;
    if (_time < duration) return;
    if (!_settings.loop) {
        _time = duration;
        // Only emission ends here; Step keeps moving the live particles and clears _playing after
        // the last.
        _emitting = false;
        return;
    }
    // A new cycle begins with its burst; a zero-length cycle does so once a step.
    _time = duration > 0 ? std::fmod(_time, duration) : 0;
    // One burst however many cycles the step spanned: with a duration of 0.5, a time of 1.2 wraps
    // to 0.2 and bursts once.
    EmitNow(_settings.burstCount);
}

void ParticleSystem::Draw() {
    if (_particles.empty() || _settings.startSize <= 0) return;
    // Made when first needed and kept until the start colour changes.
    if (!_material) _material = MakeBuiltInMaterial("Unlit", _settings.startColor);
    const MeshPtr& block = Engine::Current().Service<ParticleSimulation>().Block();
    Vector3 size = Vector3::one() * _settings.startSize;
    int layer = gameObject()->layer();
    for (const Particle& particle : _particles) {
        // Positions are already in world space, so the object's transform plays no part; only its
        // layer is passed on.
        Graphics::DrawMesh(block, Matrix4x4::TRS(particle.position, Quaternion::identity(), size), _material,
                           layer);
    }
}

}  // namespace engine
