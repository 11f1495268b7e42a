/*
 * Turns level events into funnel steps. Awake makes the subscriptions, which the members hold: the
 * stick gives step 23, the hero's offers give 24 and 25 through _plug, and the socket gives 26.
 * The socket's step does not wait for the others.
 */
#include "level/ThirdLevelAnalytics.h"

#include "level/FunnelSteps.h"
#include "level/PlayerCharacterServices.h"
#include "level/PortableObject.h"
#include "level/Socket.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(ThirdLevelAnalytics);

void ThirdLevelAnalytics::Describe(engine::json::Members<ThirdLevelAnalytics>& m) {
    m.Field("_playerCharacter", &ThirdLevelAnalytics::_playerCharacter)
        .Field("_plugObject", &ThirdLevelAnalytics::_plugObject)
        .Field("_socket", &ThirdLevelAnalytics::_socket);
}

void ThirdLevelAnalytics::Awake() {
    FunnelSteps::SendAtFirstMovement(_stick, kFirstMovementStep);
    // Without a hero the two plug steps are left out; the others are still set up.
    if (_playerCharacter)
        _offers = _playerCharacter->PlayerHasPortableObjectNear.Subscribe([this](PortableObject* offered) {
            switch (_plug.OnOffer(offered, _playerCharacter.get(), _plugObject.get())) {
                case OfferedObjectSteps::Reading::Offered:
                    FunnelSteps::Send(kPlugOfferedStep);
                    break;
                case OfferedObjectSteps::Reading::Taken:
                    FunnelSteps::Send(kPlugTakenStep);
                    break;
                case OfferedObjectSteps::Reading::Nothing:
                    break;
            }
        });
    // Not filtered here: pulling the plug out and putting it back sends step 26 again.
    if (_socket) _connected = _socket->Connected.Subscribe([] { FunnelSteps::Send(kPlugConnectedStep); });
}
