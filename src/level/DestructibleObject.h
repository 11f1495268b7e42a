#pragma once
// A piece of a breakable wall. A carried object thrown hard against it (an impulse above MinImpulse,
// from an object nobody holds) breaks it and deals a blow to each of its neighbours; the object
// bounces back. A blow from a breaking neighbour first cracks a piece (its meshes show cracks on the
// side the blow came from) and breaks it the second time. A broken piece switches off, deals a blow
// to its own neighbours, leaves its debris and an explosion behind and tells the destruction manager.
#include <cstdint>
#include <vector>

#include "level/BaseNeighbour.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace engine {
class GameObject;
struct Collision;
}  // namespace engine

class DestructibleObject : public BaseNeighbour<DestructibleObject> {
public:
    enum class State : std::int32_t { Normal = 0, PartialyDestructed = 1, CompletlyDestructed = 2 };

    static constexpr float MinImpulse = 1000;

    // Set in the scene. The crack meshes run parallel to the filters (same index); a missing one
    // leaves its filter as it is. The debris templates are copied where the piece stood.
    State _state = State::Normal;
    std::vector<engine::Ref<engine::MeshFilter>> _meshFilters;
    std::vector<engine::MeshPtr> _meshLeftCracks;
    std::vector<engine::MeshPtr> _meshRightCracks;
    std::vector<engine::Ref<engine::GameObject>> _meshCenterCracks;
    // The share of the impulse's speed the thrown object bounces back with.
    float _impactVelocityFactor = 0.5f;

    State GetState() const { return _state; }

    // One blow; `sender` is the neighbour whose breaking dealt it, null for a direct hit.
    void Destruct(DestructibleObject* sender);
    void DestructPartialy(DestructibleObject* sender);
    void DestructCompletly(DestructibleObject* sender);
    // Positive when the sender lies on the piece's local +x side; 0 without a sender.
    float GetSenderDirection(const DestructibleObject* sender) const;

    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::json::Members<DestructibleObject>& m);
};
