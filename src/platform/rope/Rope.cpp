/*
 * Adds length holding and elastic pull to the base rope. In each fixed step the base first updates
 * the ends, bends and pieces, then Anchor shortens a rope that is too long, and PullBends comes
 * last so that it works on the pieces as Anchor left them. The initial length ties Start,
 * SetAnchoringMode and Anchor together.
 */
#include "platform/rope/Rope.h"

#include <algorithm>

#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rope/IRopeInteraction.h"

namespace Lashline {

HOUSEDAYS_COMPONENT(Rope);

using engine::Vector3;

void Rope::SetAnchoringMode(Lashline::AnchoringMode mode) {
    if (mode == _anchoringMode) return;
    _anchoringMode = mode;
    if (mode != Lashline::AnchoringMode::None) ResetInitialLenght();
}

void Rope::Start() {
    // The base builds the pieces here, and the length measured next is their sum.
    RopeBase::Start();
    // A rope placed anchored holds the length it was placed with.
    ResetInitialLenght();
}

void Rope::FixedUpdate() {
    RopeBase::FixedUpdate();
    Anchor();
    PullBends();
}

void Rope::Anchor() {
    if (_anchoringMode == Lashline::AnchoringMode::None) return;
    float excess = GetRopeLength() - _initialLength;
    // A rope exactly at its length goes on: nothing is cut, but the velocity below is still
    // trimmed.
    if (excess < 0) return;
    bool backIsFree = _anchoringMode == Lashline::AnchoringMode::ByFrontEnd;
    engine::GameObject* end = (backIsFree ? _backEnd : _frontEnd).get();
    if (!end) return;
    const RopePiece& piece = backIsFree ? BackPiece() : FrontPiece();
    // Along the rope, away from the rest of it.
    Vector3 outward = backIsFree ? piece.Direction() : -piece.Direction();
    if (outward == Vector3::zero()) return;
    // At most the end piece is taken up, so the end does not pass its neighbouring point. With an
    // excess of 3 and an end piece of 2, the cut is 2.
    float cut = std::min(excess, piece.Length());

    engine::Rigidbody* body = end->GetComponentInParent<engine::Rigidbody>();
    engine::Transform* moved = body ? body->transform() : end->transform();
    if (cut > 0) {
        moved->SetPosition(moved->position() - outward * cut);
        // Rereads the moved end and rebuilds the pieces, which PullBends uses next.
        RefreshEnds();
    }
    if (body) {
        Vector3 velocity = body->velocity();
        float along = Vector3::Dot(velocity, outward);
        // Walking back towards the rest of the rope stays free.
        if (along > 0) body->SetVelocity(velocity - outward * along);
    }
}

void Rope::PullBends() {
    if (_elasticModulus == 0) return;
    const std::vector<RopePiece>& pieces = Pieces();
    for (int i = 0; i < WrapPointCount(); ++i) {
        const WrapPoint& bend = GetWrapPoint(i);
        engine::GameObject* parent = bend.Parent.get();
        if (!parent) continue;
        auto at = static_cast<std::size_t>(i);
        // Bend i lies between pieces i and i + 1, both directed from front to back. Directions (1,
        // 0, 0) then (0, 0, 1) give (-1, 0, 1) times the modulus, towards the inside of the bend.
        Vector3 pull = (pieces[at + 1].Direction() - pieces[at].Direction()) * _elasticModulus;
        if (pull == Vector3::zero()) continue;
        Vector3 position = bend.PositionInWorldSpace();
        if (auto* interaction = parent->GetComponentInParent<IRopeInteraction>()) {
            interaction->AddForceAtPosition(pull, position, engine::ForceMode::Impulse);
        } else if (auto* body = parent->GetComponentInParent<engine::Rigidbody>()) {
            body->AddForceAtPosition(pull, position, engine::ForceMode::Impulse);
        }
    }
}

// The initial length is not described, as Start measures it.
void Rope::Describe(engine::json::Members<Rope>& m) {
    m.Inherit<RopeBase>()
        .Field("_anchoringMode", &Rope::_anchoringMode)
        .Field("_elasticModulus", &Rope::_elasticModulus)
        .Field("_meshConfigurator", &Rope::_meshConfigurator);
}

}  // namespace Lashline
