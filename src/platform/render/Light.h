#pragma once
// A light of the scene; the interface's item camera switches the main one off while it renders.
#include "platform/Component.h"

namespace engine {

class Light : public Behaviour {
public:
    float intensity() const { return _intensity; }
    void SetIntensity(float value) { _intensity = value; }

    static void Describe(json::Members<Light>& m);

private:
    float _intensity = 1;
};

}  // namespace engine
