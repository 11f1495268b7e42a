#include "characters/CatActions.h"

#include "characters/CatController.h"
#include "foundation/RestoreOnExit.h"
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
    std::vector<engine::Vector3> points{point};
    co_yield WalkThrough(cat, std::move(points), speed);
    if (cat && callback) callback();
}

engine::Routine CatActions::WalkThrough(engine::Ref<CatController> cat, std::vector<engine::Vector3> points,
                                        float speed) {
    if (!cat) co_return;
    const float velocity = speed > 0 ? speed : cat->DefaultVelocity();
    cat->RunMoveAnimation();
    RestoreOnExit idle([cat] {
        if (cat) cat->RunIdleAnimation();
    });
    for (engine::Vector3 point : points) {
        // The cat does not turn in its first frame towards a point and faces it fully after 0.2 s.
        float turn = 0;
        while (true) {
            engine::Transform* transform = cat->transform();
            const engine::Vector3 offset = point - transform->position();
            if (offset.sqrMagnitude() < kArrivalSqrDistance) break;
            const float deltaTime = engine::Time::deltaTime();
            transform->SetPosition(transform->position() + offset.normalized() * deltaTime * velocity);
            transform->SetRotation(engine::Quaternion::Lerp(
                transform->rotation(), engine::Quaternion::LookRotation(offset, engine::Vector3::up()),
                turn));
            turn += kTurnGrowth * deltaTime;
            co_yield engine::NextFrame;
            if (!cat) co_return;
        }
    }
    idle.Run();
}
