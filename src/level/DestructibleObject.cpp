/*
 * Runs the damage of one wall piece and its spread through the neighbours. A collision that passes
 * the filters becomes a direct blow through Destruct, which picks between cracking and breaking by
 * `_state` and by whether there is a sender. Breaking calls Destruct on the neighbours in turn, so
 * the cascade is recursive, and `_state` is what ends it.
 */
#include "level/DestructibleObject.h"

#include "level/DestructionManager.h"
#include "level/PortableObject.h"
#include "level/Vfx.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshTraits.h"

HOUSEDAYS_COMPONENT(DestructibleObject);

void DestructibleObject::Describe(engine::json::Members<DestructibleObject>& m) {
    m.Inherit<BaseNeighbour<DestructibleObject>>()
        .Field("_state", &DestructibleObject::_state)
        .Field("_meshFilters", &DestructibleObject::_meshFilters)
        .Field("_meshLeftCracks", &DestructibleObject::_meshLeftCracks)
        .Field("_meshRightCracks", &DestructibleObject::_meshRightCracks)
        .Field("_meshCenterCracks", &DestructibleObject::_meshCenterCracks)
        .Field("_impactVelocityFactor", &DestructibleObject::_impactVelocityFactor);
}

void DestructibleObject::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.impulse.magnitude() <= MinImpulse) return;
    engine::Collider* other = collision.collider();
    engine::Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    if (!body) return;
    // Only a thrown or falling object breaks a wall; one a character holds is pushed, not thrown.
    auto* portable = body->GetComponent<PortableObject>();
    if (!portable || portable->Owner()) return;
    // The bounce runs against the impulse, scaled by mass: an impulse of 1200 on a mass of 100
    // gives a speed of 12, and with a factor of 0.5 the object leaves at 6. A kinematic body is
    // left alone.
    if (!body->isKinematic()) body->SetVelocity(-collision.impulse / body->mass() * _impactVelocityFactor);
    // The neighbours each get a direct blow as well: a hit breaks the piece and the ones around it.
    std::vector<engine::Ref<DestructibleObject>> neighbours = _neighbours;
    // In a row A-B-C-D of whole pieces linked side by side, a hit on B breaks B and cracks A and
    // C; the direct blows below then break A and C, and C's breaking cracks D.
    Destruct(nullptr);
    for (const engine::Ref<DestructibleObject>& neighbour : neighbours) {
        if (neighbour) neighbour->Destruct(nullptr);
    }
}

void DestructibleObject::Destruct(DestructibleObject* sender) {
    if (_state == State::CompletlyDestructed) return;
    // A whole piece cracks only when a neighbour dealt the blow. A direct hit has no sender and
    // skips straight to breaking.
    if (sender && _state == State::Normal) {
        _state = State::PartialyDestructed;
        DestructPartialy(sender);
        return;
    }
    // Must be set before the cascade: neighbours that list each other send the blow back, and the
    // check at the top stops it there. Without it the two would call each other endlessly.
    _state = State::CompletlyDestructed;
    DestructCompletly(sender);
}

void DestructibleObject::DestructPartialy(DestructibleObject* sender) {
    const std::vector<engine::MeshPtr>& cracks =
        GetSenderDirection(sender) > 0 ? _meshLeftCracks : _meshRightCracks;
    // Stops at the shorter of the two lists, so filters beyond the last crack mesh keep their
    // look.
    for (std::size_t i = 0; i < _meshFilters.size() && i < cracks.size(); ++i) {
        engine::MeshFilter* filter = _meshFilters[i].get();
        if (filter && cracks[i]) filter->SetSharedMesh(cracks[i]);
    }
}

void DestructibleObject::DestructCompletly(DestructibleObject* /*sender*/) {
    // The piece is switched off, not destroyed, so its transform still gives the debris and the
    // explosion their place below.
    gameObject()->SetActive(false);
    // The list is copied: a neighbour's cascade must not see this one change under it.
    std::vector<engine::Ref<DestructibleObject>> neighbours = _neighbours;
    for (const engine::Ref<DestructibleObject>& neighbour : neighbours) {
        if (neighbour) neighbour->Destruct(this);
    }
    engine::Transform* piece = transform();
    for (const engine::Ref<engine::GameObject>& debris : _meshCenterCracks) {
        if (!debris) continue;
        // The templates sleep in the scene; their copies fall where the piece stood.
        engine::GameObject* copy =
            engine::Instantiate(*debris, piece->position(), piece->rotation(), piece->parent());
        if (copy) copy->SetActive(true);
    }
    Vfx::CreateExplosion(piece->position());
    if (DestructionManager* manager = DestructionManager::Instance()) {
        manager->Destructed();
    } else {
        engine::Log::Error("The wall piece " + name() +
                           " broke, but the scene has no destruction manager; nobody reacts.");
    }
}

float DestructibleObject::GetSenderDirection(const DestructibleObject* sender) const {
    if (!sender) return 0;
    // Turned into the piece's own axes, so the side follows the piece's rotation: for a piece
    // turned 180 degrees about the up axis, a sender on the world's +x side gives -1.
    engine::Vector3 toSender = (sender->transform()->position() - transform()->position()).normalized();
    return transform()->InverseTransformDirection(toSender).x;
}
