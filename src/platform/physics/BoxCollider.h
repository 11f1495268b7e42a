#pragma once
// A box around a centre in the object's local space, sized in local units.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 size() const { return _size; }
    void SetSize(Vector3 size);

    ColliderShape Shape() const override;

    // What a scene file sets.
    static void Describe(json::Members<BoxCollider>& m);

protected:
    Vector3 LocalCenter() const override { return _center; }

private:
    Vector3 _center;
    Vector3 _size = Vector3::one();
};

}  // namespace engine
