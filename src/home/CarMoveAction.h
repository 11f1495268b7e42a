#pragma once
// One drive of a home car along a road lane: it appears at the lane's start and pulls up at its stop,
// and later drives on to the lane's end and disappears. The script keeps the object for both drives
// (the routines read it), and the car waits visible at the stop in between.
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"

namespace engine {
class Transform;
}

class CarMoveAction {
public:
    CarMoveAction(engine::Transform* car, engine::Vector3 from, engine::Vector3 to, engine::Vector3 stop);

    // Driving speed in units per second; each drive lasts its distance / Speed.
    float Speed = 10;

    // Shows the car at the start and drives it to the stop, slowing down at the end.
    engine::Routine RunArrive();
    // Drives the car from the stop to the end, speeding up, and hides it there.
    engine::Routine RunAway();

private:
    // Starts a drive of the car, standing at `from`, to `to`; the one still playing (an arrival the scene
    // stopped half-way, which drives on) is dropped first, so that two never pull the car at once.
    engine::Tween Drive(engine::Vector3 from, engine::Vector3 to, engine::Ease ease);

    engine::Ref<engine::Transform> _car;
    engine::Vector3 _fromPoint;
    engine::Vector3 _toPoint;
    engine::Vector3 _stopPoint;
    engine::Tween _drive;
};
