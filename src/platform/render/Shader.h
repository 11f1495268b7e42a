#pragma once
// Shaders known by name, each with the properties it takes and their starting values (headless a
// shader is no more than that: what it draws is the back end's); shader property names as
// process-wide integer identifiers, so hot code can keep an int (the interface shadow's "_Fade", ...)
// instead of a string; and the global values that every shader of the current engine reads where its
// material does not set its own (the paint camera's "_PaintTex", ...). Globals start unset with each
// engine: 0, a zero vector, no texture.
#include <memory>
#include <string>
#include <string_view>

#include "platform/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace engine {

class Shader {
public:
    // `properties` declares the shader's properties with their starting values.
    Shader(std::string name, Material properties);

    const std::string& name() const { return _name; }
    const Material& properties() const { return _properties; }

    // The shader of that name: a built-in one ("Standard", "Unlit", "Transparent") or one the game
    // registered; null for any other name.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // Makes a shader known process-wide, replacing one of the same name. Returns true, so that a
    // registration can initialise a namespace-scope constant.
    static bool Register(std::string name, Material properties);

    // The same name always gives the same identifier; different names give different ones.
    static int PropertyToID(std::string_view name);
    // The name behind an identifier; empty for one that PropertyToID never gave.
    static std::string PropertyName(int id);

    // A global holds one value; setting one kind replaces a value of another kind.
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalVector(int id, Vector4 value);
    static void SetGlobalTexture(int id, TexturePtr value);
    static float GetGlobalFloat(int id);
    static Vector4 GetGlobalVector(int id);
    static TexturePtr GetGlobalTexture(int id);

private:
    std::string _name;
    Material _properties;
};

}  // namespace engine
