#pragma once
// Holds the body on its object at its present pose relative to another body (or to the world when
// it has none). Added, reconnected and removed while the game runs; the two bodies do not collide.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct JointRecord;
}

class FixedJoint : public Component {
public:
    FixedJoint() = default;
    FixedJoint(const FixedJoint& other);
    ~FixedJoint() override;

    Rigidbody* connectedBody() const { return _connectedBody.get(); }
    // Takes the relative pose of the two bodies at the next physics step.
    void SetConnectedBody(Rigidbody* body);

    void OnEnable() final;
    void OnDisable() final;

    // What a scene file sets.
    static void Describe(json::Members<FixedJoint>& m);

private:
    friend class PhysicsWorld;

    Ref<Rigidbody> _connectedBody;
    PhysicsWorld* _world = nullptr;
    detail::JointRecord* _record = nullptr;
};

}  // namespace engine
