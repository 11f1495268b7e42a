#pragma once
// The funnel of the cable day: the first stick movement, the plug offered, the plug taken and every
// connection of the socket.
#include <string>
#include <vector>

#include "level/OfferedObjectSteps.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class PlayerCharacterServices;
class PortableObject;
class Socket;

class ThirdLevelAnalytics : public engine::Behaviour {
public:
    static constexpr int kFirstMovementStep = 23;
    static constexpr int kPlugOfferedStep = 24;
    static constexpr int kPlugTakenStep = 25;
    static constexpr int kPlugConnectedStep = 26;

    ThirdLevelAnalytics() = default;
    // A copy (from a template) has the authored fields and has seen nothing yet.
    ThirdLevelAnalytics(const ThirdLevelAnalytics& other)
        : Behaviour(other),
          _playerCharacter(other._playerCharacter),
          _plugObject(other._plugObject),
          _socket(other._socket) {}

    // Set in the scene.
    engine::Ref<PlayerCharacterServices> _playerCharacter;
    engine::Ref<PortableObject> _plugObject;
    engine::Ref<Socket> _socket;

    void Awake() override;

    static void Describe(engine::json::Members<ThirdLevelAnalytics>& m);
    static std::vector<std::string> RequiredReferences() {
        return {"_playerCharacter", "_plugObject", "_socket"};
    }

private:
    OfferedObjectSteps _plug;
    engine::Subscription _stick;
    engine::Subscription _offers;
    engine::Subscription _connected;
};
