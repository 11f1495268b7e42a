#pragma once
// Gives a carryable object's own code a physics step while the helper is enabled: the dragged
// furniture clears its gathered rope pull on it, the extinguisher sprays on it.
#include "level/PortableObjectHelper.h"
#include "platform/Event.h"

class Updater : public PortableObjectHelper {
public:
    engine::Event<> Updated;

    static void Describe(engine::json::Members<Updater>& m);

protected:
    void OnFixedUpdate(engine::Rigidbody& rigidbody) override;
};
