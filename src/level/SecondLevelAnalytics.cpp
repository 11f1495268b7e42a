/*
 * Turns stick movement, the hero's offers and the zone's count into numbered funnel steps. Awake
 * makes the subscriptions, and the handlers look counts up in the step tables. No take event is
 * used: OnOffer works out a take from an ended offer and the object then in the hero's hands.
 */
#include "level/SecondLevelAnalytics.h"

#include <algorithm>

#include "foundation/ObjectColor.h"
#include "level/ObjectTriggerZone.h"
#include "level/PlayerCharacterServices.h"
#include "level/PortableObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(SecondLevelAnalytics);

void SecondLevelAnalytics::Describe(engine::json::Members<SecondLevelAnalytics>& m) {
    m.Field("_playerCharacter", &SecondLevelAnalytics::_playerCharacter)
        .Field("_objectTriggerZone", &SecondLevelAnalytics::_objectTriggerZone);
}

void SecondLevelAnalytics::Awake() {
    FunnelSteps::SendAtFirstMovement(_stick, kFirstMovementStep);
    if (_playerCharacter)
        _offers = _playerCharacter->PlayerHasPortableObjectNear.Subscribe(
            [this](PortableObject* offered) { OnOffer(offered); });
    if (_objectTriggerZone)
        _zone = _objectTriggerZone->StateUpdated.Subscribe([this](ObjectTriggerZone*, int count) {
            FunnelSteps::SendForRise(_eventStepByDeliveredObjects, _deliveredObjectsCount, count);
        });
}

void SecondLevelAnalytics::OnOffer(PortableObject* offered) {
    // A null offer means the offer has ended, either by a take or because the hero moved on; the
    // held object tells which.
    if (offered || !_playerCharacter) return;
    PortableObject* held = _playerCharacter->TakenObject();
    if (!held || held->ObjectColor() != ObjectColor::Green) return;
    // Dropping and retaking the same object must not count twice.
    if (std::find(_takenObjects.begin(), _takenObjects.end(), held) != _takenObjects.end()) return;
    _takenObjects.emplace_back(held);
    // The first green object makes the count 1, paired with step 15; a second, different one makes
    // it 2, paired with step 17.
    FunnelSteps::SendFor(_eventStepByTakenObjects, static_cast<int>(_takenObjects.size()));
}
