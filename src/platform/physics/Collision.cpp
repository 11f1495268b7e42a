/*
 * Resolves the other side's object and transform from the stored references on each call.
 */
#include "platform/physics/Collision.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Collision::Collision(Collider* other, Rigidbody* otherBody) : _collider(other), _rigidbody(otherBody) {}

GameObject* Collision::gameObject() const {
    Collider* other = collider();
    return other ? other->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    // The body comes first: for a collider on a child object this is the body's transform, while
    // gameObject() stays the collider's.
    if (Rigidbody* body = rigidbody()) return body->transform();
    Collider* other = collider();
    return other ? other->transform() : nullptr;
}

}  // namespace engine
