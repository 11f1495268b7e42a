// The interface shader that draws a 3D item inside a canvas: it gives the flat panel a perspective of
// its own ("_Perspective", "_PerspectiveNearPlane"), scales the model to canvas units ("_CustomScale")
// and lights it from a fixed direction ("_CustomLightDir"). Its colour and texture are those of the
// built-in shaders, which is also how a back end without it draws the item.
#include "platform/render/BuiltInMaterials.h"
#include "platform/render/Shader.h"

using namespace engine;

namespace {

Material DefaultShaderProperties() {
    Material properties = *MakeBuiltInMaterial("Vantiq/UI/DefaultShader", Color::white());
    properties.DeclareFloat("_Perspective", 0)
        .DeclareFloat("_PerspectiveNearPlane", 0)
        .DeclareFloat("_CustomScale", 0)
        .DeclareVector("_CustomLightDir", Vector4(0, 0, 0, 0));
    return properties;
}

[[maybe_unused]] const bool kRegistered =
    Shader::Register("Vantiq/UI/DefaultShader", DefaultShaderProperties());

}  // namespace
