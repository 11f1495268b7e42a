#pragma once
// The goal of a cable level: plug the cable into its socket. The HUD shows the connection as one
// of one, and the level completes 1 s after the first connection; the plug taken out and put back
// counts no more.
#include "level/QuestTrigger.h"
#include "platform/Event.h"
#include "platform/Ref.h"

class Socket;

class ConnectionTrigger : public QuestTrigger {
public:
    // A copy (from a template) has its authored socket and has seen no connection.
    ConnectionTrigger() = default;
    ConnectionTrigger(const ConnectionTrigger& other) : QuestTrigger(other), _socket(other._socket) {}

    // Set in the scene: the target socket (the one on this object when unset).
    engine::Ref<Socket> _socket;

    bool IsConnected() const { return _connected; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<ConnectionTrigger>& m);

private:
    void OnConnected();

    bool _connected = false;
    engine::Subscription _connectedSubscription;
};
