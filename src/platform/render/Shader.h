#pragma once
// Shader property names as process-wide integer identifiers, so hot code can keep an int
// (the interface shadow's "_Fade", ...) instead of a string, and the global values that every
// shader of the current engine reads where its material does not set its own (the paint camera's
// "_PaintTex", ...). Globals start unset with each engine: 0, a zero vector, no texture.
#include <string>
#include <string_view>

#include "platform/Vector.h"
#include "platform/render/Texture.h"

namespace engine {

class Shader {
public:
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
};

}  // namespace engine
