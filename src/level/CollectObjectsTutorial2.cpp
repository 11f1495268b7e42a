/*
 * Listens to the hero's offers from Awake on and turns each into HUD text. An offer shows the
 * hint, and an empty offer while the hero holds something clears it and ends the subscription.
 */
#include "level/CollectObjectsTutorial2.h"

#include "level/HUDManagerServices.h"
#include "level/PlayerCharacterServices.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(CollectObjectsTutorial2);

void CollectObjectsTutorial2::Describe(engine::json::Members<CollectObjectsTutorial2>& m) {
    m.Field("_playerCharacter", &CollectObjectsTutorial2::_playerCharacter);
}

void CollectObjectsTutorial2::Awake() {
    if (_playerCharacter)
        _offers = _playerCharacter->PlayerHasPortableObjectNear.Subscribe(
            [this](PortableObject* offered) { OnOffer(offered); });
}

void CollectObjectsTutorial2::OnOffer(PortableObject* offered) {
    if (_completed) return;
    HUDManagerServices* hud = HUDManagerServices::Instance();
    if (offered) {
        if (hud) hud->SetTutorialText(kTakeText);
        return;
    }
    // Offering nothing with empty hands means the hero only walked away from the object: the text
    // stays and the hint goes on waiting.
    if (!_playerCharacter || !_playerCharacter->TakenObject()) return;
    // Completion does not depend on the HUD: without one the hint still ends.
    if (hud) hud->SetTutorialText("");
    _completed = true;
    _offers.Reset();
}
