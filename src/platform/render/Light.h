#pragma once
// A light of the scene: directional (its forward is where the light goes) or point (fading out to
// its range); the interface's item camera switches the main one off while it renders.
#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

enum class LightType { Directional = 0, Point = 1 };

class Light : public Behaviour {
public:
    LightType type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float intensity() const { return _intensity; }
    void SetIntensity(float value) { _intensity = value; }
    float range() const { return _range; }
    void SetRange(float value) { _range = value; }

    static void Describe(json::Members<Light>& m);

private:
    LightType _type = LightType::Directional;
    Color _color = Color::white();
    float _intensity = 1;
    float _range = 10;
};

}  // namespace engine
