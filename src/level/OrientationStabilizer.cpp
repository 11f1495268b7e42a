#include "level/OrientationStabilizer.h"

#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"

void OrientationStabilizer::OnFixedUpdate(engine::Rigidbody& rigidbody) {
    float yaw = rigidbody.transform()->eulerAngles().y;
    rigidbody.MoveRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
}
