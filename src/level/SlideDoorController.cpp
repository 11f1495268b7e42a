/*
 * Drives a two-leaf sliding door by tweening each leaf's local x. Open and Close hand their
 * targets to the shared Slide helper, which starts a half-second eased move, and they switch the
 * blocking collider at once, without waiting for the leaves to arrive.
 */
#include "level/SlideDoorController.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/tween/TweenShortcuts.h"

HOUSEDAYS_COMPONENT(SlideDoorController);

namespace {

constexpr float kSlideSeconds = 0.5f;

// A new slide replaces the one under way, from wherever the leaf is now.
void Slide(const engine::Ref<engine::Transform>& leaf, float x) {
    if (!leaf) return;
    // Without the kill, an earlier tween would go on writing the same x and fight the new one.
    engine::Tweens::Kill(leaf.get());
    engine::DOLocalMoveX(leaf.get(), x, kSlideSeconds).SetEase(engine::Ease::InOutCubic);
}

}  // namespace

void SlideDoorController::Describe(engine::json::Members<SlideDoorController>& m) {
    m.Field("_collider", &SlideDoorController::_collider)
        .Field("_left", &SlideDoorController::_left)
        .Field("_right", &SlideDoorController::_right)
        .Field("_offset", &SlideDoorController::_offset)
        .Field("_leftClosedOffset", &SlideDoorController::_leftClosedOffset)
        .Field("_rightClosedOffset", &SlideDoorController::_rightClosedOffset);
}

void SlideDoorController::Open(float /*direction*/) {
    Slide(_left, _offset);
    Slide(_right, _offset);
    if (_collider) _collider->SetEnabled(false);
}

void SlideDoorController::Close() {
    Slide(_left, _leftClosedOffset);
    Slide(_right, _rightClosedOffset);
    if (_collider) _collider->SetEnabled(true);
}
