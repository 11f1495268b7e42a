/*
 * Rebuilds the body's rotation from its transform's yaw alone and passes it to MoveRotation, so
 * the turn goes through the physics body, not the transform.
 */
#include "level/OrientationStabilizer.h"

#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Rigidbody.h"

HOUSEDAYS_COMPONENT(OrientationStabilizer);

void OrientationStabilizer::Describe(engine::json::Members<OrientationStabilizer>& m) {
    m.Inherit<PortableObjectHelper>();
}

void OrientationStabilizer::OnFixedUpdate(engine::Rigidbody& rigidbody) {
    float yaw = rigidbody.transform()->eulerAngles().y;
    rigidbody.MoveRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
}
