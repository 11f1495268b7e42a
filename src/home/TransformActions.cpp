#include "home/TransformActions.h"

#include "platform/Ref.h"
#include "platform/Time.h"
#include "platform/Transform.h"

// How long a move or turn of `amount` takes at `speed`: none for a speed of 0 or less, which would
// otherwise never arrive (or divide by zero).
static float DurationOf(float amount, float speed) {
    return speed > 0 ? amount / speed : 0;
}

// The routines take the object as a handle made at the call, so that one destroyed before the
// routine's first step is never touched.
static engine::Routine Move(engine::Ref<engine::Transform> object, engine::Vector3 point, float speed) {
    if (!object) co_return;
    const engine::Vector3 start = object->position();
    const float duration = DurationOf(engine::Vector3::Distance(start, point), speed);
    for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
        object->SetPosition(engine::Vector3::Lerp(start, point, t / duration));
        co_yield nullptr;
        if (!object) co_return;
    }
    object->SetPosition(point);
}

static engine::Routine Rotate(engine::Ref<engine::Transform> object, engine::Quaternion rotation,
                              float speed) {
    if (!object) co_return;
    const engine::Quaternion start = object->localRotation();
    const float duration = DurationOf(engine::Quaternion::Angle(start, rotation), speed);
    for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
        object->SetLocalRotation(engine::Quaternion::Lerp(start, rotation, t / duration));
        co_yield nullptr;
        if (!object) co_return;
    }
    object->SetLocalRotation(rotation);
}

engine::Routine TransformActions::MoveObject(ScenariosManager*, engine::Transform* transform,
                                             engine::Vector3 point, float speed) {
    return Move(engine::Ref<engine::Transform>(transform), point, speed);
}

engine::Routine TransformActions::RotateObject(ScenariosManager*, engine::Transform* transform,
                                               engine::Vector3 direction, float speed) {
    return Rotate(engine::Ref<engine::Transform>(transform), engine::Quaternion::LookRotation(direction),
                  speed);
}

engine::Routine TransformActions::RotateObject(ScenariosManager*, engine::Transform* transform,
                                               engine::Quaternion rotation, float speed) {
    return Rotate(engine::Ref<engine::Transform>(transform), rotation, speed);
}
