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

}  // namespace

engine::Tween CarMoveAction::Drive(engine::Vector3 from, engine::Vector3 to, engine::Ease ease) {
    _drive.Kill();
    _drive = engine::DOMove(_car.get(), to, DriveSeconds(engine::Vector3::Distance(from, to), Speed));
    _drive.SetEase(ease);
    return _drive;
}

CarMoveAction::CarMoveAction(engine::Transform* car, engine::Vector3 from, engine::Vector3 to,
                             engine::Vector3 stop)
    : _car(car), _fromPoint(from), _toPoint(to), _stopPoint(stop) {}

engine::Routine CarMoveAction::RunArrive() {
    const engine::Ref<engine::Transform> car = _car;
    if (!car) co_return;
    car->SetPosition(_fromPoint);
    car->gameObject()->SetActive(true);
    // Stopped half-way, the car still pulls up at the stop: that is where the scene leaves it.
    const engine::Tween drive = Drive(_fromPoint, _stopPoint, engine::Ease::OutCubic);
    while (car && drive.IsPlaying()) co_yield nullptr;
}

engine::Routine CarMoveAction::RunAway() {
    const engine::Ref<engine::Transform> car = _car;
    if (!car) co_return;
    car->SetPosition(_stopPoint);
    engine::Tween drive = Drive(_stopPoint, _toPoint, engine::Ease::InCubic);
    // The car leaves the street however the drive ends: stopped half-way, it is gone at once rather
    // than left standing at the end of the lane.
    const RestoreOnExit hide([car, drive]() mutable {
        drive.Kill();
        if (car) car->gameObject()->SetActive(false);
    });
    while (car && drive.IsPlaying()) co_yield nullptr;
}
