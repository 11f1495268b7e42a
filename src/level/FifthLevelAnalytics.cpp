/*
 * Passes each object count reported by the zone to the funnel, along with the count kept so far
 * and the table of steps. Without a zone nothing is subscribed and no step is sent.
 */
#include "level/FifthLevelAnalytics.h"

#include "level/ObjectTriggerZone.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(FifthLevelAnalytics);

void FifthLevelAnalytics::Describe(engine::json::Members<FifthLevelAnalytics>& m) {
    m.Field("_objectTriggerZone", &FifthLevelAnalytics::_objectTriggerZone);
}

void FifthLevelAnalytics::Awake() {
    if (!_objectTriggerZone) return;
    _zone = _objectTriggerZone->StateUpdated.Subscribe([this](ObjectTriggerZone*, int count) {
        FunnelSteps::SendForRise(_eventStepByDeliveredObjects, _deliveredObjectsCount, count);
    });
}
