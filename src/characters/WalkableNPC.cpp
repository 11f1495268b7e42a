/*
 * Each fixed step compares the position with the one kept from the step before, so facing needs no
 * word from whatever does the moving. The positive reaction is a tween sequence that starts the
 * path, waits for its duration and then runs the base class's cheer. Without a path the wait is 0
 * and the cheer follows directly.
 */
#include "characters/WalkableNPC.h"

#include <cmath>

#include "platform/Mathf.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/Tween.h"

HOUSEDAYS_COMPONENT(WalkableNPC);

void WalkableNPC::Describe(engine::json::Members<WalkableNPC>& m) {
    m.Inherit<NPC>().Field("_path", &WalkableNPC::_path);
}

void WalkableNPC::Awake() {
    NPC::Awake();
    if (!_path) _path = GetComponent<engine::TweenPathComponent>();
    _previousPosition = transform()->position();
}

// The walk blend and the facing follow the motion, whatever moves the bystander.
void WalkableNPC::FixedUpdate() {
    engine::Vector3 position = transform()->position();
    _direction = (position - _previousPosition).normalized();
    if (_direction != engine::Vector3::zero()) {
        // Yaw counts from +Z towards +X: a step along +X gives atan2(1, 0), which is 90 degrees.
        float yaw = std::atan2(_direction.x, _direction.z) * engine::Mathf::Rad2Deg;
        transform()->SetRotation(engine::Quaternion::AngleAxis(yaw, engine::Vector3::up()));
    }
    _previousPosition = position;
}

void WalkableNPC::SetPositiveReactionAnimation() {
    SetFullBodyAnimation(FullBodyAnimationType::Normal);
    // The callbacks run later, so they test this reference before touching the character.
    engine::Ref<WalkableNPC> self(this);
    float duration = _path ? _path->Duration() : 0.0f;
    engine::Tweens::NewSequence()
        .AppendCallback([self] {
            if (self && self->_path) self->_path->Play();
        })
        .AppendInterval(duration)
        .AppendCallback([self] {
            if (self) self->NPC::SetPositiveReactionAnimation();
        })
        .SetId(static_cast<const engine::Object*>(this));
}
