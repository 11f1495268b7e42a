#include "platform/rope/RopeBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/content/RefTraits.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rope/ColliderFootprint.h"

namespace Lashline {

using engine::Vector3;

namespace {

// Band points closer than this have no piece between them worth a direction.
constexpr float kSamePoint = 1e-3f;

// Turn of the rope at b, coming from a and going on to c, seen from above; positive to the left.
float Turn(Vector3 a, Vector3 b, Vector3 c) {
    Vector3 in = b - a, out = c - b;
    return in.x * out.z - in.z * out.x;
}

float DistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float t = std::clamp(Vector3::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
    return Vector3::Distance(p, a + ab * t);
}

}  // namespace

float RopeBase::GetRopeLength() const {
    float length = 0;
    for (const RopePiece& piece : _pieces) length += piece.Length();
    return length;
}

void RopeBase::Start() {
    RefreshEnds();
    for (BandPoint& band : _band) band.previous = band.point.PositionInWorldSpace();
    RebuildPieces();
}

void RopeBase::FixedUpdate() {
    for (BandPoint& band : _band) band.previous = band.point.PositionInWorldSpace();
    RefreshEnds();
    FollowParents();
    Unwrap();
    Wrap();
    RebuildPieces();
}

void RopeBase::RefreshEnds() {
    // An end that is gone leaves its band point where it was last.
    if (engine::GameObject* front = _frontEnd.get())
        _band.front().point.SetPositionInWorldSpace(front->transform()->position());
    if (engine::GameObject* back = _backEnd.get())
        _band.back().point.SetPositionInWorldSpace(back->transform()->position());
    RebuildPieces();
}

void RopeBase::FollowParents() {
    for (std::size_t i = 1; i + 1 < _band.size();) {
        // The obstacle went away, and with it the bend.
        if (!_band[i].point.Parent) {
            _band.erase(_band.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        _band[i].point.SetPointInWorldSpace(_wrapDistance);
        ++i;
    }
}

void RopeBase::Unwrap() {
    for (std::size_t i = 1; i + 1 < _band.size();) {
        Vector3 before = _band[i - 1].point.PositionInWorldSpace();
        Vector3 at = _band[i].point.PositionInWorldSpace();
        Vector3 after = _band[i + 1].point.PositionInWorldSpace();
        // Without a direction on either side there is no telling whether the rope still turns here.
        bool undecided =
            Vector3::Distance(before, at) < kSamePoint || Vector3::Distance(at, after) < kSamePoint;
        // Running straight on through the bend (within rounding) is no turn either: an end that
        // follows the rope past its bend must free it.
        float straight = kSamePoint * Vector3::Distance(before, at) * Vector3::Distance(at, after);
        if (!undecided && Turn(before, at, after) * _band[i].side <= straight) {
            _band.erase(_band.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void RopeBase::Wrap() {
    // A new bend splits its piece in two; the front half is checked again before going on.
    for (std::size_t i = 0; i + 1 < _band.size();) {
        if (!WrapPiece(i)) ++i;
    }
}

bool RopeBase::IsEndsOwn(const engine::Collider& collider) const {
    const engine::Rigidbody* body = collider.attachedRigidbody();
    for (const engine::Ref<engine::GameObject>& end : {_frontEnd, _backEnd}) {
        const engine::GameObject* object = end.get();
        if (!object) continue;
        if (body && body->gameObject() == object) return true;
        for (const engine::Transform* at = collider.transform(); at; at = at->parent()) {
            if (at == object->transform()) return true;
        }
    }
    return false;
}

bool RopeBase::WrapPiece(std::size_t index) {
    Vector3 front = _band[index].point.PositionInWorldSpace();
    Vector3 back = _band[index + 1].point.PositionInWorldSpace();
    float length = Vector3::Distance(front, back);
    if (length < kSamePoint) return false;

    engine::Collider* obstacle = nullptr;
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(front, (back - front) * (1.0f / length), length, _wrapLayers,
                                     engine::QueryTriggerInteraction::Ignore)) {
        if (hit.collider() && !IsEndsOwn(*hit.collider())) {
            obstacle = hit.collider();
            break;
        }
    }
    if (!obstacle) return false;

    // The corner that bends the rope least: the one nearest to the piece, away from its own ends.
    float standOff = std::max(_wrapDistance, 0.001f);
    const FootprintCorner* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    std::vector<FootprintCorner> corners = FootprintOf(*obstacle);
    for (const FootprintCorner& corner : corners) {
        Vector3 bend = WrapPoint::FixValue(corner.position + corner.outward * standOff);
        if (Vector3::Distance(bend, front) < kSamePoint || Vector3::Distance(bend, back) < kSamePoint)
            continue;
        if (std::fabs(Turn(front, bend, back)) < kSamePoint * kSamePoint) continue;
        float distance = DistanceToSegment(bend, front, back);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &corner;
        }
    }
    if (!best) return false;

    if (static_cast<int>(_band.size()) - 1 >= std::max(_maxPieces, 1)) {
        if (!_limitReported) {
            _limitReported = true;
            engine::Log::Warning("Rope " + gameObject()->name() + " has " + std::to_string(_maxPieces) +
                                 " pieces and bends no further.");
        }
        return false;
    }

    engine::Transform& parent = *obstacle->transform();
    BandPoint bend;
    bend.point.Parent = obstacle->gameObject();
    bend.point.SetOrigin(parent.InverseTransformPoint(WrapPoint::FixValue(best->position)));
    bend.point.SetLocalShift(engine::Quaternion::Inverse(parent.rotation()) * best->outward);
    bend.point.SetPointInWorldSpace(parent, _wrapDistance);
    Vector3 at = bend.point.PositionInWorldSpace();
    bend.previous = at;
    bend.side = Turn(front, at, back) > 0 ? 1.0f : -1.0f;
    _band.insert(_band.begin() + static_cast<std::ptrdiff_t>(index) + 1, bend);
    return true;
}

void RopeBase::RebuildPieces() {
    _pieces.clear();
    for (std::size_t i = 0; i + 1 < _band.size(); ++i) {
        const BandPoint& front = _band[i];
        const BandPoint& back = _band[i + 1];
        _pieces.emplace_back(front.point.PositionInWorldSpace(), back.point.PositionInWorldSpace(),
                             front.previous, back.previous);
    }
}

void RopeBase::Describe(engine::json::Members<RopeBase>& m) {
    m.Field("_frontEnd", &RopeBase::_frontEnd)
        .Field("_backEnd", &RopeBase::_backEnd)
        .Field("_wrapLayers", &RopeBase::_wrapLayers)
        .Field("_wrapDistance", &RopeBase::_wrapDistance)
        .Field("_maxPieces", &RopeBase::_maxPieces);
}

}  // namespace Lashline
