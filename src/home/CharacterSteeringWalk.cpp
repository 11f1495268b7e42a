/*
 * Steers a walker from point to point by feeding it a direction and measuring again after each
 * frame. Walk sets the speed, loops over the points and gives each its own time limit from
 * BlockedAfter. A walker over that limit is moved by PutOnPoint, and the loop goes on with the
 * next point.
 */
#include "home/CharacterSteeringWalk.h"

#include <string>

#include "characters/BaseCharacter.h"
#include "foundation/RestoreOnExit.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace {

engine::Vector3 OnGround(engine::Vector3 offset) {
    return {offset.x, 0, offset.z};
}

// How long the walk can take before the walker counts as blocked; a walker that cannot walk at all
// gets the grace only.
float BlockedAfter(engine::Vector3 offset, float velocity) {
    // For 6 units at velocity 2 the straight way takes 3 s, so the limit is 3 * 3 + 2 = 11 s. The
    // velocity test also avoids a division by zero.
    const float straightTime = velocity > 0 ? offset.magnitude() / velocity : 0;
    return CharacterSteeringWalk::BlockedTimeFactor * straightTime +
           CharacterSteeringWalk::BlockedGraceSeconds;
}

void PutOnPoint(BaseCharacter& character, engine::Vector3 point) {
    engine::Transform* transform = character.transform();
    const engine::Vector3 position = transform->position();
    engine::Log::Warning("The scripted walk of " + character.gameObject()->name() +
                         " was blocked on its way; it is put on its way point (" + std::to_string(point.x) +
                         ", " + std::to_string(point.z) + ")");
    // On the floor where the point is: the walker keeps its height.
    transform->SetPosition({point.x, position.y, point.z});
}

}  // namespace

engine::Routine CharacterSteeringWalk::Walk(engine::Ref<BaseCharacter> character,
                                            std::vector<engine::Vector3> points, float speed) {
    if (!character) co_return;
    // Read before the speed is overridden, or the guard below would restore the walk's speed
    // instead of the walker's own.
    const float ownVelocity = character->DefaultVelocity();
    if (speed > 0) character->SetDefaultVelocity(speed);
    RestoreOnExit stop([character, ownVelocity, speed] {
        if (!character) return;
        character->SetDirection(engine::Vector2::zero());
        if (speed > 0) character->SetDefaultVelocity(ownVelocity);
    });
    for (engine::Vector3 point : points) {
        engine::Vector3 offset = OnGround(point - character->transform()->position());
        const float blockedAfter = BlockedAfter(offset, character->Velocity());
        float elapsed = 0;
        // A squared distance of 0.2 is about 0.45 units. A point already that close is passed
        // without waiting a frame.
        while (offset.sqrMagnitude() >= ReachSqrDistance) {
            if (elapsed > blockedAfter) {
                PutOnPoint(*character, point);
                break;
            }
            character->SetDirection({offset.x, offset.z});
            co_yield engine::NextFrame;
            // The walker may have been destroyed during the wait, so this test must come before it
            // is used again.
            if (!character) co_return;
            elapsed += engine::Time::deltaTime();
            offset = OnGround(point - character->transform()->position());
        }
    }
    stop.Run();
}
