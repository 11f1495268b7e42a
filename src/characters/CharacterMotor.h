#pragma once
// Moves a character's body along the floor plane and turns it. Every move puts the body back on
// y = 0 and clears what physics gave it, so bumps and pushes never carry a character away.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"

namespace engine {
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

class CharacterMotor : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::CapsuleCollider> _capsuleCollider;

    engine::Rigidbody* Rigidbody() const { return _rigidbody.get(); }
    engine::CapsuleCollider* CapsuleCollider() const { return _capsuleCollider.get(); }
    // The capsule's radius at creation: the hero tweens the radius and comes back to it.
    float DefaultRadius() const { return _defaultRadius; }
    void SetDefaultRadius(float radius) { _defaultRadius = radius; }

    // At the next physics step the body stands at its position on the floor plane plus `offset`.
    void Move(engine::Vector3 offset);
    void MoveRotation(engine::Quaternion rotation);

    void Awake() override;

    static void Describe(engine::json::Members<CharacterMotor>& m);
    static std::vector<std::string> RequiredReferences() { return {"_rigidbody"}; }

private:
    float _defaultRadius = 0;
};
