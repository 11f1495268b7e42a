#pragma once
// The first cable day's tutorial: once the stick has moved, the plug is pointed out; taken, it stays
// in the hero's hands and the machine's socket is pointed out until the plug is in.
#include <string>
#include <vector>

#include "level/HintArrow.h"
#include "level/PlayerCharacterServices.h"
#include "level/Plug.h"
#include "level/Socket.h"
#include "level/TutorialBase.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class WireTutorial : public TutorialBase {
public:
    static constexpr const char* ActionMessage = "PLUG IN CABLE";

    // Set in the scene.
    engine::Ref<PlayerCharacterServices> _playerCharacter;
    engine::Ref<Plug> _plug;
    engine::Ref<Socket> _socket;

    static void Describe(engine::json::Members<WireTutorial>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void OnStartTutorial() override;

private:
    void TakePlug();
    void PlugIn();
    void OnConnected();
    void RemoveArrow();

    engine::Ref<HintArrow> _arrow;
    engine::Subscription _connected;
};
