#include "level/Plug.h"

#include <algorithm>
#include <vector>

#include "level/PortableObjectReciever.h"
#include "level/Socket.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rope/Rope.h"
#include "platform/routines/Coroutines.h"

HOUSEDAYS_COMPONENT(Plug);

namespace {
// The slide's speed follows the distance to the next bend, within these bounds, times this scale.
constexpr float kMinReturnSpeed = 0.5f;
constexpr float kMaxReturnSpeed = 5.0f;
constexpr float kReturnSpeedScale = 10.0f;
// How near its home socket, on the floor plane, a returning plug goes back in.
constexpr float kHomeReach = 0.1f;

engine::Vector3 OnFloor(engine::Vector3 value) {
    return {value.x, 0.0f, value.z};
}
}  // namespace

void Plug::Describe(engine::json::Members<Plug>& m) {
    m.Inherit<PortableObject>()
        .Field("_wire", &Plug::_wire)
        .Field("_maxLenght", &Plug::_maxLenght)
        .Field("_returnForce", &Plug::_returnForce)
        .Field("_socket", &Plug::_socket);
}

engine::Vector3 Plug::DirectionUnorm() const {
    if (!_wire) return engine::Vector3::zero();
    return OnFloor(_wire->BackPiece().PrevFrontBandPoint() - transform()->position());
}

void Plug::Take(PortableObjectReciever* objectReciever) {
    PortableObject::Take(objectReciever);
    if (!IsTakeable()) return;
    // The cable keeps its anchoring and initial length until the plug is put down.
    StopRoutines();
    if (objectReciever && objectReciever->DoUpdate())
        _updateCorotine = engine::StartCoroutine(this, WatchLength(engine::Ref<Plug>(this)));
}

void Plug::Drop() {
    PortableObject::Drop();
    if (!IsTakeable()) return;
    if (Lashline::Rope* wire = _wire.get()) {
        wire->ResetInitialLenght();
        wire->SetAnchoringMode(Lashline::AnchoringMode::None);
    }
    StopRoutines();
    if (_returnForce > 0 && _wire && _socket)
        _dropCorotine = engine::StartCoroutine(this, ReturnHome(engine::Ref<Plug>(this)));
}

void Plug::StopRoutines() {
    engine::StopCoroutine(_dropCorotine);
    engine::StopCoroutine(_updateCorotine);
    _dropCorotine = {};
    _updateCorotine = {};
}

engine::Routine Plug::WatchLength(engine::Ref<Plug> self) {
    while (self) {
        Lashline::Rope* wire = self->_wire.get();
        // The first frame beyond the limit holds the cable at the length it reached.
        if (wire && wire->GetRopeLength() > self->_maxLenght)
            wire->SetAnchoringMode(Lashline::AnchoringMode::ByFrontEnd);
        co_yield engine::NextFrame;
    }
}

engine::Routine Plug::ReturnHome(engine::Ref<Plug> self) {
    while (self && !self->StepHome()) co_yield engine::NextFrame;
}

bool Plug::StepHome() {
    Lashline::Rope* wire = _wire.get();
    Socket* home = _socket.get();
    engine::Rigidbody* body = Rigidbody();
    // Without its cable or its home the plug stays where it lies.
    if (!wire || !home || !body) return true;

    // The slide keeps the plug's height, so only the floor plane tells whether it is home. The move
    // below lands at the next physics step, so this is where the last one took it.
    engine::Vector3 position = transform()->position();
    engine::Vector3 at = OnFloor(position);
    if (engine::Vector3::Distance(OnFloor(home->transform()->position()), at) < kHomeReach) {
        home->TakePortableObject(this);
        return true;
    }

    float speed = std::clamp(DirectionUnorm().magnitude(), kMinReturnSpeed, kMaxReturnSpeed);
    float step = speed * engine::Time::deltaTime() * kReturnSpeedScale;
    // Along the cable towards home, never beyond a point it heads for: a long step at a low frame
    // rate would jump over the home socket and swing round it for ever. A step that reaches a bend
    // goes on along the next piece, so the plug never stops on the bend itself.
    const std::vector<Lashline::RopePiece>& pieces = wire->Pieces();
    for (auto piece = pieces.rbegin(); piece != pieces.rend() && step > 0; ++piece) {
        engine::Vector3 toward = OnFloor(piece->PrevFrontBandPoint()) - at;
        float distance = toward.magnitude();
        if (distance > step) {
            at += toward * (step / distance);
            break;
        }
        at += toward;
        step -= distance;
    }
    body->MovePosition({at.x, position.y, at.z});
    return false;
}
