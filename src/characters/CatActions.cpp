#include "characters/CatActions.h"

#include "characters/CatController.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace {
// Squared distance at which the cat has arrived.
constexpr float kArrivalSqrDistance = 0.2f;
// How fast the turn towards the way catches up, per second.
constexpr float kTurnGrowth = 5;
}  // namespace

engine::Routine CatActions::Move(engine::Ref<CatController> cat, engine::Vector3 point, float speed,
                                 std::function<void()> callback) {
    if (!cat) co_return;
    float velocity = speed > 0 ? speed : cat->DefaultVelocity();
    cat->RunMoveAnimation();
    float turn = 0;
    while (true) {
        co_yield nullptr;
        if (!cat) co_return;
        engine::Transform* transform = cat->transform();
        engine::Vector3 offset = point - transform->position();
        if (offset.sqrMagnitude() < kArrivalSqrDistance) {
            cat->RunIdleAnimation();
            if (callback) callback();
            co_return;
        }
        float deltaTime = engine::Time::deltaTime();
        transform->SetPosition(transform->position() + offset.normalized() * deltaTime * velocity);
        transform->SetRotation(engine::Quaternion::Slerp(
            transform->rotation(), engine::Quaternion::LookRotation(offset, engine::Vector3::up()), turn));
        turn += kTurnGrowth * deltaTime;
    }
}
