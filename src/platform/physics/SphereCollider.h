#pragma once
// A ball around a centre in the object's local space; the largest axis of the scale sizes it.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    float radius() const { return _radius; }
    void SetRadius(float radius);

    ColliderShape Shape() const override;

    // What a scene file sets.
    static void Describe(json::Members<SphereCollider>& m);

protected:
    Vector3 LocalCenter() const override { return _center; }

private:
    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace engine
