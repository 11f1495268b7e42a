#pragma once
// A straight stretch of a rope between two neighbouring band points (an end or a bend), from the
// front end's side to the back end's, with where those points were one physics step before.
#include "platform/Vector.h"

namespace Lashline {

class RopePiece {
public:
    RopePiece() = default;
    RopePiece(engine::Vector3 front, engine::Vector3 back, engine::Vector3 prevFront,
              engine::Vector3 prevBack)
        : _front(front), _back(back), _prevFront(prevFront), _prevBack(prevBack) {}

    engine::Vector3 FrontBandPoint() const { return _front; }
    engine::Vector3 BackBandPoint() const { return _back; }
    engine::Vector3 PrevFrontBandPoint() const { return _prevFront; }
    engine::Vector3 PrevBackBandPoint() const { return _prevBack; }
    float Length() const { return engine::Vector3::Distance(_front, _back); }
    // From front to back; zero for a piece too short to have a direction.
    engine::Vector3 Direction() const { return (_back - _front).normalized(); }

private:
    engine::Vector3 _front, _back, _prevFront, _prevBack;
};

}  // namespace Lashline
