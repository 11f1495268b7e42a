/*
 * Lists a ball collider's centre and radius as scene properties and works out the world-size
 * sphere from the transform's current scale each time the shape is asked for.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"

namespace engine {

HOUSEDAYS_COMPONENT(SphereCollider);

void SphereCollider::Describe(json::Members<SphereCollider>& m) {
    m.Inherit<Collider>()
        .Property("center", &SphereCollider::center, &SphereCollider::SetCenter)
        .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = std::fabs(radius);
}

ColliderShape SphereCollider::Shape() const {
    Vector3 scale = transform()->lossyScale();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    // Radius 0.5 under scale (2, -3, 1) gives 0.5 * 3 = 1.5; without fabs the mirrored axis would
    // lose to 2.
    shape.radius = _radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return shape;
}

}  // namespace engine
