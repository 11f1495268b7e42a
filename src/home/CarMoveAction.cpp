#include "home/CarMoveAction.h"

#include "foundation/RestoreOnExit.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/TweenShortcuts.h"

namespace {

// A drive of `distance` at `speed`; at once for a speed of 0 or less rather than never.
float DriveSeconds(float distance, float speed) {
    return speed > 0 ? distance / speed : 0;
}

// Starts the car on a drive from where it is to `to`; a drive still playing on it is dropped, so
// that two never pull the car at once.
engine::Tween Drive(engine::Transform* car, engine::Vector3 to, float seconds, engine::Ease ease) {
    engine::Tweens::Kill(car);
    engine::Tween drive = engine::DOMove(car, to, seconds);
    drive.SetEase(ease);
    return drive;
}

}  // namespace

CarMoveAction::CarMoveAction(engine::Transform* car, engine::Vector3 from, engine::Vector3 to,
                             engine::Vector3 stop)
    : _car(car), _fromPoint(from), _toPoint(to), _stopPoint(stop) {}

engine::Routine CarMoveAction::RunArrive() {
    const engine::Ref<engine::Transform> car = _car;
    if (!car) co_return;
    car->SetPosition(_fromPoint);
    car->gameObject()->SetActive(true);
    // Stopped half-way, the car still pulls up at the stop: that is where the scene leaves it.
    const engine::Tween drive =
        Drive(car.get(), _stopPoint, DriveSeconds(engine::Vector3::Distance(_fromPoint, _stopPoint), Speed),
              engine::Ease::OutCubic);
    while (car && drive.IsPlaying()) co_yield nullptr;
}

engine::Routine CarMoveAction::RunAway() {
    const engine::Ref<engine::Transform> car = _car;
    if (!car) co_return;
    car->SetPosition(_stopPoint);
    engine::Tween drive =
        Drive(car.get(), _toPoint, DriveSeconds(engine::Vector3::Distance(_stopPoint, _toPoint), Speed),
              engine::Ease::InCubic);
    // The car leaves the street however the drive ends: stopped half-way, it is gone at once rather
    // than left standing at the end of the lane.
    const RestoreOnExit hide([car, drive]() mutable {
        drive.Kill();
        if (car) car->gameObject()->SetActive(false);
    });
    while (car && drive.IsPlaying()) co_yield nullptr;
}
