/*
 * Completes a restroom level once the wiping and the zone's count are both satisfied. The zone's
 * handler stores the count and then calls TryCompleteScene, which tests both conditions together,
 * so they may be met in either order.
 */
#include "level/RestroomTrigger.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(RestroomTrigger);

void RestroomTrigger::Describe(engine::json::Members<RestroomTrigger>& m) {
    m.Inherit<WaterCleanTrigger>().Field("_objectTriggerZone", &RestroomTrigger::_objectTriggerZone);
}

void RestroomTrigger::Awake() {
    WaterCleanTrigger::Awake();
    if (ObjectTriggerZone* zone = _objectTriggerZone.get()) {
        _zone = zone->StateUpdated.Subscribe([this](ObjectTriggerZone*, int count) {
            // After completion the stored count no longer changes.
            if (IsCompleted()) return;
            _progress = count;
            TryCompleteScene();
        });
    }
}

void RestroomTrigger::OnDestroy() {
    WaterCleanTrigger::OnDestroy();
    _zone.Reset();
}

void RestroomTrigger::TryCompleteScene() {
    // With the wiping done, a count of 0 still waits and a count of 1 completes.
    if (_minValue >= State() && _progress > 0) CompleteCleaning();
}
