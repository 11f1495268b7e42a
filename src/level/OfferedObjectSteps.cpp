#include "level/OfferedObjectSteps.h"

#include "level/PlayerCharacterServices.h"
#include "level/PortableObject.h"

OfferedObjectSteps::Reading OfferedObjectSteps::OnOffer(PortableObject* offered,
                                                        const PlayerCharacterServices* hero,
                                                        PortableObject* watched) {
    // Without the object or the hero in the scene there is nothing to read.
    if (!watched || !hero) return Reading::Nothing;
    if (offered) {
        if (offered != watched || _takenObject) return Reading::Nothing;
        _takenObject = watched;
        return Reading::Offered;
    }
    if (hero->TakenObject() == watched) return Reading::Taken;
    _takenObject = nullptr;
    return Reading::Nothing;
}
