#pragma once
// Where a plug goes in: a holder with a trigger that takes a free object of its own tag sliding or
// thrown into it, and one that the hero carries in, straight out of his hands. It never lets go of
// its own accord, and an object another socket holds stays there.
#include "level/PortableObjectReciever.h"
#include "platform/Event.h"

namespace engine {
class Collider;
}  // namespace engine

class Socket : public PortableObjectReciever {
public:
    // Set in the scene.
    bool _playConnectionSound = false;

    engine::Event<> Connected;
    engine::Event<> Disconnected;

    void OnTriggerEnter(engine::Collider* other) override;

    static void Describe(engine::json::Members<Socket>& m);

protected:
    void OnObjectAdded(PortableObject* portableObject) override;
    void OnObjectRemoved(PortableObject* portableObject) override;

private:
    // The object of `other` when it may go into this socket, else null.
    PortableObject* Candidate(engine::Collider* other) const;
};
