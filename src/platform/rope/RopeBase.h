#pragma once
// A rope between a front-end and a back-end object. Its band runs from the front end through its
// bends (wrap points) to the back end, every point in the horizontal plane at WrapPoint::height;
// the pieces are the straight stretches between neighbouring band points.
//
// Every physics step the band follows its ends and the objects it bends around, lets go of bends it
// no longer turns around, and bends around the colliders of `_wrapLayers` that a piece now cuts
// through (the ends' own colliders excepted): the new bend sits at the outline corner nearest to the
// piece, stood off by `_wrapDistance`. Obstacles are seen only where they reach through the rope's
// height. Past `_maxPieces` pieces the rope cuts through what it meets (and says so once).
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/physics/Physics.h"
#include "platform/rope/RopePiece.h"
#include "platform/rope/WrapPoint.h"

namespace engine {
class Collider;
}

namespace Lashline {

class RopeBase : public engine::Behaviour {
public:
    // Before everything that reads what a rope pulls in the same physics step.
    static constexpr int kFixedUpdateOrder = -100;

    engine::Ref<engine::GameObject> _frontEnd;
    engine::Ref<engine::GameObject> _backEnd;
    std::uint32_t _wrapLayers = engine::Physics::DefaultRaycastLayers;
    float _wrapDistance = 0.05f;
    int _maxPieces = 32;

    // The sum of the pieces' lengths, from the front piece to the back piece.
    float GetRopeLength() const;
    // Front to back; never empty (a rope without its ends is one piece of no length).
    const std::vector<RopePiece>& Pieces() const { return _pieces; }
    const RopePiece& FrontPiece() const { return _pieces.front(); }
    const RopePiece& BackPiece() const { return _pieces.back(); }
    // The bends, front to back.
    int WrapPointCount() const { return static_cast<int>(_band.size()) - 2; }
    const WrapPoint& GetWrapPoint(int index) const {
        return _band[static_cast<std::size_t>(index) + 1].point;
    }

    void Start() override;
    void FixedUpdate() override;

    static void Describe(engine::json::Members<RopeBase>& m);

protected:
    // Reads the ends' positions again after an end was moved within the step.
    void RefreshEnds();

private:
    struct BandPoint {
        WrapPoint point;
        engine::Vector3 previous;
        // Which way the rope turns around a bend, +1 or -1, from when it bent there; 0 at the ends.
        float side = 0;
    };

    bool IsEndsOwn(const engine::Collider& collider) const;
    void FollowParents();
    void Unwrap();
    void Wrap();
    // Bends the piece after band point `index` around what it cuts through; false when it is clear.
    bool WrapPiece(std::size_t index);
    void RebuildPieces();

    std::vector<BandPoint> _band = std::vector<BandPoint>(2);
    std::vector<RopePiece> _pieces = std::vector<RopePiece>(1);
    bool _limitReported = false;
};

}  // namespace Lashline
