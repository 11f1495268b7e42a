#include "characters/TakeObject.h"

#include "characters/PlayerCharacter.h"
#include "level/JoystickServices.h"
#include "level/PortableObject.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(TakeObject);

void TakeObject::Describe(engine::json::Members<TakeObject>& m) {
    m.Field("_playerCharacter", &TakeObject::_playerCharacter)
        .Field("_portableObject", &TakeObject::_portableObject);
}

void TakeObject::Start() {
    PlayerCharacter* hero = _playerCharacter.get();
    PortableObject* object = _portableObject.get();
    if (!hero || !object) {
        engine::Log::Warning(gameObject()->name() + ": no hero or no object to start the level carrying.");
        return;
    }
    // Through the holder, so the hero's own take steps run; the hero's take event is not raised here.
    hero->TakePortableObject(object);
    // A tap must mean put down only while something is really carried.
    if (hero->TakenObject() != object) return;
    if (JoystickServices* stick = JoystickServices::Instance()) stick->PlayerTakeObject();
}
