/*
 * Waits for the socket's Connected event and turns the first one into a HUD update and a completed
 * scene. Awake finds the socket, subscribes and shows 0 of 1; OnConnected shows 1 of 1 and asks
 * the session to finish.
 */
#include "level/ConnectionTrigger.h"

#include "level/GameState.h"
#include "level/Socket.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(ConnectionTrigger);

namespace {
// Cable levels win a second after the plug goes in, whatever the goal's own delay says.
constexpr float kCompleteDelay = 1.0f;
}  // namespace

void ConnectionTrigger::Describe(engine::json::Members<ConnectionTrigger>& m) {
    m.Inherit<QuestTrigger>().Field("_socket", &ConnectionTrigger::_socket);
}

void ConnectionTrigger::Awake() {
    QuestTrigger::Awake();
    if (!_socket) _socket = GetComponent<Socket>();
    if (Socket* socket = _socket.get()) {
        _connectedSubscription = socket->Connected.Subscribe([this] { OnConnected(); });
    } else {
        engine::Log::Error(gameObject()->name() + ": no socket to watch, so the level cannot be won.");
    }
    UpdateHUDProgressView(HUDManagerServices::ProgressType::WiFi, 0, 1, std::nullopt);
}

void ConnectionTrigger::OnDestroy() {
    QuestTrigger::OnDestroy();
    // The handler captures `this`, so the subscription must end with the trigger.
    _connectedSubscription.Reset();
}

void ConnectionTrigger::OnConnected() {
    if (_connected) return;
    // Set before the HUD and the session are called, so a further Connected event returns early
    // and cannot complete the scene twice.
    _connected = true;
    UpdateHUDProgressView(HUDManagerServices::ProgressType::WiFi, 1, 1, std::nullopt);
    if (GameState* session = GameState::Instance()) session->CompleteScene(kCompleteDelay);
}
