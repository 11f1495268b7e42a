#pragma once
// Base of the small physics components of a carryable object. Each shapes the motion of the
// object's body in every physics step while it is enabled: the object enables its take helpers
// while it is held and its drop helpers while it is free.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Rigidbody;
}

class PortableObjectHelper : public engine::Behaviour {
public:
    // Last in a physics step, once ropes and the hero have pushed the body.
    static constexpr int kFixedUpdateOrder = 100;

    // Set by the scene; the body on the same object when left unset.
    engine::Ref<engine::Rigidbody> _rigidbody;

    void Awake() override;
    void FixedUpdate() final;

    static void Describe(engine::json::Members<PortableObjectHelper>& m);

protected:
    virtual void OnFixedUpdate(engine::Rigidbody& rigidbody) = 0;
};
