#include "level/WireTutorial.h"

#include "platform/GameObject.h"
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

std::vector<std::string> WireTutorial::RequiredReferences() {
    return {"_playerCharacter", "_plug", "_socket"};
}

void WireTutorial::OnStartTutorial() {
    engine::Ref<WireTutorial> self = this;
    ShowJoystickTutorial(_playerCharacter.get(), [self] {
        if (self) self->TakePlug();
    });
}

void WireTutorial::TakePlug() {
    if (!_plug) return;
    _arrow = CreateHintArrow(_plug->transform()->position());
    engine::Ref<WireTutorial> self = this;
    ShowTakeObject(_plug.get(), [self] {
        if (!self) return;
        self->SetAllowsDropObject(false);
        self->RemoveArrow();
        self->PlugIn();
    });
}

void WireTutorial::PlugIn() {
    ShowMessage(ActionMessage, -1.0f);
    if (!_socket) return;
    _arrow = CreateHintArrow(_socket->transform()->position() + kSocketArrowOffset);
    _connected = _socket->Connected.Subscribe([this] { OnConnected(); });
}

void WireTutorial::OnConnected() {
    _connected.Reset();
    RemoveArrow();
    HideJoystickTutorial();
}

void WireTutorial::RemoveArrow() {
    if (_arrow) _arrow->Destroy();
    _arrow = nullptr;
}
