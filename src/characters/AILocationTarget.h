#pragma once
// One spot of the home that a wandering character may walk to.
#include "characters/AILocationTargetType.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Transform;
}

struct AILocationTarget {
    AILocationTargetType _targetType = AILocationTargetType::Girl;
    engine::Ref<engine::Transform> _transform;

    AILocationTargetType TargetType() const { return _targetType; }
    engine::Transform* Transform() const { return _transform.get(); }

    static void Describe(engine::json::Members<AILocationTarget>& m);
};
