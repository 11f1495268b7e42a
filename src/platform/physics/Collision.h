#pragma once
// What a collision contact tells each of the two sides about the other: its collider and body, how
// fast they met and how hard physics pushed this side in the step the contact began.
#include <vector>

#include "platform/Ref.h"
#include "platform/Vector.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    // Points from the other collider towards this one.
    Vector3 normal;
    // Negative while the two overlap.
    float separation = 0;
};

struct Collision {
    Collision() = default;
    Collision(Collider* other, Rigidbody* otherBody);

    Collider* collider() const { return _collider.get(); }
    // Null when the other collider is static.
    Rigidbody* rigidbody() const { return _rigidbody.get(); }
    GameObject* gameObject() const;
    Transform* transform() const;

    // The other side's velocity minus this side's, at the contact, as they were before the step.
    Vector3 relativeVelocity;
    // The sum of the normal impulses physics applied to this side at the contact (newton-seconds);
    // zero on exits and between two bodies of which neither is dynamic.
    Vector3 impulse;
    std::vector<ContactPoint> contacts;

private:
    Ref<Collider> _collider;
    Ref<Rigidbody> _rigidbody;
};

}  // namespace engine
