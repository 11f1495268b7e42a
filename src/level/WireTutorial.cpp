/*
 * Runs as a chain of callbacks: the joystick step leads to TakePlug, taking the plug leads to
 * PlugIn, and the socket's Connected event ends it. Each arrow is made when its step begins and
 * removed by the callback that finishes the step.
 */
#include "level/WireTutorial.h"

#include <memory>

#include "level/HintArrow.h"
#include "level/PlayerCharacterServices.h"
#include "level/Plug.h"
#include "level/Socket.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(WireTutorial);

namespace {

// Beside the socket's opening rather than on the machine.
const engine::Vector3 kSocketArrowOffset{0.2f, 0.1f, 0};

}  // namespace

void WireTutorial::Describe(engine::json::Members<WireTutorial>& m) {
    m.Field("_playerCharacter", &WireTutorial::_playerCharacter)
        .Field("_plug", &WireTutorial::_plug)
        .Field("_socket", &WireTutorial::_socket);
}

void WireTutorial::OnStartTutorial() {
    ShowJoystickTutorial(_playerCharacter.get(), [this] { TakePlug(); });
}

void WireTutorial::TakePlug() {
    // Without a plug the chain ends here, as PlugIn is reached only from the callback below.
    if (!_plug) return;
    // The callback holds a share of the arrow's reference, which keeps it available after this
    // method returns.
    auto arrow = std::make_shared<engine::Ref<HintArrow>>(CreateHintArrow(_plug->transform()->position()));
    ShowTakeObject(_plug.get(), [this, arrow] {
        // Dropping is barred before the socket step begins, so that step starts with the plug in
        // hand.
        SetAllowsDropObject(false);
        RemoveHintArrow(*arrow);
        PlugIn();
    });
}

void WireTutorial::PlugIn() {
    ShowMessage(ActionMessage, -1.0f);
    if (!_socket) return;
    auto arrow = std::make_shared<engine::Ref<HintArrow>>(
        CreateHintArrow(_socket->transform()->position() + kSocketArrowOffset));
    ListenOnce(_socket->Connected, [this, arrow] {
        RemoveHintArrow(*arrow);
        HideJoystickTutorial();
    });
}
