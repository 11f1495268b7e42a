#pragma once
// A bend of a rope: a point beside the object the rope bends around, held in that object's space so
// that it follows the object. Every bend lies in the horizontal plane at `height`.
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

namespace Lashline {

class WrapPoint {
public:
    static constexpr float height = 0.55f;

    engine::Vector3 _positionInWorldSpace;
    // In the parent's local space.
    engine::Vector3 _origin;
    // Which way the point stands off its origin, in the parent's local rotation.
    engine::Vector3 _localShift;
    // The object the rope bends around; none for a point fixed in the world.
    engine::Ref<engine::GameObject> Parent;

    engine::Vector3 Origin() const { return _origin; }
    void SetOrigin(engine::Vector3 origin) { _origin = origin; }
    engine::Vector3 LocalShift() const { return _localShift; }
    void SetLocalShift(engine::Vector3 shift) { _localShift = shift; }
    engine::Vector3 PositionInWorldSpace() const { return _positionInWorldSpace; }
    // Keeps x and z; the height is always `height`.
    void SetPositionInWorldSpace(engine::Vector3 value) { _positionInWorldSpace = FixValue(value); }

    // Places the point at the origin in `transform`'s space, stood off along the shift by
    // `wrapDistance` (at least a millimetre, so that it never sits on the obstacle's surface).
    void SetPointInWorldSpace(const engine::Transform& transform, float wrapDistance);
    // The same in the parent's space; nothing without a parent.
    void SetPointInWorldSpace(float wrapDistance);

    static engine::Vector3 FixValue(engine::Vector3 value) { return {value.x, height, value.z}; }
    static engine::Vector3 FixValue0(engine::Vector3 value) { return {value.x, 0.0f, value.z}; }
};

}  // namespace Lashline
