/*
 * Swings the two leaves by tween and switches the blocking collider. The collider changes at once,
 * without waiting for the half-second swing to finish.
 */
#include "level/DoubleDoorController.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"

HOUSEDAYS_COMPONENT(DoubleDoorController);

namespace {

constexpr float kSwingSeconds = 0.5f;

// A new swing replaces the one under way, from wherever the leaf is now.
void Swing(const engine::Ref<engine::Transform>& leaf, float degrees) {
    if (!leaf) return;
    // Without this, the old tween and the new one would both turn the leaf.
    engine::Tweens::Kill(leaf.get());
    engine::DOLocalRotate(leaf.get(), {0, degrees, 0}, kSwingSeconds).SetEase(engine::Ease::InOutCubic);
}

}  // namespace

void DoubleDoorController::Describe(engine::json::Members<DoubleDoorController>& m) {
    m.Field("_collider", &DoubleDoorController::_collider)
        .Field("_left", &DoubleDoorController::_left)
        .Field("_right", &DoubleDoorController::_right);
}

void DoubleDoorController::Open(float direction) {
    // The leaves mirror each other: direction +1 sends the left to 90 and the right to -90
    // degrees, and -1 swaps the signs.
    Swing(_left, direction * 90);
    Swing(_right, direction * -90);
    if (_collider) _collider->SetEnabled(false);
}

void DoubleDoorController::Close() {
    Swing(_left, 0);
    Swing(_right, 0);
    if (_collider) _collider->SetEnabled(true);
}
