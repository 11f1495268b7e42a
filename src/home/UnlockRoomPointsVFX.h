#pragma once
// The pooled particles that fly a room point into the home bar: a burst of particles that scatter
// around the spawn point, then arc one after another into the target, spinning and shrinking. A
// particle returns to the pool when it lands, or when its flight is killed on the way.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class Object;
class Transform;
}  // namespace engine

class UnlockRoomPointsVFX : public engine::Behaviour {
public:
    // Seconds between the departures of successive particles.
    static constexpr float Delay = 0.06f;

    // Set in the scene: one particle, a root with at least one child (the child is tilted).
    engine::Ref<engine::GameObject> _vfxParticleTemplate;

    // Sends `count` particles from the world point `spawnPosition` to the world point
    // `targetPosition`, under `parent`; their flights are tagged with `tweenOwner`. The sequence
    // returned only gives the caller a 0.1 s slot after the burst has begun.
    engine::Sequence Spawn(int count, engine::Vector3 spawnPosition, engine::Vector3 targetPosition,
                           engine::Transform* parent, const engine::Object* tweenOwner);

    // Finished particles waiting for the next burst.
    int PooledCount() const { return static_cast<int>(_particles.size()); }

    static void Describe(engine::json::Members<UnlockRoomPointsVFX>& m);
    static std::vector<std::string> RequiredReferences();

private:
    engine::GameObject* GetParticle(engine::Transform* parent);
    void ReturnToPool(engine::GameObject* particle);

    std::vector<engine::Ref<engine::GameObject>> _particles;
};
