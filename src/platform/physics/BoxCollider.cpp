/*
 * Holds a box in local units and gives its shape with the transform's scale applied.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"

namespace engine {

HOUSEDAYS_COMPONENT(BoxCollider);

void BoxCollider::Describe(json::Members<BoxCollider>& m) {
    m.Inherit<Collider>()
        .Property("center", &BoxCollider::center, &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

// Keeps the stored size free of negative values, including those read through Describe.
void BoxCollider::SetSize(Vector3 size) {
    _size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
}

ColliderShape BoxCollider::Shape() const {
    Vector3 scale = transform()->lossyScale();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // Mirrored scales count by their magnitude: a size of 2 at scale -3 gives a half extent of 3.
    shape.halfExtents = {std::fabs(_size.x * scale.x) * 0.5f, std::fabs(_size.y * scale.y) * 0.5f,
                         std::fabs(_size.z * scale.z) * 0.5f};
    return shape;
}

}  // namespace engine
