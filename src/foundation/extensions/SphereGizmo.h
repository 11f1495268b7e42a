#pragma once
// A marker that scene authors place to see a point in the editor. The game has no editor drawing,
// so at run time the marker only removes itself.
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/json/Members.h"

class SphereGizmo : public engine::Behaviour {
public:
    float Size() const { return _size; }
    engine::Color Color() const { return _color; }

    void Awake() override;

    static void Describe(engine::json::Members<SphereGizmo>& m);

private:
    float _size = 0.1f;
    engine::Color _color{1.0f, 0.0f, 1.0f, 1.0f};
};
