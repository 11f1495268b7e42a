/*
 * Listens to the hero's offers from Awake on and turns each into a HUD text, chosen only by the
 * offered object's tag.
 */
#include "level/MopTutorialLegacy.h"

#include "level/HUDManagerServices.h"
#include "level/PlayerCharacterServices.h"
#include "level/PortableObject.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(MopTutorialLegacy);

void MopTutorialLegacy::Describe(engine::json::Members<MopTutorialLegacy>& m) {
    m.Field("_playerCharacter", &MopTutorialLegacy::_playerCharacter);
}

void MopTutorialLegacy::Awake() {
    if (!_playerCharacter) return;
    _offers = _playerCharacter->PlayerHasPortableObjectNear.Subscribe([](PortableObject* offered) {
        // Looked up at every offer, so the HUD may be created after this component; an offer made
        // while there is none changes nothing.
        HUDManagerServices* hud = HUDManagerServices::Instance();
        if (!hud) return;
        bool mop = offered && offered->gameObject()->CompareTag(kMopTag);
        hud->SetTutorialText(mop ? kMopText : "");
    });
}
