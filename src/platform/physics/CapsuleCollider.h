#pragma once
// A capsule along one local axis: `height` is its full length, caps included. Characters change the
// radius while they play.
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    // 0 x, 1 y, 2 z.
    int direction() const { return _direction; }
    void SetDirection(int axis);

    ColliderShape Shape() const override;

    // What a scene file sets.
    static void Describe(json::Members<CapsuleCollider>& m);

protected:
    Vector3 LocalCenter() const override { return _center; }

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace engine
