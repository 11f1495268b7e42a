/*
 * Holds a capsule along one local axis and works out its scaled radius and half height on request;
 * the setters keep the measures non-negative and the axis within 0 to 2.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"

namespace engine {

HOUSEDAYS_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(json::Members<CapsuleCollider>& m) {
    m.Inherit<Collider>()
        .Property("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter)
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::fabs(radius);
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::fabs(height);
}

// _direction indexes the scale in Shape, so a value out of range is refused and the old one kept.
void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Warning("CapsuleCollider: direction " + std::to_string(axis) + " is not an axis; it stays " +
                     std::to_string(_direction) + ".");
        return;
    }
    _direction = axis;
}

ColliderShape CapsuleCollider::Shape() const {
    Vector3 scale = transform()->lossyScale();
    float along = std::fabs(scale[_direction]);
    // The cross-section stays round under uneven scale by taking the larger of the other two axes.
    // With radius 0.5, height 2, direction 1 and scale (1, 2, 3), the radius is 1.5 and the half
    // height 2 - 1.5 = 0.5.
    float across = std::max(std::fabs(scale[(_direction + 1) % 3]), std::fabs(scale[(_direction + 2) % 3]));
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.axis = _direction;
    shape.radius = _radius * across;
    // A capsule shorter than its two caps is a ball.
    shape.halfHeight = std::max(0.0f, _height * along * 0.5f - shape.radius);
    return shape;
}

}  // namespace engine
