/*
 * Recognises the three built-in shader names and makes materials with the properties those shaders
 * read, without checking the shader name it is given.
 */
#include "platform/render/BuiltInMaterials.h"

namespace engine {

bool IsBuiltInShader(std::string_view shader) {
    return shader == "Standard" || shader == "Unlit" || shader == "Transparent";
}

MaterialPtr MakeBuiltInMaterial(const std::string& shader, Color color) {
    auto material = std::make_shared<Material>(shader);
    material->DeclareColor("_Color", color)
        .DeclareColor("_EmissionColor", Color::black())
        .DeclareTexture("_MainTex");
    return material;
}

}  // namespace engine
