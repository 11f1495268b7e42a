#include "home/CharacterTurn.h"

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace {

engine::Routine TurnTransform(engine::Ref<engine::Transform> transform, engine::Quaternion rotation) {
    if (!transform) co_return;
    const engine::Quaternion start = transform->localRotation();
    const float duration = engine::Quaternion::Angle(start, rotation) / CharacterTurn::DegreesPerSecond;
    float time = 0;
    while (time < duration) {
        transform->SetLocalRotation(engine::Quaternion::Lerp(start, rotation, time / duration));
        co_yield engine::NextFrame;
        if (!transform) co_return;
        time += engine::Time::deltaTime();
    }
    transform->SetLocalRotation(rotation);
}

}  // namespace

engine::Routine CharacterTurn::Turn(ScenariosManager*, engine::Component* character,
                                    engine::Quaternion rotation) {
    return TurnTransform(engine::Ref<engine::Transform>(character ? character->transform() : nullptr),
                         rotation);
}

engine::Routine CharacterTurn::Turn(ScenariosManager* runner, engine::Component* character,
                                    engine::Vector3 direction) {
    return Turn(runner, character, engine::Quaternion::LookRotation(direction, engine::Vector3::up()));
}
