#pragma once
// The plug at the end of a level's cable. The cable is a rope from the home socket (its front end)
// to the plug (its back end) that bends around the furniture it meets. Carried by a holder that
// watches cables, the plug stops paying the cable out once it is longer than `_maxLenght`; put down,
// the cable is free again and, with a `_returnForce`, the plug slides back along it into its home
// socket, a bend at a time.
#include <limits>

#include "level/PortableObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/routines/RoutineHandle.h"

namespace Lashline {
class Rope;
}  // namespace Lashline

class Socket;

class Plug : public PortableObject {
public:
    // Set in the scene.
    engine::Ref<Lashline::Rope> _wire;
    float _maxLenght = std::numeric_limits<float>::infinity();
    // Above 0, a plug put down returns home; its size is not used.
    float _returnForce = 0;
    engine::Ref<Socket> _socket;

    // From the plug to where the nearest bend of its cable (or the home end of a straight cable) was
    // one physics step before, on the floor plane.
    engine::Vector3 DirectionUnorm() const;

    void Take(PortableObjectReciever* objectReciever) override;
    void Drop() override;

    static void Describe(engine::json::Members<Plug>& m);

private:
    void StopRoutines();
    // One frame of the slide home; true once the home socket has it back.
    bool StepHome();
    static engine::Routine ReturnHome(engine::Ref<Plug> self);
    static engine::Routine WatchLength(engine::Ref<Plug> self);

    engine::RoutineHandle _dropCorotine;
    engine::RoutineHandle _updateCorotine;
};
