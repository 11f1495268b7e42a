#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    _radius = std::fabs(radius);
}

ColliderShape SphereCollider::Shape() const {
    Vector3 scale = transform()->lossyScale();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = _radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return shape;
}

}  // namespace engine
