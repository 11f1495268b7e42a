#pragma once
// One look variant that is a material: it replaces one material slot of a renderer.
#include <string>

#include "platform/json/Members.h"
#include "platform/render/Material.h"

namespace engine {
class Renderer;
}

class MaterialCustomizationContainer {
public:
    // Set by the scene.
    std::string _id;
    engine::MaterialPtr _material;

    const std::string& Id() const { return _id; }
    // Puts the material in the renderer's slot; a slot the renderer does not have is an error of the
    // scene and changes nothing.
    void Apply(engine::Renderer* renderer, int materialIndex) const;

    static void Describe(engine::json::Members<MaterialCustomizationContainer>& m);
};
