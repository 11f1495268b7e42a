#pragma once
// The funnel's reading of the hero's offers for one object (the plug, the mop): the object offered
// while it was not already counted as offered, and a report of no offer while the hero holds it (the
// take turns the offer to none). A report of no offer while the hero does not hold it counts the
// object as not offered any more, so that the next offer reports it again.
#include "platform/Ref.h"

class PlayerCharacterServices;
class PortableObject;

class OfferedObjectSteps {
public:
    enum class Reading { Nothing, Offered, Taken };

    Reading OnOffer(PortableObject* offered, const PlayerCharacterServices* hero, PortableObject* watched);
    // The watched object once it has been offered, null again after an offer change while not held.
    PortableObject* TakenObject() const { return _takenObject.get(); }

private:
    engine::Ref<PortableObject> _takenObject;
};
