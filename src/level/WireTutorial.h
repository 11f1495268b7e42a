#pragma once
// The first cable day's tutorial: once the stick has moved, the plug is pointed out; taken, it stays
// in the hero's hands and the machine's socket is pointed out until the plug is in.
#include <string>
#include <vector>

#include "level/TutorialBase.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class PlayerCharacterServices;
class Plug;
class Socket;

class WireTutorial : public TutorialBase {
public:
    static constexpr const char* ActionMessage = "PLUG IN CABLE";

    // Set in the scene.
    engine::Ref<PlayerCharacterServices> _playerCharacter;
    engine::Ref<Plug> _plug;
    engine::Ref<Socket> _socket;

    static void Describe(engine::json::Members<WireTutorial>& m);
    static std::vector<std::string> RequiredReferences() { return {"_playerCharacter", "_plug", "_socket"}; }

protected:
    void OnStartTutorial() override;

private:
    void TakePlug();
    void PlugIn();
};
